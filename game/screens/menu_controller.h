#pragma once
// The menu object that hosts the chapter list and the challenge list. Each set-up rebuilds the
// list of the application controller's mode; for normal play it first opens the chapter that
// follows a completed one, so a fresh install finds chapter 1 open.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/world_ref.h"
#include "game/screens/chapter_button_manager.h"
#include "game/screens/mode_button_manager.h"
#include "game/shared/modes.h"

namespace game {

class MenuController final : public engine::Behaviour {
  PARABOLA_COMPONENT(MenuController, engine::Behaviour)
 public:
  static inline engine::WorldRef<MenuController> Instance;
  // The camera's orthographic size over the menus: the whole 10.8 x 19.2 play area.
  static constexpr float kCameraSize = 9.6f;

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;
  void Start() override;

  // Rebuilds the list of the current mode; `toMenu` goes straight on to the level menu of the
  // chapter the player is in.
  void SetUp(bool toMenu);
  // Deactivates the menu from a routine, so a caller inside the menu's own event returns first.
  void Hide();
  void Show() { Active(); }
  void Active();
  void Deactive();
  void Clean() {}
  // Back to the home screen; for authored controls.
  void ToHome();
  void OnBack() { ToHome(); }

  engine::Ref<engine::Transform> _transform;
  int currentLevel = 1;
  int currentChapter = 1;
  GameMode currentSelectedMode = GameMode::Normal;
  engine::Ref<ChapterButtonManager> buttonManager;
  engine::Ref<engine::GameObject> listChapter;
  engine::Ref<engine::Transform> listChapterButton;
  engine::Ref<ModeButtonManager> buttonModeManager;

 private:
  engine::Routine HideRoutine();
  void SetUpChapters(bool toMenu);
  void SetUpChallenges(bool toMenu);
};

}  // namespace game
