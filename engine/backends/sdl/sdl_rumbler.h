#pragma once
// Rumbles through SDL: the first game controller that can rumble, else the first haptic device
// that supports a rumble. The subsystems are started at the first rumble, so a machine without
// either costs nothing until then; each device missing is reported once.
#include <memory>

namespace engine {

class SdlRumbler {
 public:
  SdlRumbler();
  ~SdlRumbler();
  SdlRumbler(const SdlRumbler&) = delete;
  SdlRumbler& operator=(const SdlRumbler&) = delete;

  bool Rumble(int milliseconds);

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

}  // namespace engine
