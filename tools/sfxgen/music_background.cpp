/*
 * Writes out the background tune as chord, melody and rhythm lines and renders them into two loops
 * of equal length. One loop goes through a circular reverb, the other is added afterwards
 * untouched. The chord chart sets the number of bars for both, so the melody and the drum ranges
 * have to agree with it.
 */
#include <algorithm>

#include "arrangement.h"
#include "instruments.h"
#include "music.h"
#include "reverb.h"

namespace sfxgen {
namespace {

// One entry per bar; the size of this chart sets the loop length, so adding a chord lengthens
// every part.
const ChordChart kChart = {"C", "G", "Am", "F", "C", "G", "F", "G",  // A: the tune
                           "F", "G", "Em", "Am", "Dm", "G", "C", "G"};  // B: the answer, back to C

// One string per bar, in step with the chart above. Each must add up to four beats, rests
// included, as in .5 + .5 + .5 + .5 + 1 + 1.
const std::vector<std::string_view> kMelody = {
    "G4:.5 C5:.5 E5:.5 G5:.5 E5:1 C5:1",      //
    "D5:.5 E5:.5 D5:.5 B4:.5 G4:2",           //
    "A4:.5 C5:.5 E5:.5 A5:.5 G5:1 E5:1",      //
    "F5:1 E5:.5 D5:.5 C5:2",                  //
    "E5:.5 E5:.5 G5:1 C6:1 G5:1",             //
    "B5:.5 A5:.5 G5:.5 D5:.5 G5:2",           //
    "A5:1 G5:.5 F5:.5 E5:1 D5:1",             //
    "D5:.5 E5:.5 F5:.5 D5:.5 B4:1 -:1",       //
    "C5:1 F5:.5 G5:.5 A5:1 C6:1",             //
    "B5:.5 A5:.5 G5:1 D5:2",                  //
    "E5:.5 G5:.5 B5:1 G5:1 E5:1",             //
    "A5:1.5 G5:.5 E5:2",                      //
    "F5:.5 E5:.5 D5:.5 F5:.5 A5:1 F5:1",      //
    "G5:.5 F5:.5 E5:.5 D5:.5 B4:1 D5:1",      //
    "C5:.5 E5:.5 G5:.5 C6:.5 E6:1 C6:1",      //
    "B5:.5 A5:.5 G5:.5 F5:.5 D5:1 -:1",       //
};

LoopMixer EmptyLoop(int rate) { return LoopMixer(rate, 120.0, static_cast<double>(kChart.size()) * kBeatsPerBar); }

// Chords, tune and snare: the parts that sit in the room.
Sound RoomParts(int rate) {
  LoopMixer mix = EmptyLoop(rate);
  const int bars = static_cast<int>(kChart.size());
  Rng rng(0xB6);
  PlayChordHits(mix, kChart, "-:.5 x:.5 -:.5 x:.5 -:.5 x:.5 -:.5 x:.5", 55, Marimba, 0.55, 0.5);
  PlayChordHits(mix, kChart, "x:4", 48, WarmPad, 0.22, 0.95);
  PlayMelody(mix, kMelody, SoftLead, 0.32);
  // The glockenspiel doubles the second half an octave up.
  std::vector<std::string_view> answer(kMelody.size(), "-:4");
  // The first eight bars remain whole-bar rests, so the copied half keeps its place against the
  // chords. The offset 8 relies on the melody having sixteen bars.
  std::copy(kMelody.begin() + 8, kMelody.end(), answer.begin() + 8);
  PlayMelody(mix, answer, Glockenspiel, 0.12, 12);
  const Sound snare = Snare(rate, rng);
  // Stops before the last bar, which the next call fills, so the two patterns never play on top of
  // each other.
  PlayHits(mix, snare, "-:1 x:1 -:1 x:1", 0, bars - 1, 0.22);
  PlayHits(mix, snare, "-:1 x:1 x:.5 x:.25 x:.25 X:.5 X:.5", bars - 1, bars, 0.22);  // fill into the loop start
  return mix.Loop();
}

// Bass, kick and shaker stay dry and tight.
Sound DryParts(int rate) {
  LoopMixer mix = EmptyLoop(rate);
  const int bars = static_cast<int>(kChart.size());
  Rng rng(0xB7);
  // The lambda is needed because PluckBass has a fourth parameter: its default value is not part
  // of the function's type, so it can't be stored directly as a three-argument Instrument.
  PlayDegrees(mix, kChart, "R:1 -:.5 5:.5 R:.5 -:.5 8:.5 5:.5", 33,
              [](int r, double hz, double s) { return PluckBass(r, hz, s); }, 0.5, 0.8);
  PlayHits(mix, Kick(rate, 0.8), "X:1 -:1 x:1 -:.5 x:.5", 0, bars, 0.45);
  PlayHits(mix, HiHat(rate, 0.018, rng), "x:.5 X:.5 x:.5 X:.5 x:.5 X:.5 x:.5 X:.5", 0, bars, 0.1);
  return mix.Loop();
}

}  // namespace

Sound BackgroundMusic(int rate) {
  Sound loop = RoomParts(rate);
  // Has to run before the dry parts are mixed in, or the bass and kick would get the room too. The
  // circular pass lets the tail from the loop's end sound at its start.
  ProcessCircular(loop, [](Sound& s) { AddReverb(s, 0.35, 1.6, 0.8); });
  MixAt(loop, DryParts(rate), 0.0);
  return loop;
}

}  // namespace sfxgen
