/*
 * Ties clip names to output files, sample rates and rendering functions in one table built in
 * code. Building it renders nothing: each ClipFile holds a callable that makes its sound when
 * given a rate. The helpers bring renderers with different signatures into that one form, binding
 * the variant index where there is one. Catalogue then hands out a single shared, read-only table.
 */
#include "catalogue.h"

#include "clips.h"
#include "music.h"

namespace sfxgen {
namespace {

// Fills in the kind for the common case; the two music entries, "bg" and "dance", are written out
// in full instead.
ClipEntry Effect(std::string name, int rate, std::vector<ClipFile> files) {
  return {std::move(name), ClipKind::Effect, rate, std::move(files)};
}

// For renderers that take only the rate, whose function pointer converts directly to the
// std::function in ClipFile.
ClipFile One(std::string file, Sound (*render)(int)) { return {std::move(file), render}; }

// The files "<stem>_1.wav" ... "<stem>_<count>.wav", variant i rendered by render(rate, i).
std::vector<ClipFile> Variants(const std::string& stem, int count, Sound (*render)(int, int)) {
  std::vector<ClipFile> files;
  // File numbers start at 1 but variant indexes at 0: break_glass_1.wav holds variant 0 and
  // break_glass_3.wav variant 2. The lambda captures i by value because it is called after the
  // loop has ended.
  for (int i = 0; i < count; ++i)
    files.push_back({stem + "_" + std::to_string(i + 1) + ".wav", [render, i](int rate) { return render(rate, i); }});
  return files;
}

// For variants whose files do not follow the numbered scheme, such as cup_drop.wav and
// cup_drop_2.wav, which are variants 0 and 1 of CupLanding under separate clip names.
ClipFile Variant(std::string file, Sound (*render)(int, int), int variant) {
  return {std::move(file), [render, variant](int rate) { return render(rate, variant); }};
}

// A clip name and its file name can be spelled differently, as with "fireWorkAcive" and
// fire_work_active.wav, so neither can be derived from the other.
std::vector<ClipEntry> Build() {
  constexpr int kB = kBrightRate, kP = kPlainRate;
  return {
      Effect("button", kP, {One("button.wav", ButtonClick)}),
      Effect("ballCollision", kP, {One("ball_collision.wav", BallHit)}),
      Effect("ballVBall", kP, {One("ball_v_ball.wav", BallClack)}),
      Effect("objVGlass", kB, {One("obj_v_glass.wav", GlassClink)}),
      Effect("breakGlass", kB, Variants("break_glass", 3, GlassShatter)),
      Effect("starAppear", kB, {One("star_appear.wav", StarAppearShing)}),
      Effect("coin", kB, {One("coin.wav", CoinPing)}),
      Effect("objVObj", kP, {One("obj_v_obj.wav", BlockKnock)}),
      Effect("spring", kP, {One("spring.wav", SpringBoing)}),
      Effect("objVBallon", kP, {One("obj_v_balloon.wav", BalloonSqueak)}),
      Effect("teleport", kP, {One("teleport.wav", TeleportShimmer)}),
      Effect("water", kP, {One("water.wav", CupWaterDrop)}),
      Effect("stickAngry", kP, Variants("stick_angry", 3, StickGrunt)),
      {"bg", ClipKind::Music, kP, {One("bg_music.wav", BackgroundMusic)}},
      Effect("ballExplose", kP, {One("ball_explose.wav", SmallBallBurst)}),
      Effect("snoring", kP, {One("snoring.wav", Snore)}),
      {"dance", ClipKind::Music, kP, {One("dance_music.wav", DanceMusic)}},
      Effect("fireWork", kP, {One("fire_work.wav", FireworkCrackle)}),
      Effect("chew", kP, {Variant("chew.wav", Chewing, 0)}),
      Effect("chew2", kP, {Variant("chew2.wav", Chewing, 1)}),
      Effect("chew3", kP, {Variant("chew3.wav", Chewing, 2)}),
      Effect("falling", kP, {One("falling.wav", FallingSlideWhistle)}),
      Effect("stickAudio", kP,
             {One("stick_laugh.wav", ThiefLaugh), One("stick_caught_thief.wav", UhOh), One("stick_hurt.wav", Ouch),
              One("stick_whistle.wav", WolfWhistle)}),
      Effect("boom", kP, {One("boom.wav", BigExplosion)}),
      Effect("alarm", kP, {One("alarm.wav", PoliceSiren)}),
      Effect("girlLaugh", kP, {One("girl_laugh.wav", GirlGiggle)}),
      Effect("endChapter", kP, {One("end_chapter.wav", ChapterFanfare)}),
      Effect("slap", kP, {One("slap.wav", FaceSlap)}),
      Effect("fireWorkFly", kP, {One("fire_work_fly.wav", FireworkRise)}),
      Effect("fireWorkAcive", kP, {One("fire_work_active.wav", FireworkBurst)}),
      Effect("collectStar", kB, {One("collect_star.wav", StarCollectChime)}),
      Effect("vorl", kP, Variants("vorl", 2, BallBounce)),
      Effect("ballExplode", kP, {One("ball_explode.wav", BallBurst)}),
      Effect("waterFall", kP, {One("water_fall.wav", CupSpill)}),
      Effect("throwBall", kP, {One("throw_ball.wav", ThrowWhoosh)}),
      Effect("flyText", kP, {One("fly_text.wav", PraiseWhee)}),
      Effect("cupDrop", kP, {Variant("cup_drop.wav", CupLanding, 0)}),
      Effect("cupdrop2", kP, {Variant("cup_drop_2.wav", CupLanding, 1)}),
      Effect("waterDrop", kP, {One("water_drop.wav", HomeWaterDrop)}),
      Effect("water_filling", kP, {One("water_filling.wav", WaterFilling)}),
      Effect("gameOver", kP, {One("game_over.wav", GameOverTrombone)}),
      Effect("tiengmuoi", kP, {One("tieng_muoi.wav", MosquitoBuzz)}),
      Effect("ditrenco", kP, {One("di_tren_co.wav", GrassFootsteps)}),
      Effect("nemdep", kP, {One("nem_dep.wav", SlipperThrow)}),
      Effect("antao", kP, Variants("an_tao", 3, AppleBite)),
  };
}

}  // namespace

const std::vector<ClipEntry>& Catalogue() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; the language guarantees a single initialisation even with concurrent callers.
  static const std::vector<ClipEntry> catalogue = Build();
  return catalogue;
}

}  // namespace sfxgen
