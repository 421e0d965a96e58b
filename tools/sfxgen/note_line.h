#pragma once
// A compact way to write music in code: "C5:1 E5:.5 -:.5" is C5 for one beat, E5 for half a beat,
// then half a beat of rest. Chord names ("C", "Am", "G7", "F#m") give voiced triads.
#include <string>
#include <string_view>
#include <vector>

namespace sfxgen {

struct Note {
  double beat;   // start, in beats from the start of the line
  double beats;  // length
  int midi;      // MIDI note number (60 = middle C)
};

// One timed symbol of a line: a note name, a chord degree, "x" for a drum hit.
struct Step {
  double beat;
  double beats;
  std::string symbol;
};

double MidiToHz(double midi);
// Splits "sym:len sym:len ..." into steps ("|" and newlines separate like spaces, "-" is a rest
// and is left out). Throws std::invalid_argument when a token is malformed, or when
// `expectBeats` is positive and the line does not last exactly that long (a bar written one beat
// short would otherwise shift everything after it).
std::vector<Step> ParseSteps(std::string_view line, double expectBeats = 0.0);
// "C4" -> 60, "F#5" -> 78, "Bb3" -> 58. Throws std::invalid_argument on anything else.
int ParsePitch(std::string_view name);
// ParseSteps whose symbols are note names.
std::vector<Note> ParseNotes(std::string_view line, double expectBeats = 0.0);

struct Chord {
  int root;                // MIDI pitch class 0..11
  std::vector<int> tones;  // semitones above the root
};
// "C", "Am", "G7", "Bdim", "F#m". Throws std::invalid_argument on anything else.
Chord ParseChord(std::string_view name);
// The chord's tones as MIDI notes, each placed in the octave at or just above `lowest`.
std::vector<int> Voicing(const Chord& chord, int lowest);
// The chord root in the octave at or just above `lowest`.
int RootNote(const Chord& chord, int lowest);

}  // namespace sfxgen
