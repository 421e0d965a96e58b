#pragma once
// A short rumble of the device, where it has something that rumbles (a phone's motor, a game
// controller). Without a device, or while no rumbler is installed (headless runs, tests), a
// rumble does nothing and reports false. The windowed desktop installs SDL's.
#include <functional>

namespace engine {

class Haptics {
 public:
  // Plays the rumble; whether anything rumbled.
  static bool Rumble(int milliseconds);

  // What Rumble uses; returns the previous one. An empty function removes it.
  using Rumbler = std::function<bool(int milliseconds)>;
  static Rumbler SetRumbler(Rumbler rumbler);
};

}  // namespace engine
