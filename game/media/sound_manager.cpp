/*
 * Turns named game events into calls on two audio sources. An operation first records its name,
 * then plays its clip on the effects channel through PlayEffect or on the music channel through
 * PlayMusic, or changes a channel directly. The name is recorded even when a rate limit or an
 * unset channel keeps it silent, so the record tells what was asked for, not what was heard.
 * CallMethod reaches the same operations by name through `kOperations`. Start opens the clips,
 * sets both volumes from the settings and then starts the music.
 */
#include "game/media/sound_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "game/media/clip_name_collector.h"
#include "game/progress/pref_info1.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(SoundManager)

namespace {

// A stored on/off setting as a channel volume: on unless stored as 0.
float VolumeOf(int setting) { return setting != 0 ? 1.f : 0.f; }

// The clip at `index`, or no clip (silence) when the authored list is shorter.
const SoundManager::Clip& ClipAt(const std::vector<SoundManager::Clip>& clips, int index) {
  // Static because a reference to it is returned.
  static const SoundManager::Clip kNone;
  return index >= 0 && index < static_cast<int>(clips.size()) ? clips[static_cast<size_t>(index)] : kNone;
}

using Operation = void (SoundManager::*)();

// CallMethod finds an operation here by its exact name, so a new operation needs an entry and the
// count raised by one. With more entries than the count the code does not compile; with fewer, the
// rest of the array is empty names paired with null method pointers, and CallMethod("") would call
// one.
constexpr std::array<std::pair<std::string_view, Operation>, 53> kOperations{{
    {"ButtonSfx", &SoundManager::ButtonSfx},
    {"FireWorkFly", &SoundManager::FireWorkFly},
    {"FireWorkActive", &SoundManager::FireWorkActive},
    {"EndChapter", &SoundManager::EndChapter},
    {"StarAppear", &SoundManager::StarAppear},
    {"FireWork", &SoundManager::FireWork},
    {"Coin", &SoundManager::Coin},
    {"ThrowBall", &SoundManager::ThrowBall},
    {"BallBounce", &SoundManager::BallBounce},
    {"BallExplode", &SoundManager::BallExplode},
    {"BallCollisionSfx", &SoundManager::BallCollisionSfx},
    {"BallVBall", &SoundManager::BallVBall},
    {"Balloon", &SoundManager::Balloon},
    {"BallExplose", &SoundManager::BallExplose},
    {"WaterDrop", &SoundManager::WaterDrop},
    {"FlyText", &SoundManager::FlyText},
    {"WaterFall", &SoundManager::WaterFall},
    {"CollectStar", &SoundManager::CollectStar},
    {"CupDrop", &SoundManager::CupDrop},
    {"ObjVGlass", &SoundManager::ObjVGlass},
    {"BreakGlass", &SoundManager::BreakGlass},
    {"Teleport", &SoundManager::Teleport},
    {"ObjVObj", &SoundManager::ObjVObj},
    {"Boom", &SoundManager::Boom},
    {"Spring", &SoundManager::Spring},
    {"Slap", &SoundManager::Slap},
    {"GirlLaugh", &SoundManager::GirlLaugh},
    {"CatchedThief", &SoundManager::CatchedThief},
    {"Laugh", &SoundManager::Laugh},
    {"StickHurt", &SoundManager::StickHurt},
    {"Whistle", &SoundManager::Whistle},
    {"Alarm", &SoundManager::Alarm},
    {"Falling", &SoundManager::Falling},
    {"Stick", &SoundManager::Stick},
    {"Chew", &SoundManager::Chew},
    {"Snoring", &SoundManager::Snoring},
    {"AnTao", &SoundManager::AnTao},
    {"DiTrenCo", &SoundManager::DiTrenCo},
    {"NemDep", &SoundManager::NemDep},
    {"TiengMuoi", &SoundManager::TiengMuoi},
    {"CupDrop2", &SoundManager::CupDrop2},
    {"WaterDropHome", &SoundManager::WaterDropHome},
    {"WaterFilling", &SoundManager::WaterFilling},
    {"GameOver", &SoundManager::GameOver},
    {"UpdatePitch", &SoundManager::UpdatePitch},
    {"BG", &SoundManager::BG},
    {"Ads", &SoundManager::Ads},
    {"Dance", &SoundManager::Dance},
    {"StopSFX", &SoundManager::StopSFX},
    {"Stop", &SoundManager::Stop},
    {"PauseSound", &SoundManager::PauseSound},
    {"ContinueSound", &SoundManager::ContinueSound},
    {"ContinueGameSound", &SoundManager::ContinueGameSound},
}};

}  // namespace

