#include <algorithm>
#include <cmath>

#include "blocks.h"
#include "clips.h"
#include "filter.h"
#include "noise.h"
#include "note_line.h"
#include "oscillator.h"
#include "reverb.h"

namespace sfxgen {
namespace {

// A brass note: the tone brightens as it swells ("bwaa"). `wah` > 0 closes the bell at the end of
// the note, the muted trombone's "wah".
Sound Brass(int rate, double hz, double seconds, double vibrato, double wah) {
  const double len = seconds + 0.1;
  const Curve amp = Product(Gate(0.03, seconds, 0.1), [](double t) { return 0.8 + 0.2 * std::exp(-t / 0.08); });
  const Curve pitch = Vibrato(Constant(hz), 5.5, vibrato, 0.2);
  Sound out = Oscillate(rate, len, Wave::Saw, pitch, amp);
  const Curve opening = [=](double t) {
    const double close = wah > 0.0 ? std::max(0.0, 1.0 - wah * t / seconds) : 1.0;
    return hz * (1.5 + 5.0 * amp(t) * close);
  };
  Lowpass(out, opening, 1.2);
  return out;
}

// Plays a note line on Brass at `bpm`.
Sound BrassLine(int rate, std::string_view line, double bpm, double vibrato, double wah) {
  const double beat = 60.0 / bpm;
  Sound out;
  out.rate = rate;
  for (const Note& n : ParseNotes(line)) MixAt(out, Brass(rate, MidiToHz(n.midi), 0.92 * n.beats * beat, vibrato, wah), n.beat * beat);
  return out;
}

Sound Cymbal(int rate, double seconds, Rng& rng) {
  return ShapedNoise(rate, seconds, Biquad::Type::Highpass, Constant(5000.0), 0.7, Decay(0.002, seconds / 4.0), rng);
}

}  // namespace

Sound ChapterFanfare(int rate) {
  Rng rng(501);
  // "Ta-ta-ta taa, ta taaaa" on two trumpets a third apart, over a low C.
  Sound out = BrassLine(rate, "G4:.5 C5:.5 E5:.5 G5:1 E5:.5 G5:4", 200.0, 0.012, 0.0);
  MixAt(out, BrassLine(rate, "-:.5 -:.5 C5:.5 E5:1 C5:.5 E5:4", 200.0, 0.012, 0.0), 0.0, 0.6);
  MixAt(out, BrassLine(rate, "-:3 C4:4", 200.0, 0.0, 0.0), 0.0, 0.5);
  MixAt(out, Thump(rate, 120.0, 90.0, 0.2), 0.0, 0.7);
  MixAt(out, Thump(rate, 120.0, 90.0, 0.3), 0.9, 0.9);
  MixAt(out, Cymbal(rate, 1.6, rng), 0.9, 0.25);
  AddReverb(out, 0.25, 1.5);
  return out;
}

Sound GameOverTrombone(int rate) {
  // "Wah, wah, wah, waaaah": four falling semitones, the last one long and wobbling.
  Sound out = BrassLine(rate, "G3:1 F#3:1 F3:1", 100.0, 0.0, 0.8);
  MixAt(out, Brass(rate, MidiToHz(52), 1.2, 0.03, 0.6), 1.8, 1.0);
  AddReverb(out, 0.2, 1.2);
  return out;
}

}  // namespace sfxgen
