/*
 * Checks blocks in a small physics scene: which way they fall, how their material scrolls, what
 * water does to them and when they start to move. Each test builds its blocks, changes fields
 * before the first step, then runs the scene and reads the rigidbody. That order matters, because
 * a block looks up its body and applies its authored values only when it starts. The last test
 * covers the knock of a block that lands.
 */
#include "game/mechanisms/block.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/sprite_renderer.h"
#include "game/mechanisms/block_controller.h"
#include "game/mechanisms/testing/prop_scene.h"
#include "game/progress/pref_keys.h"

namespace game {
namespace {

struct BlockScene : testing::PropScene {
  Block* MakeBlock(glm::vec2 at, Block::GravityType gravity = Block::GravityType::Down,
                   BlockMaterial material = BlockMaterial::Plastic) {
    engine::GameObject* go = Box("Block", at, {0.5f, 0.5f}, false, true);
    go->SetTag("Block");
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    picture->sprite = "blocks/block_gravity_flow";
    // A named material is needed for the flow to scroll, as a block on the default one leaves the
    // texture offset alone.
    picture->SetSharedMaterial("Flow");
    auto* block = go->AddComponent<Block>();
    block->gravityType = gravity;
    block->material = material;
    return block;
  }

  engine::GameObject* MakeWater(glm::vec2 at, glm::vec2 size) {
    engine::GameObject* water = Box("Water", at, size, true);
    water->SetTag("Underwater");
    return water;
  }
};

TEST(BlockTest, ABlockFallsItsOwnWayWhileTheWorldGravityLeavesItAlone) {
  struct Case {
    Block::GravityType gravity;
    glm::vec2 direction;
  };
  for (const Case& c : {Case{Block::GravityType::Up, {0, 1}}, Case{Block::GravityType::Left, {-1, 0}},
                        Case{Block::GravityType::Right, {1, 0}}}) {
    BlockScene scene;
    Block* block = scene.MakeBlock({0, 0}, c.gravity);
    // Half a second at 9.81 gives a speed of about 4.9 along the block's own direction; the 0.25
    // margin allows for a step more or less.
    scene.Seconds(0.5f);
    const glm::vec2 velocity = block->GetRigidbody()->velocity();
    EXPECT_NEAR(glm::dot(velocity, c.direction), Block::kGravity * 0.5f, 0.25f) << c.direction.x << "," << c.direction.y;
    // Swapping the components and negating one gives the perpendicular: Up (0, 1) becomes (1, 0).
    // World gravity acting on a Left or Right block would show here.
    EXPECT_NEAR(glm::dot(velocity, glm::vec2(c.direction.y, -c.direction.x)), 0, 1e-4f);
    EXPECT_EQ(block->GetRigidbody()->gravityScale(), 0);
    const glm::vec2 offset = block->sr->activeMaterial().mainTextureOffset;
    // The offset dates from the last physics step, so it may trail the clock slightly. At the
    // default scroll speed of 0.1, the margin of 0.01 covers a lag of 0.1 s.
    EXPECT_NEAR(offset.y, -(engine::Time::time() * block->scrollSpeed), 0.01f) << "its flow scrolls with the game time";
    EXPECT_NE(offset.y, 0);
  }
}

TEST(BlockTest, ADownBlockIsLeftToTheWorldGravityAndNeverScrolls) {
  BlockScene scene;
  Block* block = scene.MakeBlock({0, 0});
  scene.Seconds(0.5f);
  EXPECT_FALSE(block->isEffectByCustomGravity);
  EXPECT_EQ(block->GetRigidbody()->gravityScale(), 1);
  // A block pushed by both gravities would reach about -9.8 here instead of -4.9.
  EXPECT_NEAR(block->GetRigidbody()->velocity().y, -Block::kGravity * 0.5f, 0.25f) << "pushed by the world alone, not twice";
  EXPECT_EQ(block->sr->activeMaterial().mainTextureOffset, glm::vec2(0, 0));
}

TEST(BlockTest, ABlockOnTheDefaultMaterialLeavesEveryOtherSpriteStill) {
  BlockScene scene;
  Block* block = scene.MakeBlock({0, 0}, Block::GravityType::Left);
  block->sr->SetSharedMaterial("");
  scene.Seconds(0.5f);
  // About 4.9 is expected after half a second, so 4 leaves room while still proving the push.
  EXPECT_GT(-block->GetRigidbody()->velocity().x, 4) << "it still falls its own way";
  EXPECT_EQ(block->sr->sharedMaterial().mainTextureOffset, glm::vec2(0, 0));
}

TEST(BlockTest, OnlyABlockWithItsOwnGravityMarksTheBlockTutorialSeen) {
  BlockScene scene;
  // Clears any mark an earlier test left behind, which would otherwise hide whether this block
  // wrote it.
  engine::PlayerPrefs::DeleteAll();
  scene.MakeBlock({0, 0});
  scene.Steps(1);
  // The default of -1 tells a key that was never written from one stored as 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kTutBlock, -1), -1);
  scene.MakeBlock({3, 0}, Block::GravityType::Left);
  scene.Steps(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kTutBlock, -1), 1);
}

TEST(BlockTest, TheStartSpinGoesOnlyWithAStartVelocity) {
  struct Case {
    glm::vec3 initVelocity;
    float spin;
    glm::vec2 velocityAtStart;
    float spinAtStart;
  };
  // The second case has the same spin but no velocity, and must start with neither.
  for (const Case& c : {Case{{2, 3, 0}, 90, {2, 3}, 90}, Case{{0, 0, 0}, 90, {0, 0}, 0}}) {
    BlockScene scene;
    Block* block = scene.MakeBlock({0, 0});
    // The body is fetched with GetComponent because GetRigidbody returns null until the block has
    // started. Gravity is off so that the step adds nothing to the start velocity.
    block->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    block->initVelocity = c.initVelocity;
    block->initAngularVelocity = c.spin;
    scene.Steps(1);
    EXPECT_NEAR(glm::distance(block->GetRigidbody()->velocity(), c.velocityAtStart), 0, 1e-4f);
    EXPECT_NEAR(block->GetRigidbody()->angularVelocity(), c.spinAtStart, 0.5f);
    if (c.initVelocity != glm::vec3(0)) {
      EXPECT_EQ(block->initVelocity, glm::vec3(0)) << "given once";
      EXPECT_EQ(block->initAngularVelocity, 0);
    }
  }
}

TEST(BlockTest, InWaterMetalSinksWoodRisesAndPlasticFloats) {
  struct Case {
    BlockMaterial material;
    float drag, gravityScale;
    int rises;  // -1 sinks, 0 hangs, 1 rises
  };
  for (const Case& c : {Case{BlockMaterial::Metal, 4, 1, -1}, Case{BlockMaterial::Plastic, 3, 0, 0},
                        Case{BlockMaterial::Wood, 3, -1, 1}}) {
    BlockScene scene;
    scene.MakeWater({0, 0}, {6, 3});
    Block* block = scene.MakeBlock({0, 0}, Block::GravityType::Down, c.material);
    // The block begins inside the water, so the trigger takes hold almost at once and only a
    // little speed is gained beforehand.
    scene.Seconds(0.3f);
    engine::Rigidbody2D* body = block->GetRigidbody();
    EXPECT_EQ(body->drag(), c.drag);
    EXPECT_EQ(body->angularDrag(), Block::kWaterAngularDrag);
    EXPECT_EQ(body->gravityScale(), c.gravityScale);
    const float vy = body->velocity().y;
    if (c.rises == 0) {
      EXPECT_NEAR(vy, 0, 0.15f) << "only what it gained before the water took it";
    } else {
      EXPECT_EQ(vy > 0 ? 1 : -1, c.rises) << vy;
    }
    if (c.rises < 0) {
      // Free fall would reach about 2.94 in 0.3 s; sinking metal must stay under 60% of that,
      // about 1.77.
      EXPECT_GT(vy, -9.81f * 0.3f * 0.6f) << "the drag slows the sinking";
    }
  }
}

TEST(BlockTest, WoodKeepsRisingAfterItLeavesTheWater) {
  BlockScene scene;
  scene.MakeWater({0, 0}, {6, 1});
  Block* block = scene.MakeBlock({0, 0}, Block::GravityType::Down, BlockMaterial::Wood);
  // Taken directly from the object, since the block hasn't started and its own reference is still
  // empty.
  auto* body = block->GetComponent<engine::Rigidbody2D>();
  scene.Seconds(1.0f);
  ASSERT_GT(block->transform()->position().y, 1.0f) << "out of the water";
  EXPECT_EQ(body->drag(), 0);
  EXPECT_EQ(body->angularDrag(), Block::kDryAngularDrag);
  // The scale of -1 outlasts the water, while both drags return to their dry values.
  EXPECT_EQ(body->gravityScale(), -1);
  const float before = body->velocity().y;
  scene.Seconds(0.2f);
  // Rising at 9.81 without drag adds about 1.96 in 0.2 s, so a gain of 1.5 shows that the upward
  // pull still acts.
  EXPECT_GT(body->velocity().y, before + 1.5f);
}

TEST(BlockTest, ABlockStartedWhileTimeStandsStillWaitsForTimeToRun) {
  BlockScene scene;
  // Time has to be stopped before the block starts, because Start is where the time scale is
  // checked.
  engine::Time::SetTimeScale(0);
  Block* block = scene.MakeBlock({0, 0}, Block::GravityType::Up);
  scene.Steps(5);
  EXPECT_FALSE(block->GetRigidbody()->simulated());
  engine::Time::SetTimeScale(1);
  // One step is enough for the waiting coroutine to see time running and wake the body.
  scene.Steps(1);
  EXPECT_TRUE(block->GetRigidbody()->simulated());
  scene.Seconds(0.3f);
  // Being held back must not cost the block its upward gravity: 0.3 s of it gives nearly 3.
  EXPECT_GT(block->GetRigidbody()->velocity().y, 1);
}

TEST(BlockControllerTest, KnocksOnBlocksAndTheGroundOnly) {
  struct Case {
    const char* tag;
    int knocks;
  };
  // The floor is the same in every case and only its tag differs, so the "Ball" case shows that
  // contact alone makes no sound.
  for (const Case& c : {Case{"Ground", 1}, Case{"Block", 1}, Case{"Ball", 0}}) {
    BlockScene scene;
    engine::GameObject* floor = scene.Box("Floor", {0, -1}, {4, 0.5f});
    floor->SetTag(c.tag);
    scene.MakeBlock({0, 0})->gameObject()->AddComponent<BlockController>();
    scene.Seconds(0.6f);
    EXPECT_EQ(scene.Heard("ObjVObj"), c.knocks) << c.tag;
  }
}

}  // namespace
}  // namespace game
