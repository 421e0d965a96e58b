/*
 * Checks the music notation from single pitch names up to voiced chords, including the text it
 * must refuse. The expected values pin down MIDI numbering, beat positions and the order of chord
 * tones.
 */
#include "note_line.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sfxgen {
namespace {

TEST(NoteLine, PitchNames) {
  const struct {
    const char* name;
    int midi;
  } cases[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"Cb4", 59}, {"B#3", 60}, {"C0", 12}};
  for (const auto& c : cases) EXPECT_EQ(ParsePitch(c.name), c.midi) << c.name;
  // Covers an unknown letter, a missing octave, a two-digit octave, lower case and an empty name.
  for (const char* bad : {"H4", "C", "C10", "c4", "C#", ""}) EXPECT_THROW(ParsePitch(bad), std::invalid_argument) << bad;
  EXPECT_DOUBLE_EQ(MidiToHz(69), 440.0);
  EXPECT_NEAR(MidiToHz(60), 261.626, 1e-3);
}

TEST(NoteLine, StepsKeepTheirTimesAndLeaveRestsOut) {
  const std::vector<Note> notes = ParseNotes("C5:1 -:.5 E5:.5 | G5:2");
  ASSERT_EQ(notes.size(), 3u);
  // The rest is dropped from the list but still takes half a beat: 1 + 0.5 = 1.5.
  EXPECT_DOUBLE_EQ(notes[1].beat, 1.5);
  EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
  EXPECT_EQ(notes[1].midi, 76);
  EXPECT_DOUBLE_EQ(notes[2].beat, 2.0);
}

TEST(NoteLine, ABarOfTheWrongLengthOrAMalformedStepIsRejected) {
  EXPECT_NO_THROW(ParseSteps("x:1 x:1 x:2", 4.0));
  // "x:0 x:4" and "x:-1 x:5" both total four beats, so only the check for a positive length can
  // reject them.
  for (const char* bad : {"x:1 x:1 x:1", "x:1 x:1 x:1 x:1 x:.5", "x1 x:3", ":4", "x:0 x:4", "x:-1 x:5", "x:1.5.5 x:2"})
    EXPECT_THROW(ParseSteps(bad, 4.0), std::invalid_argument) << bad;
}

TEST(NoteLine, ChordsAreVoicedAboveTheLowestNote) {
  EXPECT_EQ(Voicing(ParseChord("C"), 55), (std::vector<int>{60, 64, 55}));
  EXPECT_EQ(Voicing(ParseChord("Am"), 57), (std::vector<int>{57, 60, 64}));
  EXPECT_EQ(ParseChord("G7").tones, (std::vector<int>{0, 4, 7, 10}));
  // F# is pitch class 6, and the first one at or above 33 is 42.
  EXPECT_EQ(RootNote(ParseChord("F#m"), 33), 42);
  EXPECT_THROW(ParseChord("Csus4"), std::invalid_argument);
}

}  // namespace
}  // namespace sfxgen
