/*
 * Parses text into timed steps, notes and chords, and turns pitches into MIDI numbers and
 * frequencies. ParseSteps does the timing for every kind of line, and ParseNotes then reads its
 * symbols as pitches. Note names and chord names share ReadLetter, which leaves the octave or
 * chord quality to its caller. Malformed text throws, so a typing slip stops the render instead of
 * shifting the music.
 */
#include "note_line.h"

#include <cmath>
#include <utility>
#include <stdexcept>
#include <string>

namespace sfxgen {
namespace {

int PitchClass(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: throw std::invalid_argument(std::string("not a note letter: ") + letter);
  }
}

// Reads the letter and an optional accidental: the semitone above the octave's C (from -1 for
// "Cb" to 12 for "B#") and how many characters it used.
std::pair<int, std::size_t> ReadLetter(std::string_view s) {
  if (s.empty()) throw std::invalid_argument("empty note name");
  // Only a lower-case b in second place is a flat, so "Bb" is B lowered by one: 11 - 1 = 10.
  if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) return {PitchClass(s[0]) + (s[1] == '#' ? 1 : -1), 2};
  return {PitchClass(s[0]), 1};
}

// C++ remainders keep the sign, hence the added 12 and second remainder. For C above 55, -55 % 12
// is -7, which becomes 5 and gives 60. A pitch class equal to that of the lowest note returns the
// lowest note itself.
int PlaceAbove(int pitchClass, int lowest) { return lowest + ((pitchClass - lowest) % 12 + 12) % 12; }

}  // namespace

// Twelve semitones double the frequency, counted from A4 at 69: note 81 gives 880 Hz. Fractions of
// a semitone work too.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int ParsePitch(std::string_view name) {
  const auto [semitone, used] = ReadLetter(name);
  const std::string_view octave = name.substr(used);
  // Exactly one digit is allowed, so "C10" and a name without an octave are both refused.
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9')
    throw std::invalid_argument("bad octave in note " + std::string(name));
  // MIDI note 0 is the C of octave -1, hence the + 1. "C4" is 12 * 5 + 0 = 60, and "Cb4" crosses
  // down to 59.
  return 12 * (octave[0] - '0' + 1) + semitone;
}

std::vector<Step> ParseSteps(std::string_view line, double expectBeats) {
  std::vector<Step> steps;
  double beat = 0.0;
  auto isGap = [](char c) { return c == ' ' || c == '|' || c == '\n'; };
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && isGap(line[pos])) ++pos;
    // Spaces after the last token end up here with nothing left to read.
    if (pos >= line.size()) break;
    std::size_t end = pos;
    while (end < line.size() && !isGap(line[end])) ++end;
    const std::string token(line.substr(pos, end - pos));
    pos = end;
    const std::size_t colon = token.find(':');
    if (colon == std::string::npos || colon == 0) throw std::invalid_argument("step without symbol or length: " + token);
    const std::string lengthText = token.substr(colon + 1);
    std::size_t parsed = 0;
    double length = 0.0;
    try {
      length = std::stod(lengthText, &parsed);
    } catch (const std::exception&) {
      parsed = 0;
    }
    // stod stops quietly at the first character it can't use, so "1.5.5" reads 3 of 5 characters
    // and is caught by the size test. The negated comparison also turns away NaN.
    if (parsed == 0 || parsed != lengthText.size() || !(length > 0.0)) throw std::invalid_argument("bad step length: " + token);
    const std::string symbol = token.substr(0, colon);
    if (symbol != "-") steps.push_back({beat, length, symbol});
    // Rests move the beat on as well, so the steps after them keep their place.
    beat += length;
  }
  // The small tolerance absorbs rounding when fractional lengths are added up.
  if (expectBeats > 0.0 && std::abs(beat - expectBeats) > 1e-9)
    throw std::invalid_argument("line lasts " + std::to_string(beat) + " beats, expected " + std::to_string(expectBeats));
  return steps;
}

std::vector<Note> ParseNotes(std::string_view line, double expectBeats) {
  std::vector<Note> notes;
  for (const Step& step : ParseSteps(line, expectBeats)) notes.push_back({step.beat, step.beats, ParsePitch(step.symbol)});
  return notes;
}

Chord ParseChord(std::string_view name) {
  const auto [semitone, used] = ReadLetter(name);
  // Folds the accidentals that leave the octave: "Cb" goes from -1 to 11 and "B#" from 12 to 0.
  const int root = (semitone + 12) % 12;
  const std::string_view quality = name.substr(used);
  if (quality.empty()) return {root, {0, 4, 7}};
  if (quality == "m") return {root, {0, 3, 7}};
  if (quality == "7") return {root, {0, 4, 7, 10}};
  if (quality == "dim") return {root, {0, 3, 6}};
  throw std::invalid_argument("unknown chord " + std::string(name));
}

std::vector<int> Voicing(const Chord& chord, int lowest) {
  std::vector<int> notes;
  // Each tone is placed on its own, so the result may be an inversion and isn't sorted: C above 55
  // gives 60, 64, 55.
  for (int tone : chord.tones) notes.push_back(PlaceAbove((chord.root + tone) % 12, lowest));
  return notes;
}

int RootNote(const Chord& chord, int lowest) { return PlaceAbove(chord.root, lowest); }

}  // namespace sfxgen
