/*
 * Mixes clips into a loop buffer of fixed length, folding whatever runs past the end back onto the
 * start.
 */
#include "loop_mixer.h"

#include <cmath>

namespace sfxgen {

LoopMixer::LoopMixer(int rate, double bpm, double beats)
    : loop_(Silence(rate, beats * 60.0 / bpm)), bpm_(bpm), beats_(beats) {}

void LoopMixer::Add(const Sound& sound, double beat, double gain) {
  const std::size_t n = loop_.samples.size();
  // Beat 17 of a 16-beat loop lands on beat 1. Beats must not be negative, because fmod keeps the
  // sign and the index is unsigned. If rounding gives exactly n, the modulo below brings it back
  // to 0.
  const auto start = static_cast<std::size_t>(std::llround(std::fmod(beat, beats_) * SecondsPerBeat() * loop_.rate));
  for (std::size_t i = 0; i < sound.samples.size(); ++i)
    loop_.samples[(start + i) % n] += static_cast<float>(gain * sound.samples[i]);
}

void LoopMixer::Play(const std::vector<Note>& notes, const Instrument& instrument, double gain, double offsetBeats,
                     double legato) {
  for (const Note& note : notes)
    Add(instrument(loop_.rate, MidiToHz(note.midi), note.beats * legato * SecondsPerBeat()), offsetBeats + note.beat, gain);
}

}  // namespace sfxgen
