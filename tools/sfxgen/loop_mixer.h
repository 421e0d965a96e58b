#pragma once
// A music loop being put together: clips are placed on a beat grid, and whatever rings past the
// end of the loop carries on from its start, so the loop joins itself without a gap or a click.
#include <functional>
#include <vector>

#include "note_line.h"
#include "sound.h"

namespace sfxgen {

// Renders one note: (sample rate, frequency in Hz, held seconds) -> clip including its release.
using Instrument = std::function<Sound(int rate, double hz, double seconds)>;

class LoopMixer {
 public:
  LoopMixer(int rate, double bpm, double beats);

  int Rate() const { return loop_.rate; }
  double SecondsPerBeat() const { return 60.0 / bpm_; }

  // Adds `sound` from `beat` on, wrapping around the loop's end.
  void Add(const Sound& sound, double beat, double gain = 1.0);
  // Plays every note on `instrument`, the line starting at `offsetBeats`. Notes are held for
  // `legato` times their written length.
  void Play(const std::vector<Note>& notes, const Instrument& instrument, double gain, double offsetBeats = 0.0,
            double legato = 0.9);
  const Sound& Loop() const { return loop_; }

 private:
  Sound loop_;
  double bpm_;
  double beats_;
};

}  // namespace sfxgen
