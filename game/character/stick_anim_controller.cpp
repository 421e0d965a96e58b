/*
 * Drives a stickman through a level: Start sets up his idle state, coroutines answer skeleton
 * events with sounds, and Active gives the reaction to the win. Two forms share the class, split
 * on isSkeletal: one plays named animations, the other swaps sprites. In the skeleton form Start
 * leaves the win animation's name in activeAnim, by way of GetAction and the tables or directly
 * for a thief, and Active plays it later, so Start has to run first.
 */
#include "game/character/stick_anim_controller.h"

#include "engine/core/component_registry.h"
#include "engine/platform/random.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(StickAnimController);

namespace {
// Read afresh at each use, and callers check for null, so the stickman also works where no sound
// manager exists.
SoundManager* Sounds() { return SoundManager::Instance; }

// Null when the owner has too few children, so callers must check the result. A negative index is
// not caught; the calls here pass fixed positions.
engine::SpriteRenderer* SpriteOfChild(engine::GameObject& owner, int index) {
  if (index >= owner.transform()->childCount()) return nullptr;
  return owner.transform()->GetChild(index)->gameObject()->GetComponent<engine::SpriteRenderer>();
}
}  // namespace

// The row's position is the number stored in numberOfAnim, so inserting or reordering rows changes
// the action of existing levels; add new ones at the end. Repeated idle names are separate
// actions: rows 6 and 14 both idle on "tapta" but win with "tapta2_sau" and "tapta_sau", and rows
// 5 and 12 differ only in looping.
const std::vector<StickAnimController::Action>& StickAnimController::ActionTable() {
  static const std::vector<Action> table{
      {"dienthoai_ngu", false, "dienthoai_ngu_sau"},
      {"dienthoai_xem", false, "dienthoai_xem_sau"},
      {"dungan_2/banhkep", false, "dungan_sau"},
      {"naman", false, "naman_sau"},
      {"ngoian", false, "ngoian_sau_1"},
      {"soiguong_3phan4", false, "soiguong_3phan4_sau"},
      {"tapta", false, "tapta2_sau"},
      {"treocay_loop", true, "treocay_nga"},
      {"dabong", false, "dabong_sau"},
      {"dance_01", true, "dance_01_sau"},
      {"dance_02", true, "dance__02_sau"},
      {"rungchan", true, "rungchan_sau"},
      {"soiguong_3phan4", true, "soiguong_3phan4_sau"},
      {"soiguong_chinhdien", true, "soiguong_chinhdien_sau"},
      {"tapta", false, "tapta_sau"},
      {"tennis", true, "tennis_sau"},
      {"ngoian_2/pizza", true, "ngoian_sau_2"},
      {"ngoian_khongngu", true, "ngoian_khongngu_sau"},
      {"naman_khongngu_2/hotdog", true, "naman_khongngu_sau_2/hotdog"},
      {"antrom_stick", false, "antrom_stick_sau"},
  };
  return table;
}

// Indexed by numberOfAnim in the same way, from 0. kFirstPlayingDance counts on "dance_01" being
// row 6, so the two must change together.
const std::vector<StickAnimController::Action>& StickAnimController::DanceTable() {
  static const std::vector<Action> table{
      {"Dance1", true, "Die"},       {"Dance2", true, "Die"},          {"Dance3", true, "Die"},
      {"Dance4", true, "Die"},       {"Dance5", true, "Die"},          {"Sing", true, "Die Sing"},
      {"dance_01", true, "dance_01_sau"}, {"dance_02", true, "dance__02_sau"},
  };
  return table;
}

void StickAnimController::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("anim", anim);
  v.Field("isSkeletal", isSkeletal);
  v.Field("listIdleSprite", listIdleSprite);
  v.Field("listActiveSprite", listActiveSprite);
  v.Field("angry", angry);
  // The key differs from the member's name; renaming it would cut the field off from data stored
  // under "unknow".
  v.Field("unknow", unknownSprite);
  v.Field("renderer", renderer);
  v.Field("renderer1", renderer1);
  v.Field("skeleton", skeleton);
  v.Field("numberOfAnim", numberOfAnim);
  v.Field("idleAnim", idleAnim);
  v.Field("activeAnim", activeAnim);
  v.Field("isDance", isDance);
  v.Field("zAnim", zAnim);
  v.Field("clamp", clamp);
  v.Field("sleep", sleep);
  v.Field("police", police);
  v.Field("haveThief", haveThief);
  v.Field("isNew", isNew);
}

