#pragma once
// Every sound effect of the game, one function each. Each takes the sample rate it is rendered
// at; clips with variants take the variant index. All randomness inside is seeded, so a clip is
// the same on every run.
#include "sound.h"

namespace sfxgen {

// Ball and balls.
Sound ThrowWhoosh(int rate);
Sound BallBounce(int rate, int variant);  // 0, 1
Sound BallHit(int rate);
Sound BallClack(int rate);
Sound BalloonSqueak(int rate);
Sound BallBurst(int rate);
Sound SmallBallBurst(int rate);

// Glass.
Sound GlassClink(int rate);
Sound GlassShatter(int rate, int variant);  // 0, 1, 2

// Water.
Sound CupWaterDrop(int rate);
Sound HomeWaterDrop(int rate);
Sound CupSpill(int rate);
Sound WaterFilling(int rate);

// Interface and rewards.
Sound ButtonClick(int rate);
Sound CoinPing(int rate);
Sound StarAppearShing(int rate);
Sound StarCollectChime(int rate);
Sound PraiseWhee(int rate);
Sound ChapterFanfare(int rate);
Sound GameOverTrombone(int rate);

// Props and mechanisms.
Sound BlockKnock(int rate);
Sound SpringBoing(int rate);
Sound TeleportShimmer(int rate);
Sound BigExplosion(int rate);
Sound CupLanding(int rate, int variant);  // 0, 1

// Fireworks.
Sound FireworkRise(int rate);
Sound FireworkBurst(int rate);
Sound FireworkCrackle(int rate);

// Stickman voice.
Sound StickGrunt(int rate, int variant);  // 0 "hmph", 1 "argh", 2 "ugh"
Sound ThiefLaugh(int rate);
Sound UhOh(int rate);
Sound Ouch(int rate);
Sound WolfWhistle(int rate);
Sound GirlGiggle(int rate);
Sound Snore(int rate);
Sound Chewing(int rate, int variant);     // 0, 1, 2
Sound AppleBite(int rate, int variant);   // 0, 1, 2

// Stickman scenes.
Sound FallingSlideWhistle(int rate);
Sound FaceSlap(int rate);
Sound PoliceSiren(int rate);
Sound GrassFootsteps(int rate);
Sound SlipperThrow(int rate);
Sound MosquitoBuzz(int rate);

}  // namespace sfxgen
