// The stickman of the shipped prefab: its action tables against the skeleton, the loops that wait
// on the skeleton's events, and the win reaction of each kind of scene.
#include "game/character/stick_anim_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/character/stick_controller.h"
#include "game/targets/testing/cup_fixture.h"

namespace game {
namespace {

// The fixture's `stickman` stays null until Place runs or a test assigns it, and both Playing and
// MotionOf dereference it, so neither may be called earlier.
struct Stage : testing::CupScene {
  StickAnimController* stickman = nullptr;

  // The prefab with the authored fields set by `author` before the stickman starts.
  template <class Author>
  StickAnimController* Place(Author author) {
    engine::GameObject* original = engine::Resources::LoadPrefab("Character/Stickman");
    // The fields are set on the instantiated copy, so the loaded prefab keeps its authored values
    // for the next stage that asks for it.
    engine::GameObject* copy = engine::Instantiate(original);
    stickman = copy->GetComponent<StickAnimController>();
    author(*stickman);
    return stickman;
  }

  // Track 0 carries the action; a flinch plays on track 1 and so never shows up here.
  std::string_view Playing() const { return stickman->skeleton->CurrentAnimation(0); }
  // The motion an animation name of the tables plays.
  std::string_view MotionOf(const std::string& name) const {
    // The name found in the data is returned, not the one asked for, because that is what can be
    // compared with the track's current animation. A name the skeleton lacks gives "(missing)", so
    // a comparison fails with a readable message rather than reading through null.
    const engine::SkeletonAnimationData* data = stickman->skeleton->skeleton()->FindAnimation(name);
    return data ? std::string_view(data->name) : std::string_view("(missing)");
  }
};

TEST(StickAnimControllerTest, EveryAnimationAndEventTheScenesNameIsInTheSkeleton) {
  Stage stage;
  stage.Place([](StickAnimController&) {});
  // A short run lets the stickman start before his skeleton data is read.
  stage.Run(0.05f);
  const engine::SkeletonData* data = stage.stickman->skeleton->skeleton();
  ASSERT_NE(data, nullptr);
  for (const auto* table : {&StickAnimController::ActionTable(), &StickAnimController::DanceTable()})
    for (const StickAnimController::Action& row : *table) {
      EXPECT_NE(data->FindAnimation(row.idle), nullptr) << row.idle;
      EXPECT_NE(data->FindAnimation(row.win), nullptr) << row.win;
    }
  for (const char* name : {"antrom_stick_1", "antrom_stick_sau", "antrom_stick_2", "antrom_stick_gun2", "wc_boycuoiloop"})
    EXPECT_NE(data->FindAnimation(name), nullptr) << name;
  for (const char* event : {"cuoi", "an", "zzz", "huytsao"}) EXPECT_TRUE(data->HasEvent(event)) << event;
  // Twenty rows make 0 to 19 the valid action numbers; the next test relies on this when it takes
  // 20 as the first number outside.
  EXPECT_EQ(StickAnimController::ActionTable().size(), 20u);
  EXPECT_EQ(StickAnimController::DanceTable().size(), 8u);
}

TEST(StickAnimControllerTest, AnActionRowPlaysItsIdleAndAnUnknownNumberChangesNothing) {
  Stage stage;
  stage.Place([](StickAnimController& s) { s.numberOfAnim = 7; });
  stage.Run(0.1f);
  EXPECT_EQ(stage.stickman->idleAnim, "treocay_loop");
  EXPECT_EQ(stage.stickman->activeAnim, "treocay_nga");
  EXPECT_EQ(stage.Playing(), stage.MotionOf("treocay_loop"));
  // The two edges and a distant value: -1 lies just below the first row, 20 just past the last.
  // Both the stored name and the motion on the track must survive, since a bad number could
  // disturb either one.
  for (int outside : {-1, 20, 99}) {
    stage.stickman->GetAction(outside);
    EXPECT_EQ(stage.stickman->idleAnim, "treocay_loop") << outside;
    EXPECT_EQ(stage.Playing(), stage.MotionOf("treocay_loop")) << outside;
  }
}

TEST(StickAnimControllerTest, ADancerStartsItsDanceThroughThePlayerAndTheMusicPlays) {
  Stage stage;
  stage.Place([](StickAnimController& s) {
    s.isDance = true;
    s.numberOfAnim = 1;  // a row that only names its animations
  });
  // A motion that belongs to no dance is put on the track first, so that GetAction would give
  // itself away if it started the dance. This happens before the scene has run, when starting the
  // stickman cannot yet have replaced it.
  stage.stickman->skeleton->SetAnimation(0, "laugh", true);
  stage.stickman->GetAction(1);
  EXPECT_EQ(stage.Playing(), stage.MotionOf("laugh")) << "dance rows 0 to 5 do not play by themselves";
  // Only now does the dancer start, and row 1 reaches the track as "Dance2".
  stage.Run(0.1f);
  EXPECT_EQ(stage.stickman->skeleton->animationName(), "Dance2");
  EXPECT_EQ(stage.Playing(), stage.MotionOf("Dance2"));
  EXPECT_EQ(stage.Heard("Dance"), 1);
  // Deactivating the object, not a call to the controller, is what has to silence the music.
  stage.stickman->gameObject()->SetActive(false);
  EXPECT_EQ(stage.Heard("Stop"), 1) << "the dance music stops with the dancer";
}

TEST(StickAnimControllerTest, ASleeperChewsAndShowsItsBubbleAndWhistlesOnlyWhenItsAnimationWhistles) {
  struct Case {
    int action;
    bool sleep;
    bool chews, whistles;
  };
  // Row 0 dozes ("an", "zzz", no whistle); row 11 taps a foot and whistles.
  for (const Case& c : {Case{0, true, true, false}, Case{11, true, false, true}, Case{11, false, false, true}}) {
    Stage stage;
    stage.Place([&](StickAnimController& s) {
      s.numberOfAnim = c.action;
      s.sleep = c.sleep;
    });
    // Long enough for the awaited events to come round at least once. The checks ask only for more
    // than zero, so they don't depend on how many loops fit into the time.
    stage.Run(3.2f);
    EXPECT_EQ(stage.Heard("Chew") > 0, c.chews) << c.action;
    EXPECT_EQ(stage.stickman->zAnim->activeSelf(), c.chews) << c.action;
    EXPECT_EQ(stage.Heard("Whistle") > 0, c.whistles) << c.action;
  }
}

TEST(StickAnimControllerTest, TheWinReactionFitsTheScene) {
  // The lambdas below capture nothing and so convert to plain function pointers, which can be
  // compared to tell one case from another.
  struct Case {
    const char* scene;
    void (*author)(StickAnimController&);
    const char* sound;
  };
  // The thief must stay at index 2, because the police and "CatchedThief" checks below recognise
  // him by `cases[2].author`. A case inserted above him would move those expectations to another
  // scene.
  const Case cases[] = {
      {"dancer", [](StickAnimController& s) { s.isDance = true; }, "Stick"},
      {"faller", [](StickAnimController& s) { s.clamp = true; s.numberOfAnim = 7; }, "Falling"},
      {"thief", [](StickAnimController& s) { s.haveThief = true; }, "Alarm"},
      {"sleeper", [](StickAnimController& s) { s.sleep = true; }, "Stick"},
      {"anyone else", [](StickAnimController& s) { s.numberOfAnim = 3; }, "StickHurt"},
  };
  for (const Case& c : cases) {
    Stage stage;
    stage.Place(c.author);
    stage.Run(0.1f);
    // The sound and the win motion are checked with no run in between, so Active has to produce
    // both before it returns.
    stage.stickman->Active();
    EXPECT_EQ(stage.Heard(c.sound), 1) << c.scene;
    EXPECT_EQ(stage.Playing(), stage.MotionOf(stage.stickman->activeAnim)) << c.scene;
    // The police and the catching sound are looked at only after a further 0.6 s, unlike the
    // immediate reaction above.
    stage.Run(0.6f);
    EXPECT_EQ(stage.stickman->police->activeSelf(), c.author == cases[2].author) << c.scene;
    EXPECT_EQ(stage.Heard("CatchedThief"), c.author == cases[2].author ? 1 : 0) << c.scene;
  }
}

TEST(StickAnimControllerTest, AWokenSleepersBubbleTurnsCross) {
  Stage stage;
  stage.Place([](StickAnimController& s) { s.sleep = true; });
  // The sleeper is given time in his loop before he is woken, so the change is made to a bubble
  // already in use.
  stage.Run(2.8f);
  stage.stickman->Active();
  stage.Run(0.1f);
  engine::GameObject* bubble = stage.stickman->zAnim;
  // The picture sits on the bubble's first child while the animator sits on the bubble itself, so
  // the prefab's child order matters here.
  EXPECT_EQ(bubble->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite,
            "character/bubble_angry");
  EXPECT_TRUE(bubble->GetComponent<engine::Animator>()->GetBool("isActived"));
}

TEST(StickAnimControllerTest, TheSpriteStickmanSwapsItsPictureAndAlwaysShowsTheCrossBubble) {
  Stage stage;
  // Made without Place, so the stage's own `stickman` remains null and the skeleton helpers can't
  // be used in this test.
  engine::GameObject* figure = engine::Instantiate(engine::Resources::LoadPrefab("Character/SpriteStickman"));
  auto* stickman = figure->GetComponent<StickAnimController>();
  ASSERT_FALSE(stickman->isSkeletal);
  // Membership is all that is checked: the picture may be any entry of its list, and the test
  // doesn't depend on which one is chosen.
  const auto contains = [](const std::vector<std::string>& list, const std::string& sprite) {
    return std::find(list.begin(), list.end(), sprite) != list.end();
  };
  stage.Run(0.1f);
  ASSERT_TRUE(stickman->renderer && stickman->renderer1);
  EXPECT_TRUE(contains(stickman->listIdleSprite, stickman->renderer->sprite)) << stickman->renderer->sprite;
  // Repeated wins must each leave a picture from the active list and the cross bubble. Each also
  // sounds once, which gives the total of four "Stick" sounds at the end.
  for (int win = 0; win < 4; ++win) {
    stickman->Active();
    EXPECT_TRUE(contains(stickman->listActiveSprite, stickman->renderer->sprite)) << stickman->renderer->sprite;
    EXPECT_EQ(stickman->renderer1->sprite, stickman->angry);
  }
  EXPECT_TRUE(stickman->anim->GetBool("isActived"));
  EXPECT_EQ(stage.Heard("Stick"), 4);
}

TEST(StickAnimControllerTest, AWonRoundActivatesTheLevelsStickmanAfterTheGlassesPause) {
  Stage stage;
  engine::GameObject* levelTemplate = testing::MakeTemplate(stage.world, MODE::MODE3, 3);
  // The figure goes under the fourth child of the template's first child, and the map is expected
  // to find it there as its first stickman.
  engine::GameObject* holder = levelTemplate->transform()->GetChild(0)->GetChild(3)->gameObject();
  engine::GameObject* figure = engine::Instantiate(engine::Resources::LoadPrefab("Character/Stickman"), holder->transform());
  figure->GetComponent<StickAnimController>()->numberOfAnim = 3;
  LevelMap* map = stage.StartRound(levelTemplate, 14);
  stage.Run(0.3f);
  ASSERT_TRUE(map->stickAnim);
  EXPECT_FALSE(map->stickAnim2);
  // The helpers must follow the stickman of the running map, not the figure placed in the
  // template.
  stage.stickman = map->stickAnim;
  stage.round->WinGame();
  // The two runs straddle the pause: 0.2 s after the win is still silent, and 0.6 s after it the
  // cry has been heard once.
  stage.Run(0.2f);
  EXPECT_EQ(stage.Heard("StickHurt"), 0) << "a glass round waits 0.4 s";
  stage.Run(0.4f);
  EXPECT_EQ(stage.Heard("StickHurt"), 1);
  EXPECT_EQ(stage.Playing(), stage.MotionOf("naman_sau"));
}

TEST(StickHitReactionTest, AHardBallMakesTheStickmanFlinchWhileTheLevelIsPlayed) {
  struct Case {
    float speed;
    bool won;
    bool flinches;
  };
  // The reaction's default threshold is 2, so 8 lies well above it and 1 below. The last case
  // repeats the fast ball with only the game state changed.
  for (const Case& c : {Case{8, false, true}, Case{1, false, false}, Case{8, true, false}}) {
    Stage stage;
    stage.StartCupRound(3);
    stage.Place([](StickAnimController& s) { s.numberOfAnim = 3; });
    stage.stickman->transform()->SetPosition({0, -2, 0});
    stage.Run(0.1f);
    // The state is written directly instead of calling WinGame, so no win reaction starts whose
    // own "StickHurt" would be counted as a flinch.
    if (c.won) stage.round->GameState = GAMESTATE::EndGame;
    engine::GameObject* ball = stage.MakeBall({-1.5f, -1.0f}, {c.speed, 0});
    // Without gravity the ball keeps the speed of its case until it strikes.
    ball->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    stage.Run(0.3f);
    EXPECT_EQ(stage.Heard("StickHurt"), c.flinches ? 1 : 0) << c.speed << (c.won ? " after the win" : "");
    EXPECT_EQ(stage.stickman->skeleton->CurrentAnimation(1) == "hit", c.flinches) << c.speed;
    // By now the "hit" motion has completed and its track was cleared, which reads as an empty
    // name, while track 0 was never interrupted.
    stage.Run(1.5f);
    EXPECT_EQ(stage.stickman->skeleton->CurrentAnimation(1), "") << "the flinch ends";
    EXPECT_EQ(stage.Playing(), stage.MotionOf("naman")) << "and he goes on with what he was doing";
  }
}

// A physical part sounds only when it moves faster than `minBreak` as it is hit.
TEST(StickControllerTest, APartMovingAtExactlyMinBreakStaysSilent) {
  // Both speeds are exact in binary floating point, so 1.0 really equals the default `minBreak`
  // and tests the strict comparison.
  for (const float speed : {1.0f, 1.25f}) {
    testing::CupScene scene;
    engine::GameObject* part = scene.world.CreateObject("Arm");
    part->transform()->SetPosition({-1, 0, 0});
    auto* body = part->AddComponent<engine::Rigidbody2D>();
    // A kinematic body isn't slowed by the contact, so the speed read in the callback is the one
    // set below.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    part->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
    part->AddComponent<StickController>();
    engine::GameObject* box = scene.world.CreateObject("Box");
    box->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    box->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
    // Start must have cached the rigidbody before the hit, or the collision callback returns
    // early.
    scene.Run(0.05f);
    body->SetVelocity({speed, 0});
    // The centres are 1 apart and each box reaches 0.2 from its centre, leaving a gap of 0.6. It
    // closes in 0.6 s at speed 1 and in 0.48 s at 1.25, so both parts touch within the second.
    scene.Run(1.0f);
    EXPECT_EQ(scene.Heard("ObjVObj"), speed > 1 ? 1 : 0) << speed;
  }
}

}  // namespace
}  // namespace game
