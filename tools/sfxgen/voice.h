#pragma once
// A tiny cartoon voice: a buzzing glottal source (band-limited saw with jitter) and breath noise
// through three formant resonators. Syllables glide in pitch and vowel, which is what makes
// "ha", "oh", "ow" and grunts recognisable.
#include "rng.h"
#include "sound.h"

namespace sfxgen {

struct Vowel {
  double f1, f2, f3;
};

namespace vowel {
inline constexpr Vowel kA{800, 1200, 2500};   // "ah"
inline constexpr Vowel kAe{660, 1720, 2410};  // "a" in cat
inline constexpr Vowel kE{530, 1850, 2500};   // "eh"
inline constexpr Vowel kI{300, 2300, 3000};   // "ee"
inline constexpr Vowel kO{500, 850, 2450};    // "oh"
inline constexpr Vowel kU{330, 900, 2300};    // "oo"
inline constexpr Vowel kUh{640, 1190, 2400};  // "uh"
inline constexpr Vowel kM{260, 1000, 2200};   // closed lips, hummed "mm"
}  // namespace vowel

struct Syllable {
  double seconds = 0.3;         // voiced part
  double pitchFrom = 150;       // Hz, glides exponentially to pitchTo
  double pitchTo = 150;
  Vowel vowelFrom = vowel::kA;  // glides to vowelTo
  Vowel vowelTo = vowel::kA;
  double breathOnset = 0.0;     // seconds of "h" before the voicing starts
  double breathiness = 0.04;    // noise mixed into the voicing
  double vibrato = 0.0;         // depth as a fraction of the pitch
  double growl = 0.0;           // 0..1 roughness for strained or angry sounds
  double formantScale = 1.0;    // above 1 for smaller (child, girl) voices
};

Sound Speak(int rate, const Syllable& syllable, Rng& rng);

}  // namespace sfxgen
