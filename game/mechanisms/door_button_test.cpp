/*
 * The fixture loads the real button and door prefabs, links them and adds a floor, then the tests
 * drop bodies on the button. Checks go past the flags to what the animations leave on show, so
 * they depend on the prefabs' child order and clip lengths.
 */
#include "game/mechanisms/door_button.h"

#include <gtest/gtest.h>

#include "engine/data/resources.h"
#include "game/mechanisms/testing/prop_scene.h"

namespace game {
namespace {

// The shipped button and door, the button on a floor at y = 0.
struct DoorScene : ::testing::Test {
  testing::PropScene scene;
  DoorButton* button = nullptr;
  engine::GameObject* door = nullptr;

  void SetUp() override {
    button = Place("Switches/DoorButton", {0, 0.2f})->GetComponent<DoorButton>();
    door = Place("Switches/Door", {3, 1});
    // A failed assertion in SetUp skips the test body, so a prefab without the component is
    // reported before `button` is used.
    ASSERT_NE(button, nullptr);
    button->door = door;
    scene.Box("Floor", {0, -0.5f}, {10, 1});
  }
  engine::GameObject* Place(const char* prefab, glm::vec2 at) {
    engine::GameObject* copy = engine::Instantiate(engine::Resources::LoadPrefab(prefab));
    copy->transform()->SetPosition({at, 0});
    return copy;
  }
  engine::Animator& DoorAnimator() const { return *door->GetComponent<engine::Animator>(); }
  engine::GameObject* Gate() const { return door->transform()->GetChild(0)->gameObject(); }
};

TEST_F(DoorScene, AnythingDroppedOnTheButtonOpensTheDoor) {
  scene.Box("Crate", {0, 1.5f}, {0.5f, 0.5f}, false, true)->SetTag("Block");
  // The two waits bracket the landing: at 0.3 s the crate has not reached the trigger, by 0.9 s it
  // has.
  scene.Seconds(0.3f);
  EXPECT_FALSE(button->isPress) << "still falling";
  scene.Seconds(0.6f);
  EXPECT_TRUE(button->isPress);
  EXPECT_TRUE(DoorAnimator().GetBool("Open"));
  EXPECT_TRUE(button->anim->GetBool("Active"));
  // Gives the door's animation time to finish, since the gate is switched off at its end.
  scene.Seconds(0.6f);
  EXPECT_FALSE(Gate()->activeSelf()) << "the gate has slid away";
  EXPECT_TRUE(button->transform()->GetChild(2)->gameObject()->activeSelf()) << "the button shows pressed";
}

TEST_F(DoorScene, TheButtonActsOnlyOnTheFirstEntry) {
  scene.ThrowBall({0, 1.5f}, {0, -3});
  scene.Seconds(0.6f);
  ASSERT_TRUE(button->isPress);
  // Closing the door by hand makes a second reaction visible; otherwise "Open" would be true
  // whether or not the later ball did anything.
  DoorAnimator().SetBool("Open", false);
  scene.ThrowBall({0.2f, 1.5f}, {0, -3}, 0, false, "Second Ball");
  scene.Seconds(0.6f);
  EXPECT_FALSE(DoorAnimator().GetBool("Open")) << "a later entry does not open it again";
}

}  // namespace
}  // namespace game