// The quoted names are the keys of the stored data, odd spellings included, so a member can be
// renamed but its string cannot without losing the stored value. OpenAllClips finds the clips
// through here as well, so a clip left out is not opened at start-up.
void SoundManager::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("sound", sound);
  v.Field("sfx", sfx);
  v.Field("button", button);
  v.Field("ballCollision", ballCollision);
  v.Field("ballVBall", ballVBall);
  v.Field("objVGlass", objVGlass);
  v.Field("breakGlass", breakGlass);
  v.Field("starAppear", starAppear);
  v.Field("coin", coin);
  v.Field("objVObj", objVObj);
  v.Field("spring", spring);
  v.Field("objVBallon", objVBalloon);
  v.Field("teleport", teleport);
  v.Field("water", water);
  v.Field("stickAngry", stickAngry);
  v.Field("bg", bg);
  v.Field("ads", ads);
  v.Field("ballExplose", smallBallBurst);
  v.Field("snoring", snoring);
  v.Field("sfxPitch", sfxPitch);
  v.Field("soundPitch", soundPitch);
  v.Field("dance", dance);
  v.Field("fireWork", fireWork);
  v.Field("chew", chew);
  v.Field("chew2", chew2);
  v.Field("chew3", chew3);
  v.Field("falling", falling);
  v.Field("stickAudio", stickAudio);
  v.Field("boom", boom);
  v.Field("alarm", alarm);
  v.Field("girlLaugh", girlLaugh);
  v.Field("endChapter", endChapter);
  v.Field("slap", slap);
  v.Field("fireWorkFly", fireWorkFly);
  v.Field("fireWorkAcive", fireWorkActive);
  v.Field("collectStar", collectStar);
  v.Field("vorl", ballBounce);
  v.Field("ballExplode", ballExplode);
  v.Field("waterFall", waterFall);
  v.Field("throwBall", throwBall);
  v.Field("flyText", flyText);
  v.Field("timer1", objVGlassReadyAt);
  v.Field("timeDelay1", objVGlassGap);
  v.Field("timer", breakGlassReadyAt);
  v.Field("timeDelay", breakGlassGap);
  v.Field("whistleRan", whistleRan);
  v.Field("temp", lastStickGrunt);
  v.Field("b", chewCalls);
  v.Field("cupDrop", cupDrop);
  v.Field("cupdrop2", cupDrop2);
  v.Field("waterDrop", waterDrop);
  v.Field("water_filling", waterFilling);
  v.Field("a", snoringCalls);
  v.Field("gameOver", gameOver);
  v.Field("tiengmuoi", mosquitoBuzz);
  v.Field("ditrenco", grassFootsteps);
  v.Field("nemdep", slipperThrow);
  v.Field("antao", appleBite);
}

bool SoundManager::CallMethod(std::string_view name) {
  for (const auto& [operationName, operation] : kOperations) {
    if (operationName != name) continue;
    (this->*operation)();
    return true;
  }
  return Base::CallMethod(name);
}

void SoundManager::Awake() { Instance = this; }

void SoundManager::Start() {
  if (const PrefInfo1* prefs = PrefInfo1::Instance) {
    sfxPitch = VolumeOf(prefs->GetSfx());
    soundPitch = VolumeOf(prefs->GetSound());
  }
  OpenAllClips();
  // Volumes come before the music: with music stored as off, BG then starts at volume 0, runs
  // unheard and is already playing when the setting is turned on.
  UpdatePitch();
  BG();
}

void SoundManager::OpenAllClips() {
  ClipNameCollector collector;
  Visit(collector);
  engine::AudioSystem& audio = engine::AudioSystem::Of(*gameObject()->world());
  for (const std::string& name : collector.names()) audio.Sample(Clip(name));
}

// A `level` of 0 would itself mute the channel until UpdatePitch brought it back, so callers pass
// levels above 0.
void SoundManager::SetLevelUnlessMuted(engine::AudioSource* channel, float level) {
  if (channel && channel->volume() != 0) channel->SetVolume(level);
}

// The level is the volume of the whole channel and stays after the clip ends. That is why every
// effect sets one, even 1: without it a coin after Alarm would play at 0.5.
void SoundManager::PlayEffect(const Clip& clip, float level) {
  if (!sfx) return;
  SetLevelUnlessMuted(sfx, level);
  sfx->PlayOneShot(clip);
}

void SoundManager::Effect(std::string_view operation, const Clip& clip, float level) {
  Record(operation);
  PlayEffect(clip, level);
}

void SoundManager::EffectAlone(std::string_view operation, const Clip& clip) {
  Record(operation);
  StopEffects();
  PlayEffect(clip, 1);
}

