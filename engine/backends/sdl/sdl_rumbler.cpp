/*
 * Picks one rumbling device at the first Rumble call and sends that call and later ones to it.
 * Open searches once and then returns at once, so the pick, or the lack of one, stays for the
 * rumbler's lifetime.
 */
#include "engine/backends/sdl/sdl_rumbler.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

struct SdlRumbler::Devices {
  bool started = false;
  bool reportedNone = false;
  SDL_GameController* controller = nullptr;
  SDL_Haptic* haptic = nullptr;

  void Open() {
    if (started) return;
    started = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
      LogInfo(std::string("no rumble: SDL's controller and haptic subsystems did not start (") + SDL_GetError() + ")");
      return;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i) {
      if (!SDL_IsGameController(i)) continue;
      SDL_GameController* candidate = SDL_GameControllerOpen(i);
      if (candidate && SDL_GameControllerHasRumble(candidate)) controller = candidate;
      else if (candidate) SDL_GameControllerClose(candidate);
    }
    // Skipped when a controller was found, so at most one of the two handles is set.
    // SDL_HapticRumblePlay needs the SDL_HapticRumbleInit done here.
    for (int i = 0; i < SDL_NumHaptics() && !controller && !haptic; ++i) {
      SDL_Haptic* candidate = SDL_HapticOpen(i);
      if (candidate && SDL_HapticRumbleSupported(candidate) == SDL_TRUE && SDL_HapticRumbleInit(candidate) == 0)
        haptic = candidate;
      else if (candidate) SDL_HapticClose(candidate);
    }
  }

  ~Devices() {
    // Handles are closed before the subsystems they belong to are quit.
    if (controller) SDL_GameControllerClose(controller);
    if (haptic) SDL_HapticClose(haptic);
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
  }
};

SdlRumbler::SdlRumbler() : devices_(std::make_unique<Devices>()) {}
// Defined here because unique_ptr needs the complete Devices type to delete it.
SdlRumbler::~SdlRumbler() = default;

bool SdlRumbler::Rumble(int milliseconds) {
  devices_->Open();
  const auto duration = static_cast<Uint32>(milliseconds);
  // 0x7FFF out of 0xFFFF is about half strength on both motors, in line with the 0.5 given to a
  // haptic device.
  if (devices_->controller) return SDL_GameControllerRumble(devices_->controller, 0x7FFF, 0x7FFF, duration) == 0;
  if (devices_->haptic) return SDL_HapticRumblePlay(devices_->haptic, 0.5f, duration) == 0;
  if (!devices_->reportedNone) {
    devices_->reportedNone = true;
    LogInfo("no rumble: this machine has no game controller or haptic device that rumbles");
  }
  return false;
}

}  // namespace engine
