/*
 * Plays the closing animation in a small world and checks when a panel hides itself. The call to
 * ClosePanel has to come from the animation, since no test calls it directly.
 */
#include "game/shared/panel_interface.h"

#include <gtest/gtest.h>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/component_registry.h"
#include "engine/core/world.h"

namespace game {
namespace {

// A pop-up that hides itself when its closing animation ends, and counts how often.
class CountingPopup final : public PanelInterface {
  PARABOLA_COMPONENT(CountingPopup, PanelInterface)
 public:
  void ClosePanel() override {
    ++closed;
    gameObject()->SetActive(false);
  }
  int closed = 0;
};

struct PopupScene {
  // The animation system loads its clips from the content folder, so the real closing clip is
  // played.
  PopupScene() { world.AddSystem<engine::AnimationSystem>(std::filesystem::path(PARABOLA_CONTENT_DIR)); }
  CountingPopup* Make(bool animated) {
    engine::GameObject* go = world.CreateObject("Popup");
    auto* popup = go->AddComponent<CountingPopup>();
    if (animated) go->AddComponent<engine::Animator>()->SetController("PopupClose");
    // Starts hidden, so that SetUp has to show it through Active.
    go->SetActive(false);
    popup->SetUp();
    return popup;
  }
  void Seconds(float seconds) {
    // Small frames of 1/60 s, as in play, so that clip events are reached step by step.
    for (float t = 0; t < seconds; t += 1.f / 60) world.Frame(1.f / 60);
  }
  engine::World world;
};

TEST(PanelInterfaceTest, APopupClosesWhenItsClosingAnimationEnds) {
  PopupScene scene;
  CountingPopup* popup = scene.Make(true);
  scene.Seconds(0.4f);
  // Time alone does not close the panel; Deactive has not been called yet.
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  popup->Deactive();
  scene.Seconds(0.1f);
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "still closing";
  EXPECT_EQ(popup->closed, 0);
  scene.Seconds(0.3f);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // Exactly once: the end of the clip must not call ClosePanel again in later frames.
  EXPECT_EQ(popup->closed, 1);
}

TEST(PanelInterfaceTest, APopupWithoutAnAnimatorStaysOpen) {
  PopupScene scene;
  CountingPopup* popup = scene.Make(false);
  popup->Deactive();
  // Well beyond the 0.4 s within which the animated panel closes.
  scene.Seconds(1);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->closed, 0);
}

}  // namespace
}  // namespace game