// Does not record, so EffectAlone and PauseSound add no StopSFX that nobody called.
void SoundManager::StopEffects() {
  if (sfx) sfx->Stop();
}

// ---- effects ----

void SoundManager::ButtonSfx() { Effect("ButtonSfx", button); }
void SoundManager::FireWorkFly() { EffectAlone("FireWorkFly", fireWorkFly); }
void SoundManager::FireWorkActive() { Effect("FireWorkActive", fireWorkActive); }
void SoundManager::EndChapter() { Effect("EndChapter", endChapter, 0.7f); }
void SoundManager::StarAppear() { Effect("StarAppear", starAppear, 0.8f); }
void SoundManager::FireWork() { Effect("FireWork", fireWork); }
void SoundManager::Coin() { Effect("Coin", coin); }
void SoundManager::ThrowBall() { Effect("ThrowBall", throwBall); }
// Range leaves out its upper bound, so this draws 0 or 1, the two default clips of `ballBounce`.
void SoundManager::BallBounce() { Effect("BallBounce", ClipAt(ballBounce, engine::Random::Range(0, 2))); }
void SoundManager::BallExplode() { Effect("BallExplode", ballExplode); }
void SoundManager::BallCollisionSfx() { Effect("BallCollisionSfx", ballCollision); }
void SoundManager::BallVBall() { Effect("BallVBall", ballVBall); }
void SoundManager::Balloon() { Effect("Balloon", objVBalloon); }
void SoundManager::BallExplose() { Effect("BallExplose", smallBallBurst); }
void SoundManager::WaterDrop() { Effect("WaterDrop", water); }
void SoundManager::FlyText() { Effect("FlyText", flyText); }
void SoundManager::WaterFall() { Effect("WaterFall", waterFall); }
void SoundManager::CollectStar() { Effect("CollectStar", collectStar); }
void SoundManager::CupDrop() { Effect("CupDrop", cupDrop); }

void SoundManager::ObjVGlass() {
  Record("ObjVGlass");
  if (!PassRateLimit(objVGlassReadyAt, objVGlassGap)) return;
  PlayEffect(objVGlass, 1);
}

void SoundManager::BreakGlass() {
  Record("BreakGlass");
  if (!PassRateLimit(breakGlassReadyAt, breakGlassGap)) return;
  PlayEffect(ClipAt(breakGlass, engine::Random::Range(0, 3)), 1);
}

void SoundManager::Teleport() { Effect("Teleport", teleport); }
void SoundManager::ObjVObj() { Effect("ObjVObj", objVObj); }
void SoundManager::Boom() { Effect("Boom", boom); }
void SoundManager::Spring() { Effect("Spring", spring); }
void SoundManager::Slap() { EffectAlone("Slap", slap); }
void SoundManager::GirlLaugh() { EffectAlone("GirlLaugh", girlLaugh); }
// This and the two below, like Whistle, pick from `stickAudio` by position, so the order of that
// list matters.
void SoundManager::CatchedThief() { EffectAlone("CatchedThief", ClipAt(stickAudio, 1)); }
void SoundManager::Laugh() { Effect("Laugh", ClipAt(stickAudio, 0)); }
void SoundManager::StickHurt() { Effect("StickHurt", ClipAt(stickAudio, 2)); }

void SoundManager::Whistle() {
  Record("Whistle");
  // Loud on every third whistle; the two between are faint.
  const float level = EveryThirdCall(whistleRan) ? 0.8f : 0.1f;
  PlayEffect(ClipAt(stickAudio, 3), level);
}

void SoundManager::Alarm() { Effect("Alarm", alarm, 0.5f); }
void SoundManager::Falling() { Effect("Falling", falling); }

void SoundManager::Stick() {
  Record("Stick");
  // The bounds match the three default clips of `stickAngry`; the pick is left in
  // `lastStickGrunt`, which the next line reads.
  RandomStick(0, 3);
  PlayEffect(ClipAt(stickAngry, lastStickGrunt), 1);
}

void SoundManager::Chew() {
  Record("Chew");
  // The random draw comes after this check, so the silent calls use up no random numbers.
  if (!EveryThirdCall(chewCalls)) return;
  const std::array<const Clip*, 3> chews{&chew, &chew2, &chew3};
  PlayEffect(*chews[static_cast<size_t>(engine::Random::Range(0, 3))], 1);
}

void SoundManager::Snoring() {
  Record("Snoring");
  if (EveryThirdCall(snoringCalls)) PlayEffect(snoring, 1);
}

