/*
 * Draws one entry of the level menu and decides what a press on it does. SetUp works out whether
 * the level is open, draws the open or locked look, and then lays the current look over it if this
 * is the next level. It leaves level, isUnlocked and current behind, and OnSelected and Check rely
 * on those, so SetUp must run before either gives a meaningful answer.
 */
#include "game/screens/level_button.h"

#include "engine/anim/animator.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/progress/pref_info1.h"
#include "game/screens/controller.h"
#include "game/screens/level_button_manager.h"

namespace game {
namespace {
void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

PARABOLA_REGISTER_COMPONENT(LevelButton);

void LevelButton::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("level", level);
  v.Field("levelText", levelText);
  v.Field("levelPanel", levelPanel);
  v.Field("stars", stars);
  v.Field("starImg", starImg);
  v.Field("lockImg", lockImg);
  v.Field("currentText", currentText);
  v.Field("isUnlocked", isUnlocked);
  v.Field("isCurrentLevel", isCurrentLevel);
  v.Field("lockImgSprite", lockImgSprite);
  v.Field("normalImg", normalImg);
  v.Field("unFinishImg", unFinishImg);
  v.Field("currentImg", currentImg);
  v.Field("current", current);
}

bool LevelButton::CallMethod(std::string_view method) {
  if (method == "OnSelected") OnSelected();
  else if (method == "Check") Check();
  else return Base::CallMethod(method);
  return true;
}

void LevelButton::Init(ButtonManager* owner) {
  _transform = transform()->GetChild(0);
  manager = owner;
}

// With 14 as the next level, level 5 is open and level 15 is closed without a look at the store.
// Level 14 itself depends on its chapter, (14 - 1) / 12 + 1 = 2, being unlocked; without a store
// it counts as closed.
bool LevelButton::IsOpen(int level, int next) {
  if (level < next) return true;
  if (level > next) return false;
  const PrefInfo1* store = PrefInfo1::Instance;
  return store && store->GetChapterState((level - 1) / 12 + 1) == PrefInfo1::kChapterUnlocked;
}

void LevelButton::SetUp(Data* list, int level_, int next) {
  // Buttons are reused for other chapters, so the mark of an earlier page is cleared first;
  // MarkCurrent shows it again where it belongs.
  SetShown(currentText, false);
  isUnlocked = IsOpen(level_, next);
  data = list;
  level = level_;
  if (engine::Text* number = levelText) number->text = std::to_string(level);
  const PrefInfo1* store = PrefInfo1::Instance;
  if (isUnlocked) ShowOpen(store ? store->GetStar(level) : 0);
  else ShowLocked();
  // This comes after the open or locked look because it replaces the panel sprite. A next level in
  // a closed chapter therefore keeps its lock and hidden number but gets the current panel.
  if (level == next) {
    MarkCurrent();
  } else {
    // The pulse stays on the level to play only, whichever chapter the page shows now.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Current", false);
    isCurrentLevel = false;
  }
  current = next;
}

void LevelButton::ShowOpen(int bestStars) {
  SetShown(lockImg, false);
  SetShown(starImg, true);
  if (engine::Text* number = levelText) number->gameObject()->SetActive(true);
  // The normal sprite is kept for a full three stars; fewer, including none, give the unfinished
  // one. With 2 stars, the objects at index 0 and 1 are shown and index 2 is hidden.
  if (engine::Image* panel = levelPanel) panel->sprite = bestStars == kMaxStars ? normalImg : unFinishImg;
  for (int i = 0; i < kMaxStars; ++i) SetShown(stars[static_cast<size_t>(i)], i < bestStars);
}

void LevelButton::ShowLocked() {
  if (engine::Image* panel = levelPanel) {
    panel->colour = engine::Color::white();
    panel->sprite = lockImgSprite;
  }
  SetShown(starImg, false);
  if (engine::Text* number = levelText) number->gameObject()->SetActive(false);
  SetShown(lockImg, true);
}

void LevelButton::MarkCurrent() {
  SetShown(currentText, true);
  if (engine::Image* panel = levelPanel) {
    panel->colour = engine::Color::white();
    panel->sprite = currentImg;
  }
  SetCurrentAnimation();
}

void LevelButton::SetCurrentAnimation() {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  animator->SetBool("Current", true);
  isCurrentLevel = true;
}

// Sets the pulse again from the numbers SetUp stored, without redrawing the button. For another
// level it clears just the flag and leaves the animator alone.
void LevelButton::Check() {
  if (level != current) {
    isCurrentLevel = false;
    return;
  }
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Current", true);
  isCurrentLevel = true;
}

void LevelButton::OnSelected() {
  const Controller* app = Controller::Instance;
  // Test mode lets a press through on a locked level too. The return screen is recorded before the
  // base class handles the press.
  if ((app && app->isTest) || isUnlocked) {
    if (Controller* controller = Controller::Instance) controller->prev = screen::menuchap;
    Base::OnSelected();
  } else if (level == current) {
    // The prompt belongs to the level menu, so under another kind of manager a closed current
    // level does nothing here. Other closed levels just make the sound below.
    if (auto* levels = dynamic_cast<LevelButtonManager*>(manager)) levels->OpenPremiumPrompt((level - 1) / 12 + 1);
  }
  Sfx();
}

}  // namespace game
