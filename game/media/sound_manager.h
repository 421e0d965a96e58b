#pragma once
// The one place that plays audio. It owns two channels, `sound` for music and `sfx` for effects,
// and every game event that makes a sound calls one named operation here; each operation knows
// its clip, its level and its rule. A channel is muted by its volume being 0, and no operation
// ever raises a volume that is 0, so a muted channel stays silent without checking the settings.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world_ref.h"

namespace game {

class SoundManager : public engine::Behaviour {
  PARABOLA_COMPONENT(SoundManager, engine::Behaviour)

  static inline engine::WorldRef<SoundManager> Instance;

  using Clip = engine::AudioClip;

  // Channels.
  engine::Ref<engine::AudioSource> sound;  // music
  engine::Ref<engine::AudioSource> sfx;    // effects

  // Clips, named after the files of content/sounds/ they play. Some members have clearer names
  // than the stored fields they load from (vorl, tiengmuoi, timer1, temp, a, b…): the field
  // visitor keeps the stored names.
  Clip button{"button"};
  Clip ballCollision{"ball_collision"};
  Clip ballVBall{"ball_v_ball"};
  Clip objVGlass{"obj_v_glass"};
  std::vector<Clip> breakGlass{Clip("break_glass_1"), Clip("break_glass_2"), Clip("break_glass_3")};
  Clip starAppear{"star_appear"};
  Clip coin{"coin"};
  Clip objVObj{"obj_v_obj"};
  Clip spring{"spring"};
  Clip objVBalloon{"obj_v_balloon"};
  Clip teleport{"teleport"};
  Clip water{"water"};
  std::vector<Clip> stickAngry{Clip("stick_angry_1"), Clip("stick_angry_2"), Clip("stick_angry_3")};
  Clip bg{"bg_music"};
  Clip ads;  // kept for the scene data; never played
  Clip smallBallBurst{"ball_explose"};
  Clip snoring{"snoring"};
  float sfxPitch = 1;    // the effects setting as it was at start-up
  float soundPitch = 1;  // the music setting as it was at start-up
  Clip dance{"dance_music"};
  Clip fireWork{"fire_work"};
  Clip chew{"chew"};
  Clip chew2{"chew2"};
  Clip chew3{"chew3"};
  Clip falling{"falling"};
  // [0] laugh, [1] caught thief, [2] hurt, [3] whistle.
  std::vector<Clip> stickAudio{Clip("stick_laugh"), Clip("stick_caught_thief"), Clip("stick_hurt"),
                               Clip("stick_whistle")};
  Clip boom{"boom"};
  Clip alarm{"alarm"};
  Clip girlLaugh{"girl_laugh"};
  Clip endChapter{"end_chapter"};
  Clip slap{"slap"};
  Clip fireWorkFly{"fire_work_fly"};
  Clip fireWorkActive{"fire_work_active"};
  Clip collectStar{"collect_star"};
  std::vector<Clip> ballBounce{Clip("vorl_1"), Clip("vorl_2")};
  Clip ballExplode{"ball_explode"};
  Clip waterFall{"water_fall"};
  Clip throwBall{"throw_ball"};
  Clip flyText{"fly_text"};
  float objVGlassReadyAt = 0;  // ObjVGlass plays again only after this engine time
  float objVGlassGap = 0.1f;   // and then waits this long
  float breakGlassReadyAt = 0;  // BreakGlass likewise
  float breakGlassGap = 0.15f;
  int whistleRan = 0;  // Whistle calls so far
  int lastStickGrunt = -1;  // the grunt Stick played last
  int chewCalls = 0;        // Chew calls so far
  Clip cupDrop{"cup_drop"};
  Clip cupDrop2{"cup_drop_2"};
  Clip waterDrop{"water_drop"};
  Clip waterFilling{"water_filling"};
  int snoringCalls = 0;  // Snoring calls so far
  Clip gameOver{"game_over"};
  Clip mosquitoBuzz{"tieng_muoi"};
  Clip grassFootsteps{"di_tren_co"};
  Clip slipperThrow{"nem_dep"};
  std::vector<Clip> appleBite{Clip("an_tao_1"), Clip("an_tao_2"), Clip("an_tao_3")};

  void Visit(engine::FieldVisitor& v) override;
  // Every operation without arguments can be called by name (animation events, buttons).
  bool CallMethod(std::string_view name) override;
  void Awake() override;
  void Start() override;

  // Effects.
  void ButtonSfx();
  void FireWorkFly();
  void FireWorkActive();
  void EndChapter();
  void StarAppear();
  void FireWork();
  void Coin();
  void ThrowBall();
  void BallBounce();
  void BallExplode();
  void BallCollisionSfx();
  void BallVBall();
  void Balloon();
  void BallExplose();
  void WaterDrop();
  void FlyText();
  void WaterFall();
  void CollectStar();
  void CupDrop();
  void ObjVGlass();
  void BreakGlass();
  void Teleport();
  void ObjVObj();
  void Boom();
  void Spring();
  void Slap();
  void GirlLaugh();
  void CatchedThief();
  void Laugh();
  void StickHurt();
  void Whistle();
  void Alarm();
  void Falling();
  void Stick();
  void Chew();
  void Snoring();
  void AnTao();
  void DiTrenCo();
  void NemDep();
  void TiengMuoi();
  void CupDrop2();
  void WaterDropHome();
  void WaterFilling();
  void GameOver();

  // Channels.
  void UpdatePitch();
  void BG();
  void Ads();
  void Dance();
  void StopSFX();
  void Stop();
  void PauseSound();
  void ContinueSound();
  void ContinueGameSound();
  // Picks an integer in [min, max) other than `lastStickGrunt` and keeps it in `lastStickGrunt`.
  void RandomStick(int min, int max);

  // Sets a channel to `level` unless it is muted (volume 0); the rule every caller follows.
  static void SetLevelUnlessMuted(engine::AudioSource* channel, float level);

  // The operations called so far, by name and in order (for replays' state dumps and tests).
  const std::vector<std::string>& operations() const { return operations_; }

 private:
  // Raises the effects channel to `level` unless muted, then plays `clip` once on top of whatever
  // is sounding there.
  void PlayEffect(const Clip& clip, float level);
  // An effects operation: recorded by name, then its clip played at its level.
  void Effect(std::string_view operation, const Clip& clip, float level = 1);
  // The same for the operations that stop whatever the effects channel is playing first.
  void EffectAlone(std::string_view operation, const Clip& clip);
  void StopEffects();
  // Puts `clip` on the music channel and plays it from its start.
  void PlayMusic(const Clip& clip);
  // True when the engine time has passed `nextAllowed`, which then moves `gap` seconds on.
  static bool PassRateLimit(float& nextAllowed, float gap);
  // Counts a call; true for the first and every third one after it.
  static bool EveryThirdCall(int& calls);
  void Record(std::string_view operation) { operations_.emplace_back(operation); }
  // Opens every clip once, so that a missing or broken file is reported at start-up.
  void OpenAllClips();

  std::vector<std::string> operations_;
};

}  // namespace game
