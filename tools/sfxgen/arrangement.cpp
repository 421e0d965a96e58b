/*
 * Turns one-bar patterns and note lines into calls on a LoopMixer, with positions counted in
 * beats. A pattern is parsed once and reused for each bar, while the chord is looked up bar by
 * bar, so one rhythm follows the changing harmony. Note times stay relative to their bar, and
 * BarStart supplies the offset that puts the bar in its place.
 */
#include "arrangement.h"

#include <stdexcept>

namespace sfxgen {
namespace {

int DegreeOffset(const Chord& chord, const std::string& degree) {
  if (degree == "R") return 0;
  if (degree == "8") return 12;
  // "3", "5" and "7" become indexes 1, 2 and 3 into the chord's tones. A three-tone chord asked
  // for "7" therefore throws, as does an unknown symbol, which gives -1.
  const int index = degree == "3" ? 1 : degree == "5" ? 2 : degree == "7" ? 3 : -1;
  if (index < 0 || index >= static_cast<int>(chord.tones.size()))
    throw std::invalid_argument("chord has no degree " + degree);
  return chord.tones[static_cast<std::size_t>(index)];
}

double BarStart(int bar) { return bar * kBeatsPerBar; }

}  // namespace

void PlayDegrees(LoopMixer& mix, const ChordChart& chart, std::string_view barPattern, int lowest,
                 const Instrument& instrument, double gain, double legato) {
  const std::vector<Step> steps = ParseSteps(barPattern, kBeatsPerBar);
  for (std::size_t bar = 0; bar < chart.size(); ++bar) {
    const Chord chord = ParseChord(chart[bar]);
    std::vector<Note> notes;
    for (const Step& s : steps) notes.push_back({s.beat, s.beats, RootNote(chord, lowest) + DegreeOffset(chord, s.symbol)});
    mix.Play(notes, instrument, gain, BarStart(static_cast<int>(bar)), legato);
  }
}

void PlayChordHits(LoopMixer& mix, const ChordChart& chart, std::string_view barPattern, int lowest,
                   const Instrument& instrument, double gain, double legato) {
  const std::vector<Step> steps = ParseSteps(barPattern, kBeatsPerBar);
  for (std::size_t bar = 0; bar < chart.size(); ++bar) {
    const std::vector<int> tones = Voicing(ParseChord(chart[bar]), lowest);
    std::vector<Note> notes;
    for (const Step& s : steps)
      for (int midi : tones) notes.push_back({s.beat, s.beats, midi});
    // The gain is shared among the voices, so a fuller chord adds none: 0.6 over three tones is
    // 0.2 each.
    mix.Play(notes, instrument, gain / static_cast<double>(tones.size()), BarStart(static_cast<int>(bar)), legato);
  }
}

void PlayHits(LoopMixer& mix, const Sound& hit, std::string_view barPattern, int firstBar, int endBar, double gain) {
  const std::vector<Step> steps = ParseSteps(barPattern, kBeatsPerBar);
  for (int bar = firstBar; bar < endBar; ++bar)
    for (const Step& s : steps) {
      if (s.symbol != "x" && s.symbol != "X") throw std::invalid_argument("drum patterns use x and X, not " + s.symbol);
      // With a gain of 0.5, "x" plays at 0.3 and "X" at 0.5.
      mix.Add(hit, BarStart(bar) + s.beat, s.symbol == "X" ? gain : 0.6 * gain);
    }
}

void PlayMelody(LoopMixer& mix, const std::vector<std::string_view>& bars, const Instrument& instrument, double gain,
                int transpose, double legato) {
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    std::vector<Note> notes = ParseNotes(bars[bar], kBeatsPerBar);
    for (Note& n : notes) n.midi += transpose;
    mix.Play(notes, instrument, gain, BarStart(static_cast<int>(bar)), legato);
  }
}

}  // namespace sfxgen
