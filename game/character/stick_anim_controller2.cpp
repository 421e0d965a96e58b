/*
 * Plays a staged scene of one or two figures whose animation names come from the level's data.
 * Start sets the idles going and launches a coroutine for scenarios that wait on the "cuoi" event;
 * Active then picks one win reaction from the same flags. Start tests its flags one by one, so
 * several can add up, while Active takes the first match.
 */
#include "game/character/stick_anim_controller2.h"

#include "engine/core/component_registry.h"
#include "game/media/sound_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(StickAnimController2);

namespace {
SoundManager* Sounds() { return SoundManager::Instance; }

void Play(engine::SkeletonAnimation* player, std::string_view animation, bool loop) {
  if (player) player->SetAnimation(0, animation, loop);
}
}  // namespace

void StickAnimController2::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  // These keys differ from the member names and must stay as they are for stored levels to load.
  v.Field("animTruoc", idleAnimation);
  v.Field("animTruoc1", idleAnimation2);
  v.Field("animSau", winAnimation);
  v.Field("animSau1", winAnimation2);
  v.Field("isLoop", isLoop);
  v.Field("isRob", isRob);
  v.Field("isSnap", isSnap);
  v.Field("isWC", isWC);
  v.Field("isEatApple", isEatApple);
  v.Field("isWalk", isWalk);
  v.Field("isNemDep", isThrowSlipper);
  v.Field("isFire", isFire);
  v.Field("skeleton", skeleton);
  v.Field("skeleton2", skeleton2);
  v.Field("police", police);
}

bool StickAnimController2::CallMethod(std::string_view method) {
  if (method != "Active") return Base::CallMethod(method);
  Active();
  return true;
}

void StickAnimController2::Start() {
  Play(skeleton, idleAnimation, isLoop);
  engine::SkeletonAnimation* second = skeleton2;
  // A second figure that is hidden at this point gets no idle here; for isSnap it is started and
  // shown below.
  if (second && second->gameObject()->activeInHierarchy()) Play(second, idleAnimation2, true);
  if (isRob) StartCoroutine(DoLaugh());
  if (isSnap && second) {
    // Replaces the idle possibly set just above, this time looping only if isLoop says so.
    Play(second, idleAnimation2, isLoop);
    second->gameObject()->SetActive(true);
  }
  if (isWC) StartCoroutine(DoLaughWC());
  if (SoundManager* sounds = Sounds()) {
    if (isEatApple) sounds->AnTao();
    if (isWalk) sounds->DiTrenCo();
    if (isThrowSlipper) sounds->NemDep();
  }
  if (isFire) StartCoroutine(DoFire());
}

// The name is taken by value because the coroutine outlives the call: DoLaugh passes a temporary
// string, and a reference to it would dangle after the first wait.
engine::Routine StickAnimController2::LaughThen(std::string then) {
  engine::Ref<engine::SkeletonAnimation> player = skeleton;
  if (!player) co_return;
  co_await player->WaitForEvent("cuoi");
  if (SoundManager* sounds = Sounds()) sounds->Laugh();
  if (!then.empty()) Play(player, then, true);
}

engine::Routine StickAnimController2::DoLaugh() { return LaughThen("antrom_stick_gun2"); }
engine::Routine StickAnimController2::DoLaughWC() { return LaughThen("wc_boycuoiloop"); }
// With an empty name the figure laughs aloud but keeps its current animation.
engine::Routine StickAnimController2::DoFire() { return LaughThen(""); }

engine::Routine StickAnimController2::AfterCatch() {
  co_await engine::Wait(0.5);
  if (SoundManager* sounds = Sounds()) sounds->CatchedThief();
}

// The win animation waits for the slap, so the main figure stays in his idle for 0.8 s after the
// second one appears.
engine::Routine StickAnimController2::AfterWC() {
  co_await engine::Wait(0.8);
  if (SoundManager* sounds = Sounds()) sounds->Slap();
  Play(skeleton, winAnimation, false);
}

void StickAnimController2::ShowPolice() {
  if (engine::GameObject* officer = police) officer->SetActive(true);
}

// Order is priority: isRob together with isWC gives only the arrest. isWalk and isThrowSlipper
// have no branch of their own and end in the last one, with the plain win animation and Stick
// sound.
void StickAnimController2::Active() {
  SoundManager* sounds = Sounds();
  if (isRob || isFire) {
    if (sounds) sounds->Alarm();
    StartCoroutine(AfterCatch());
    ShowPolice();
    Play(skeleton, winAnimation, false);
  } else if (isSnap) {
    if (sounds) sounds->CatchedThief();
    ShowPolice();
    Play(skeleton2, winAnimation2, false);
    Play(skeleton, winAnimation, false);
  } else if (isWC) {
    if (engine::SkeletonAnimation* second = skeleton2) second->gameObject()->SetActive(true);
    StartCoroutine(AfterWC());
  } else if (isEatApple) {
    Play(skeleton, winAnimation, false);
    if (sounds) sounds->Falling();
  } else {
    Play(skeleton, winAnimation, false);
    if (sounds) sounds->Stick();
  }
}

}  // namespace game
