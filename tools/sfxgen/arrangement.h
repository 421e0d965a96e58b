#pragma once
// Writing parts over a chord chart: one chord per bar, and a one-bar rhythm pattern that repeats.
#include <string>
#include <string_view>
#include <vector>

#include "loop_mixer.h"

namespace sfxgen {

using ChordChart = std::vector<std::string>;  // one chord name per bar, e.g. {"C", "G", "Am", "F"}

inline constexpr double kBeatsPerBar = 4.0;

// Plays chord degrees over the chart: "R" root, "3" third, "5" fifth, "7" seventh, "8" octave;
// e.g. "R:1 -:.5 5:.5 R:1 8:1". Notes sit at or above `lowest`.
void PlayDegrees(LoopMixer& mix, const ChordChart& chart, std::string_view barPattern, int lowest,
                 const Instrument& instrument, double gain, double legato = 0.9);
// Plays the whole chord of each bar on every "x" of the pattern.
void PlayChordHits(LoopMixer& mix, const ChordChart& chart, std::string_view barPattern, int lowest,
                   const Instrument& instrument, double gain, double legato = 0.9);
// Places `hit` on every "x" (soft) and "X" (accented) of the pattern, in each bar of [firstBar, endBar).
void PlayHits(LoopMixer& mix, const Sound& hit, std::string_view barPattern, int firstBar, int endBar, double gain);
// Plays a melody written as one note line per bar (each line must last exactly one bar).
void PlayMelody(LoopMixer& mix, const std::vector<std::string_view>& bars, const Instrument& instrument, double gain,
                int transpose = 0, double legato = 0.9);

}  // namespace sfxgen
