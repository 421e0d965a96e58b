#pragma once
// A mono clip of float samples in [-1, 1] and the plain operations on it.
#include <cstddef>
#include <vector>

#include "curve.h"

namespace sfxgen {

struct Sound {
  int rate = 44100;
  std::vector<float> samples;

  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

Sound Silence(int rate, double seconds);
// Adds `src` into `dst` starting at `atSeconds`, growing `dst` when `src` runs past its end.
void MixAt(Sound& dst, const Sound& src, double atSeconds, double gain = 1.0);
void Scale(Sound& sound, double gain);
// Multiplies every sample by `envelope` evaluated at the sample's time.
void ApplyEnvelope(Sound& sound, const Curve& envelope);
// Soft saturation (tanh) with the given drive, rescaled so that a full-scale input stays full scale.
void Saturate(Sound& sound, double drive);
// Repeats the clip end to end `times` times.
Sound Repeat(const Sound& sound, int times);

}  // namespace sfxgen
