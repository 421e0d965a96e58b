#pragma once
// One thing the null audio backend was asked to do; tests and state dumps read the list.
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

struct AudioEvent {
  enum class Kind { Play, OneShot, Stop, Pause, UnPause, Volume, Pitch };

  Kind kind = Kind::Play;
  AudioSourceId source = 0;
  std::string clip;   // Play and OneShot
  float value = 0;    // the volume played at (Play, OneShot, Volume) or the new pitch (Pitch)
  bool loop = false;  // Play

  // "play Throw volume 0.8 loop", "one-shot Coin volume 1", "pitch 0", "stop"…
  std::string ToString() const;
  friend bool operator==(const AudioEvent&, const AudioEvent&) = default;
};

}  // namespace engine
