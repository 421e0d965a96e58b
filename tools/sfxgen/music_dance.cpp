#include <algorithm>
#include <cmath>

#include "arrangement.h"
#include "instruments.h"
#include "music.h"
#include "reverb.h"

namespace sfxgen {
namespace {

constexpr double kBpm = 128.0;

const ChordChart kChart = {"Am", "F", "C", "G", "Am", "F", "C", "E"};

// The hook: four bars of running eighths, then four bars of syncopated answer.
const std::vector<std::string_view> kHook = {
    "A4:.5 C5:.5 E5:.5 A5:.5 G5:.5 E5:.5 C5:.5 E5:.5",  //
    "F5:.5 A5:.5 C6:.5 A5:.5 G5:.5 F5:.5 E5:.5 C5:.5",  //
    "E5:.5 G5:.5 C6:.5 G5:.5 E5:.5 G5:.5 D5:.5 E5:.5",  //
    "D5:.5 G5:.5 B5:.5 D6:.5 B5:1 -:1",                 //
    "A5:.75 A5:.75 G5:.5 E5:1 C5:1",                    //
    "F5:.75 F5:.75 E5:.5 C5:1 A4:1",                    //
    "G5:.75 G5:.75 E5:.5 G5:.5 A5:.5 G5:1",             //
    "G#5:1 B5:1 E5:.5 G#5:.5 B5:1",                     //
};

LoopMixer EmptyLoop(int rate) { return LoopMixer(rate, kBpm, static_cast<double>(kChart.size()) * kBeatsPerBar); }

Sound Synths(int rate) {
  LoopMixer mix = EmptyLoop(rate);
  PlayChordHits(mix, kChart, "x:.75 x:.75 x:.5 -:2", 57, SawStab, 0.5, 0.5);
  PlayMelody(mix, kHook, SynthPluck, 0.3, 0, 0.7);
  return mix.Loop();
}

Sound Groove(int rate) {
  LoopMixer mix = EmptyLoop(rate);
  const int bars = static_cast<int>(kChart.size());
  Rng rng(0xDA);
  PlayDegrees(mix, kChart, "-:.5 R:.5 -:.5 R:.5 -:.5 R:.5 -:.5 8:.5", 33,
              [](int r, double hz, double s) { return PluckBass(r, hz, s, 1.8); }, 0.55, 0.8);
  PlayHits(mix, Kick(rate), "X:1 X:1 X:1 X:1", 0, bars, 0.6);
  PlayHits(mix, Clap(rate, rng), "-:1 X:1 -:1 X:1", 0, bars, 0.35);
  PlayHits(mix, HiHat(rate, 0.07, rng), "-:.5 X:.5 -:.5 X:.5 -:.5 X:.5 -:.5 X:.5", 0, bars, 0.16);
  PlayHits(mix, HiHat(rate, 0.012, rng), "x:.25 x:.25 X:.25 x:.25 x:.25 x:.25 X:.25 x:.25 x:.25 x:.25 X:.25 x:.25 x:.25 x:.25 X:.25 x:.25",
           0, bars, 0.07);
  return mix.Loop();
}

// The synths duck under each kick, the pumping feel of dance music. The dip eases in over a few
// milliseconds (a gain step would click) and repeats every beat, so it joins at the loop seam too.
void DuckOnBeats(Sound& sound) {
  const double beat = 60.0 / kBpm;
  ApplyEnvelope(sound, [beat](double t) {
    const double since = std::fmod(t, beat);
    return 1.0 - 0.45 * std::min(1.0, since / 0.006) * std::exp(-since / 0.09);
  });
}

}  // namespace

Sound DanceMusic(int rate) {
  Sound loop = Synths(rate);
  ProcessCircular(loop, [](Sound& s) { AddReverb(s, 0.25, 1.3, 0.75); });
  DuckOnBeats(loop);
  MixAt(loop, Groove(rate), 0.0);
  return loop;
}

}  // namespace sfxgen
