#pragma once
// Level measurement and the finishing steps every clip goes through before it is written.
#include "sound.h"

namespace sfxgen {

double ToDb(double amplitude);
double FromDb(double db);

double Peak(const Sound& sound);
// Loudness of the part of the clip that is actually sounding: the clip is cut into 50 ms windows,
// windows more than `gateDb` below the loudest one are ignored, and the RMS of the rest is
// returned. A short click and a long rumble can then be compared fairly.
double GatedRms(const Sound& sound, double gateDb = 20.0);
// Loudness as the ear hears it: the gated RMS after the broadcast loudness weighting (a +4 dB
// shelf above about 1.7 kHz and a cut below 40 Hz), so a bright chime and a deep boom at the same
// figure sound about equally loud.
double Loudness(const Sound& sound);

// Turns the gain down just around samples louder than `ceiling` (linear) so that none is left
// above it: the gain starts falling a couple of milliseconds before the peak and recovers over
// about 50 ms, so the limiting itself does not click.
void LimitPeaks(Sound& sound, double ceiling);
// Scales the clip so that its Loudness is `targetDb`. A clip whose peaks would then pass
// `ceilingDb` has them limited, by at most `maxLimitDb`; beyond that it is left quieter, as
// squashing a sharp hit further would take its snap away. Returns the gain applied.
double Normalise(Sound& sound, double targetDb, double ceilingDb, double maxLimitDb = 6.0);
// Raised-cosine fade in and fade out, so the clip starts and ends at zero without a click.
void FadeEdges(Sound& sound, double fadeInSeconds, double fadeOutSeconds);
// Every generated part is cut at its length; a 4 ms fade there keeps a part that is still
// sounding from ending in a step, which would click inside whatever it is mixed into.
void EndSmoothly(Sound& sound);
// Drops the tail once the clip has fallen `belowPeakDb` under its peak for good.
void TrimTail(Sound& sound, double belowPeakDb);

}  // namespace sfxgen