void SoundManager::AnTao() { Effect("AnTao", ClipAt(appleBite, engine::Random::Range(0, 3))); }
void SoundManager::DiTrenCo() { Effect("DiTrenCo", grassFootsteps); }
void SoundManager::NemDep() { Effect("NemDep", slipperThrow); }
void SoundManager::TiengMuoi() { Effect("TiengMuoi", mosquitoBuzz); }
void SoundManager::CupDrop2() { Effect("CupDrop2", cupDrop2); }
void SoundManager::WaterDropHome() { Effect("WaterDropHome", waterDrop); }
void SoundManager::WaterFilling() { Effect("WaterFilling", waterFilling); }
void SoundManager::GameOver() { Effect("GameOver", gameOver); }

// ---- channels ----

void SoundManager::UpdatePitch() {
  // Despite the name, volumes are set here, to 0 or 1. The play operations do not look at the
  // settings, so a changed setting is heard only once this runs, and nothing else here lifts a
  // channel from 0.
  Record("UpdatePitch");
  const PrefInfo1* prefs = PrefInfo1::Instance;
  if (!prefs) return;
  if (sfx) sfx->SetVolume(VolumeOf(prefs->GetSfx()));
  if (sound) sound->SetVolume(VolumeOf(prefs->GetSound()));
}

void SoundManager::BG() {
  Record("BG");
  PlayMusic(bg);
}

void SoundManager::Ads() {
  Record("Ads");
  // Plays the dance music, not `ads`, in place of the background music until BG is called.
  PlayMusic(dance);
}

void SoundManager::Dance() {
  Record("Dance");
  if (!sfx) return;
  SetLevelUnlessMuted(sfx, 1);
  // Unlike a one-shot, the dance is the channel's own clip and loops until something stops the
  // channel. Effects play over it, and their level changes the volume they share.
  sfx->SetClip(dance);
  sfx->SetLoop(true);
  sfx->Play();
}

void SoundManager::StopSFX() {
  Record("StopSFX");
  StopEffects();
}

void SoundManager::Stop() {
  Record("Stop");
  // With its clip gone, the channel has no dance left for ContinueGameSound to play.
  if (sfx) sfx->SetClip(Clip());
}

void SoundManager::PauseSound() {
  Record("PauseSound");
  // Stopping has to come first, or it would cut off the click played next.
  StopEffects();
  PlayEffect(button, 1);
  if (sound) sound->SetPitch(0);  // the music stands still where it is
}

void SoundManager::ContinueSound() {
  Record("ContinueSound");
  // Undoes only the music half of PauseSound; the effects channel is restarted by
  // ContinueGameSound.
  if (sound) sound->SetPitch(1);
}

void SoundManager::ContinueGameSound() {
  Record("ContinueGameSound");
  // Plays the channel's own clip, such as the dance; one-shots that PauseSound cut off do not come
  // back.
  if (sfx) sfx->Play();
}

// With 1 played last, RandomStick(0, 3) has 3 - 1 = 2 choices and draws until it gets 0 or 2. With
// the initial -1, which lies outside the range, nothing is taken off and the first draw stands.
void SoundManager::RandomStick(int min, int max) {
  // A range with no value but the last pick would be drawn from forever; it repeats instead.
  const int choices = std::max(0, max - min) - (lastStickGrunt >= min && lastStickGrunt < max ? 1 : 0);
  if (choices <= 0) {
    lastStickGrunt = engine::Random::Range(min, max);
    return;
  }
  int pick = engine::Random::Range(min, max);
  while (pick == lastStickGrunt) pick = engine::Random::Range(min, max);
  lastStickGrunt = pick;
}

// ---- helpers ----

void SoundManager::PlayMusic(const Clip& clip) {
  // Volume and pitch are left alone below: muted music runs silently, and a track put on after
  // PauseSound stands still until ContinueSound.
  if (!sound) return;
  sound->SetClip(clip);
  sound->Play();
}

bool SoundManager::EveryThirdCall(int& calls) {
  // Tested before counting: counts of 0, 1, 2, 3 give true, false, false, true. The caller owns
  // the count, so Whistle, Chew and Snoring keep separate rhythms.
  const bool third = calls % 3 == 0;
  ++calls;
  return third;
}

bool SoundManager::PassRateLimit(float& nextAllowed, float gap) {
  const float now = engine::Time::time();
  // Strictly later: a call at exactly the allowed time is refused. With a gap of 0.1, a sound at
  // 5.0 blocks one at 5.05 and lets one at 5.2 through. Refused calls do not move the time, so a
  // steady stream of calls still sounds once per gap.
  if (!(now > nextAllowed)) return false;
  nextAllowed = now + gap;
  return true;
}

}  // namespace game