// Maps the names used by authored events to methods. A new hook needs a line here too, since a
// name not listed goes to the base class, whose answer is returned.
bool StickAnimController::CallMethod(std::string_view method) {
  if (method == "Slap") Slap();
  else if (method == "StickAngry") StickAngry();
  else if (method == "ThiefLaugh") ThiefLaugh();
  else if (method == "GirlLaugh") GirlLaugh();
  else if (method == "SoundSnoring") SoundSnoring();
  else if (method == "Chewing") Chewing();
  else if (method == "Active") Active();
  else return Base::CallMethod(method);
  return true;
}

void StickAnimController::Play(std::string_view animation, bool loop) {
  if (engine::SkeletonAnimation* player = skeleton) player->SetAnimation(0, animation, loop);
}

// For a dancer, number 2 only stores "Dance3" and "Die", while number 6 also starts "dance_01"
// looping. Without isDance, the row's idle starts whatever its number.
void StickAnimController::GetAction(int number) {
  const std::vector<Action>& table = isDance ? DanceTable() : ActionTable();
  if (number < 0 || number >= static_cast<int>(table.size())) return;
  const Action& row = table[static_cast<size_t>(number)];
  idleAnim = row.idle;
  activeAnim = row.win;
  if (!isDance || number >= kFirstPlayingDance) Play(idleAnim, row.loops);
}

// ---- start ----

void StickAnimController::Start() {
  if (!isSkeletal) {
    StartSprite();
    return;
  }
  // GetAction comes first because it fills idleAnim, which the next call hands to the skeleton.
  // With a number outside the table, the authored idleAnim is used instead. A dancer returns
  // before any of the event coroutines start.
  if (isDance) {
    GetAction(numberOfAnim);
    if (engine::SkeletonAnimation* player = skeleton) player->SetAnimationName(idleAnim);
    if (SoundManager* sounds = Sounds()) sounds->Dance();
    return;
  }
  // A thief ignores numberOfAnim and overwrites the authored animation names. Returning here also
  // means he runs neither the sleep nor the whistle loop.
  if (haveThief) {
    idleAnim = "antrom_stick_1";
    activeAnim = "antrom_stick_sau";
    if (engine::SkeletonAnimation* player = skeleton) player->SetAnimationName(idleAnim);
    StartCoroutine(DoLaugh());
    return;
  }
  GetAction(numberOfAnim);
  // The two loops run side by side, so a sleeper whose animation also has the whistle event does
  // both.
  if (sleep) StartCoroutine(DoSleep());
  StartCoroutine(DoWhistle());
}

// The older layout finds its renderers by child position, 0 for the figure and 2 for the bubble,
// so the order of the children matters. With isNew set, the authored renderers stay untouched.
void StickAnimController::StartSprite() {
  if (!isNew) {
    renderer = SpriteOfChild(*gameObject(), 0);
    renderer1 = SpriteOfChild(*gameObject(), 2);
    // An empty list has to be ruled out before the draw, as no index into it would be valid.
    if (engine::SpriteRenderer* picture = renderer; picture && !listIdleSprite.empty())
      picture->sprite = listIdleSprite[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listIdleSprite.size())))];
  }
  anim = GetComponent<engine::Animator>();
}

// ---- the loops that wait on the skeleton ----

engine::Routine StickAnimController::DoLaugh() {
  engine::Ref<engine::SkeletonAnimation> player = skeleton;
  if (!player) co_return;
  co_await player->WaitForEvent("cuoi");
  if (SoundManager* sounds = Sounds()) sounds->Laugh();
  Play("antrom_stick_2", true);
}

// Waits for the two events in turn, a chew and then the bubble, and starts over. The reference is
// tested again at the top of each round, and with no skeleton the loop never begins.
engine::Routine StickAnimController::DoSleep() {
  engine::Ref<engine::SkeletonAnimation> player = skeleton;
  while (player) {
    co_await player->WaitForEvent("an");
    if (SoundManager* sounds = Sounds()) sounds->Chew();
    co_await player->WaitForEvent("zzz");
    if (engine::GameObject* bubble = zAnim) bubble->SetActive(true);
  }
}

