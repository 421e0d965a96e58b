#pragma once
// The desktop program's frame loop. Windowed: opens a resizable window (540 × 960 by default,
// high-DPI aware; refused when SDL has only a driver without a screen that nobody asked for),
// pumps SDL events into Input, runs World::Frame with real time, draws and shows the frame,
// capped at the game's target frame rate (Application::targetFrameRate, 60);
// F11 toggles fullscreen, F12 saves a screenshot. Headless: runs a fixed number of frames of
// 1/60 s on the null render device and draws none of them; with a screenshot, the last frame
// alone is drawn by the software renderer into an offscreen surface and saved as a PNG — no
// display and no sound card needed.
//
//   engine::DesktopOptions options;             // from the command line
//   engine::DesktopHooks hooks;
//   hooks.buildScene = [](engine::World& w) { /* load the scene */ };
//   return engine::DesktopApp(options).Run(hooks);
//
// The app owns the world it runs, so the world is gone before the renderer and SDL shut down.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

class World;
class RenderDevice;
class RenderSystem;

struct DesktopOptions {
  bool headless = false;
  // Frames to run: headless, how many to render (at least one); windowed, 0 runs until quit.
  int frames = 0;
  // Saved after the last frame when set (headless, or windowed with `frames`).
  std::string screenshot;
  glm::ivec2 windowSize{540, 960};
  glm::ivec2 headlessSize{1080, 1920};
  std::string title = "Parabola";
  // Where sprites and fonts are read from (sprites/, fonts/); empty: the game's content folder.
  std::filesystem::path contentDir;
  // Where F12 screenshots go.
  std::filesystem::path screenshotDir = ".";
};

struct DesktopHooks {
  // Once, after the world and its render system exist and before the first frame.
  std::function<void(World&)> buildScene;
  // Before every frame, after the window's events are in Input (replays push theirs here);
  // `frame` counts from 0.
  std::function<void(World&, int frame)> beforeFrame;
  // Once, after the last frame (state dumps), while the world still exists.
  std::function<void(World&)> afterRun;
};

class DesktopApp {
 public:
  explicit DesktopApp(DesktopOptions options);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Makes the world and its render system, then runs frames. Returns the process exit code:
  // 0, or 1 when no window or renderer could be made or the screenshot could not be written
  // (each with a message saying why).
  int Run(const DesktopHooks& hooks);

 private:
  int RunHeadless(const DesktopHooks& hooks);
  int RunWindowed(const DesktopHooks& hooks);
  // Null (with a message) when the offscreen renderer cannot be made.
  std::unique_ptr<RenderDevice> MakeHeadlessDevice() const;
  std::filesystem::path contentDir() const;
  // The UI event system and the render system every run has.
  RenderSystem* AddFrontendSystems(World& world, RenderDevice& device) const;

  DesktopOptions options_;
};

}  // namespace engine
