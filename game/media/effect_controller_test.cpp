/*
 * Tests the effects as they are authored, by instantiating the real prefab beside a sound manager
 * in a fresh world. Time passes only through Run, so particle counts and active flags can be
 * checked at chosen moments. Sounds are checked through the sound manager's list of operations
 * rather than by listening. Several expected numbers, such as list sizes and burst counts, come
 * from the prefab and change with it.
 */
#include "game/media/effect_controller.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "game/media/sound_manager.h"

namespace game {
namespace {

struct EffectControllerTest : ::testing::Test {
  engine::World world;
  EffectController* effects = nullptr;
  SoundManager* sounds = nullptr;

  void SetUp() override {
    world.MakeCurrent();
    // The sound manager has to exist before any firework starts, or the expected operations would
    // not be recorded.
    sounds = world.CreateObject("SoundManager")->AddComponent<SoundManager>();
    engine::GameObject* original = engine::Resources::LoadPrefab("Effects/Effects");
    ASSERT_NE(original, nullptr);
    effects = engine::Instantiate(original)->GetComponent<EffectController>();
    // The instance is set in Awake, so this also shows that instantiating the prefab wakes its
    // components.
    ASSERT_EQ(EffectController::Instance.get(), effects);
  }
  void Run(float seconds) {
    // Steps whole frames until the time is reached, so the time run can exceed the request by up
    // to about a frame.
    for (float t = 0; t < seconds; t += 1.0f / 60) world.Frame(1.0f / 60);
  }
  // Each entry must be a live object with a particle system of its own, as neither is checked
  // here.
  static int Particles(const std::vector<engine::Ref<engine::GameObject>>& list) {
    int n = 0;
    for (engine::GameObject* object : list) n += object->GetComponent<engine::ParticleSystem>()->particleCount();
    return n;
  }
};

TEST_F(EffectControllerTest, FireworksStartWithTheirSoundAndHidingThemLeavesNoParticles) {
  ASSERT_EQ(effects->fireWorks.size(), 6u);
  effects->StartFireWork();
  Run(0.9f);
  EXPECT_GT(Particles(effects->fireWorks), 0);
  for (engine::GameObject* firework : effects->fireWorks) EXPECT_TRUE(firework->activeSelf());
  EXPECT_EQ(std::count(sounds->operations().begin(), sounds->operations().end(), "FireWork"), 1);
  effects->HideFireWork();
  // No frame runs between hiding and counting, so the particles must be gone at once.
  EXPECT_EQ(Particles(effects->fireWorks), 0);
  for (engine::GameObject* firework : effects->fireWorks) EXPECT_FALSE(firework->activeSelf());
  // Shown again later, they start from nothing rather than from where they were cut off.
  effects->StartFireWork();
  EXPECT_LE(Particles(effects->fireWorks), 40) << "only the first firework's burst at time 0";
}

// The three rockets rise together, burst at the top with one piece's sounds and cheer, and hide
// themselves; clearing them hides them at once.
TEST_F(EffectControllerTest, ChapterFireworksRiseBurstCheerAndHide) {
  ASSERT_EQ(effects->listFireWorkEndGame.size(), 3u);
  auto count = [&](const char* sound) { return std::count(sounds->operations().begin(), sounds->operations().end(), sound); };
  effects->FireWorkEndGame();
  Run(0.5f);
  for (engine::GameObject* firework : effects->listFireWorkEndGame) EXPECT_TRUE(firework->activeInHierarchy());
  EXPECT_EQ(Particles(effects->listFireWorkEndGame), 0) << "still rising";
  EXPECT_EQ(count("FireWorkFly"), 3) << "every rocket whistles as it rises";
  Run(0.5f);
  EXPECT_GT(Particles(effects->listFireWorkEndGame), 0);
  EXPECT_EQ(count("FireWorkActive"), 1);
  EXPECT_EQ(count("EndChapter"), 1);
  Run(1.5f);
  for (engine::GameObject* firework : effects->listFireWorkEndGame) EXPECT_FALSE(firework->activeSelf());
  // A second showing after they hid themselves proves they can be reused; clearing 0.2 seconds in
  // catches them still rising.
  effects->FireWorkEndGame();
  Run(0.2f);
  effects->ClearFireWorkEndChapter();
  for (engine::GameObject* firework : effects->listFireWorkEndGame) EXPECT_FALSE(firework->activeSelf());
}

TEST_F(EffectControllerTest, TheSplashTakesXFromTheWaterAndYFromTheBallAndKeepsItsDepth) {
  engine::Transform* splash = effects->waterSplash->transform();
  // Each coordinate differs between the three positions, so taking one from the wrong source would
  // show in the result.
  splash->SetPosition({0, 0, 3});
  engine::GameObject* water = world.CreateObject("Water");
  water->transform()->SetPosition({2, 5, 7});
  effects->WaterSplash(*water->transform(), {-4, -1, 9});
  EXPECT_EQ(splash->position(), glm::vec3(2, -1, 3));
  EXPECT_TRUE(effects->waterSplash->isPlaying());
}

TEST_F(EffectControllerTest, TheMiniBallBurstStartsAfreshWhereItIsAsked) {
  effects->BallMini({1, 2, 0});
  Run(0.1f);
  // This count only feeds the failure message; the check below expects the 10 particles of a
  // single burst.
  const int first = effects->miniBall->particleCount();
  effects->BallMini({-3, 0, 0});
  EXPECT_EQ(effects->miniBall->particleCount(), 10) << "the earlier burst is cleared (" << first << " alive)";
  EXPECT_EQ(effects->miniBall->transform()->position(), glm::vec3(-3, 0, 0));
}

TEST_F(EffectControllerTest, AnExplosionWithoutSomeOfItsPartsStillPlaysTheRest) {
  Explosion* blast = effects->explosion;
  // With no fireball, IsActive falls back on the first ring, so both of its branches matter to
  // this test's setup.
  blast->Main = nullptr;
  blast->Sparks = nullptr;
  blast->Active({0, 1, 0});
  EXPECT_TRUE(blast->IsActive()) << "without its fireball it is playing while its first ring is";
  EXPECT_TRUE(blast->Flash->isPlaying());
  Run(1.0f);
  EXPECT_FALSE(blast->IsActive());
}

TEST_F(EffectControllerTest, SparksTurnAlongTheirFlightAfterTheirFirstFrame) {
  SparkParticles* sparks = effects->explosion->Sparks;
  sparks->Play();
  std::array<engine::ParticleSystem::Particle, SparkParticles::kBufferSize> seen{};
  // Fills `seen` with the particles just born, before any frame has had a chance to turn them.
  ASSERT_EQ(sparks->_particleSystem->GetParticles(seen), 25);
  EXPECT_EQ(seen[3].rotation, 0) << "not yet turned in the frame they are born";
  world.Frame(1.0f / 60);
  const int n = sparks->_particleSystem->GetParticles(seen);
  // A few sparks may have died in the frame, so the exact count is not asked for.
  ASSERT_GT(n, 20);
  for (int i = 0; i < n; ++i) {
    const auto& p = seen[static_cast<size_t>(i)];
    // The rotation is the flight's angle in degrees: a velocity of (1, 1) gives 45.
    EXPECT_NEAR(p.rotation, glm::degrees(std::atan2(p.velocity.y, p.velocity.x)), 0.5f);
  }
}

}  // namespace
}  // namespace game