engine::Routine StickAnimController::DoWhistle() {
  engine::Ref<engine::SkeletonAnimation> player = skeleton;
  while (player) {
    co_await player->WaitForEvent("huytsao");
    if (SoundManager* sounds = Sounds()) sounds->Whistle();
  }
}

// Started by the thief's win, half a second after the alarm is asked for.
engine::Routine StickAnimController::AfterCatch() {
  co_await engine::Wait(0.5);
  if (SoundManager* sounds = Sounds()) sounds->CatchedThief();
}

// ---- the win ----

void StickAnimController::Active() {
  if (!isSkeletal) {
    ActiveSprite();
    return;
  }
  // Runs before the win animation and apart from it, so sounds, police and bubble still react when
  // activeAnim is empty.
  ReactOnSkeleton();
  // A stickman whose action number is not in the tables has no win motion: he keeps his idle.
  if (!activeAnim.empty()) Play(activeAnim, false);
}

void StickAnimController::ActiveSprite() {
  if (engine::Animator* animator = anim) animator->SetBool("isActived", true);
  if (!isNew && !listIdleSprite.empty()) {
    // The index is drawn from the idle list's length, hence the check against the active list
    // below: with 3 idle and 2 active sprites, a draw of 2 leaves the picture as it was, though
    // the bubble still changes.
    const size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listIdleSprite.size())));
    if (engine::SpriteRenderer* picture = renderer; picture && k < listActiveSprite.size()) picture->sprite = listActiveSprite[k];
    if (engine::SpriteRenderer* bubble = renderer1) bubble->sprite = angry;
  }
  if (SoundManager* sounds = Sounds()) {
    // Old effects are stopped before the new one is asked for; the other way round, the stop could
    // cut off the new sound.
    sounds->StopSFX();
    sounds->Stick();
  }
}

// The first flag that matches decides, so the order is a priority. A figure with both clamp and
// sleep set only gets the falling sound, and his bubble stays as it is. With no flag set, the hurt
// sound is the default. Missing sounds skip only the audio, never the police or the bubble.
void StickAnimController::ReactOnSkeleton() {
  SoundManager* sounds = Sounds();
  if (isDance) {
    if (sounds) {
      sounds->StopSFX();
      sounds->Stick();
    }
  } else if (clamp) {
    if (sounds) sounds->Falling();
  } else if (haveThief) {
    if (engine::GameObject* officer = police) officer->SetActive(true);
    if (sounds) sounds->Alarm();
    StartCoroutine(AfterCatch());
  } else if (sleep) {
    WakeSleeper();
    if (sounds) sounds->Stick();
  } else if (sounds) {
    sounds->StickHurt();
  }
}

// The picture sits on the bubble's first child but the animator on the bubble itself, so each is
// looked up and skipped on its own.
void StickAnimController::WakeSleeper() {
  engine::GameObject* bubble = zAnim;
  if (!bubble) return;
  if (engine::SpriteRenderer* picture = SpriteOfChild(*bubble, 0)) picture->sprite = angry;
  if (auto* animator = bubble->GetComponent<engine::Animator>()) animator->SetBool("isActived", true);
}

// Undoes the Dance() call made in Start. Other stickmen leave early, so disabling one does not
// stop sound that it did not start.
void StickAnimController::OnDisable() {
  if (!isDance) return;
  if (SoundManager* sounds = Sounds()) sounds->Stop();  // the dance music must not play on
}

// ---- sound hooks ----

void StickAnimController::Slap() {
  if (SoundManager* sounds = Sounds()) sounds->Slap();
}
void StickAnimController::StickAngry() {
  if (SoundManager* sounds = Sounds()) sounds->Stick();
}
void StickAnimController::ThiefLaugh() {
  if (SoundManager* sounds = Sounds()) sounds->Laugh();
}
void StickAnimController::GirlLaugh() {
  if (SoundManager* sounds = Sounds()) sounds->GirlLaugh();
}
void StickAnimController::SoundSnoring() {
  if (SoundManager* sounds = Sounds()) sounds->Snoring();
}
void StickAnimController::Chewing() {
  if (SoundManager* sounds = Sounds()) sounds->Chew();
}

}  // namespace game
