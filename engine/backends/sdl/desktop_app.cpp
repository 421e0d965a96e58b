#include "engine/backends/sdl/desktop_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <ctime>
#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/backends/null/null_render_device.h"
#include "engine/backends/sdl/sdl_audio_backend.h"
#include "engine/backends/sdl/sdl_event_translator.h"
#include "engine/backends/sdl/sdl_render_device.h"
#include "engine/backends/sdl/sdl_rumbler.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/content_dir.h"
#include "engine/platform/haptics.h"
#include "engine/platform/user_data_dir.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Shuts SDL down when the run ends, after everything made with it is gone.
struct SdlSession {
  explicit SdlSession(Uint32 flags) : ok(SDL_Init(flags) == 0) {}
  ~SdlSession() {
    IMG_Quit();
    SDL_Quit();
  }
  bool ok;
};

// Focus changes reach the world's behaviours in event order, while Input drains its queue.
class FocusForwarder {
 public:
  explicit FocusForwarder(World& world)
      : id_(Input::AddFocusListener([&world](bool focused) { world.SetApplicationFocus(focused); })) {}
  ~FocusForwarder() { Input::RemoveFocusListener(id_); }
  FocusForwarder(const FocusForwarder&) = delete;
  FocusForwarder& operator=(const FocusForwarder&) = delete;

 private:
  int id_;
};

std::filesystem::path SpriteCacheDir() { return UserCacheDir() / "sprites"; }

std::string TimestampedScreenshotName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[64];
  std::strftime(name, sizeof name, "parabola-%Y%m%d-%H%M%S.png", &local);
  return name;
}

void RunFrame(World& world, const DesktopHooks& hooks, int frame, float seconds) {
  if (hooks.beforeFrame) hooks.beforeFrame(world, frame);
  Input::BeginFrame();
  world.Frame(seconds);
}

// SDL falls back to a video driver without a screen when it finds no display; a window there is
// invisible, so the player would wait for nothing. Asked for by name (SDL_VIDEODRIVER, tests), it
// is what the caller wants.
bool HasNoRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !asked || name != asked;
}

// Keeps the display awake while the game asks for it.
void ApplyScreenSleep(bool& neverSleeps) {
  if (neverSleeps == Application::screenNeverSleeps()) return;
  neverSleeps = Application::screenNeverSleeps();
  if (neverSleeps) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

int SaveFinalScreenshot(World& world, const std::string& path) {
  if (path.empty()) return 0;
  return world.GetSystem<RenderSystem>()->SaveScreenshot(path) ? 0 : 1;
}

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() = default;

RenderSystem* DesktopApp::AddFrontendSystems(World& world, RenderDevice& device) const {
  world.AddSystem<EventSystem>(world);
  world.AddSystem<AnimationSystem>(contentDir());
  return world.AddSystem<RenderSystem>(world, device, contentDir());
}

std::filesystem::path DesktopApp::contentDir() const {
  return options_.contentDir.empty() ? ContentDir() : options_.contentDir;
}

int DesktopApp::Run(const DesktopHooks& hooks) { return options_.headless ? RunHeadless(hooks) : RunWindowed(hooks); }

int DesktopApp::RunHeadless(const DesktopHooks& hooks) {
  SdlSession sdl(0);
  std::unique_ptr<RenderDevice> device = MakeHeadlessDevice();
  if (!device) return 1;
  World world;
  RenderSystem* render = AddFrontendSystems(world, *device);
  // Headless runs stay silent and repeatable: the null backend only records what would play.
  world.AddSystem<AudioSystem>(std::make_shared<NullAudioBackend>(), contentDir() / "sounds");
  FocusForwarder focus(world);
  if (hooks.buildScene) hooks.buildScene(world);
  // Only the captured frame is drawn: nobody sees the others.
  const bool capture = !options_.screenshot.empty();
  const int frames = std::max(options_.frames, 1);
  int frame = 0;
  for (; frame < frames && !Application::IsQuitRequested(); ++frame) {
    render->SetDrawing(capture && frame + 1 == frames);
    RunFrame(world, hooks, frame, static_cast<float>(kFrameSeconds));
  }
  if (capture && frame < frames) {
    // The game quit before the frame to capture: the picture is the world as it was left.
    render->SetDrawing(true);
    render->Render();
  }
  const int status = SaveFinalScreenshot(world, options_.screenshot);
  if (hooks.afterRun) hooks.afterRun(world);
  return status;
}

std::unique_ptr<RenderDevice> DesktopApp::MakeHeadlessDevice() const {
  // Without a screenshot nothing is ever drawn, so no renderer is made and no sprite is
  // rasterised.
  if (options_.screenshot.empty()) return std::make_unique<NullRenderDevice>(options_.headlessSize);
  std::string error;
  auto device = SdlRenderDevice::Offscreen(options_.headlessSize.x, options_.headlessSize.y, error);
  if (!device) LogError("cannot make the offscreen software renderer: " + error);
  if (device) device->UseRasterCache(SpriteCacheDir());
  return device;
}

int DesktopApp::RunWindowed(const DesktopHooks& hooks) {
  SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!sdl.ok) {
    LogError(std::string("no display available (") + SDL_GetError() +
             "); run with --headless to render without a window");
    return 1;
  }
  if (HasNoRealDisplay()) {
    LogError(std::string("no display: SDL started its ") + SDL_GetCurrentVideoDriver() +
             " video driver, which shows nothing; run with --headless to play without a window");
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options_.windowSize.x, options_.windowSize.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    LogError(std::string("cannot open a window (") + SDL_GetError() + "); run with --headless to render without a window");
    return 1;
  }
  std::string error;
  auto device = SdlRenderDevice::ForWindow(window, error);
  if (!device) {
    LogError("cannot make a renderer for the window: " + error);
    SDL_DestroyWindow(window);
    return 1;
  }
  device->UseRasterCache(SpriteCacheDir());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(SDL_GetRenderer(window), &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  LogInfo(std::string("rendering with SDL's ") + device->rendererName() + " renderer" + (vsync ? ", vsync on" : ""));

  int status = 0;
  {
    World world;
    auto* render = AddFrontendSystems(world, *device);
    world.AddSystem<AudioSystem>(SdlAudioBackend::OpenOrSilent(), contentDir() / "sounds");
    FocusForwarder focus(world);
    // Only the windowed game rumbles: a headless run has nobody holding the controller.
    SdlRumbler rumbler;
    Haptics::Rumbler previousRumbler = Haptics::SetRumbler([&rumbler](int ms) { return rumbler.Rumble(ms); });
    if (hooks.buildScene) hooks.buildScene(world);

    SdlEventTranslator translator;
    auto syncSize = [&] {
      int pw = 0, ph = 0, ww = 0, wh = 0;
      SDL_GetWindowSize(window, &ww, &wh);
      SDL_GetRendererOutputSize(SDL_GetRenderer(window), &pw, &ph);
      translator.SetWindowSize({ww, wh}, {pw, ph});
    };
    syncSize();
    bool neverSleeps = !Application::screenNeverSleeps();
    Uint64 last = SDL_GetPerformanceCounter();
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    for (int frame = 0; running; ++frame) {
      bool screenshot = false;
      ApplyScreenSleep(neverSleeps);
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) running = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncSize();
        if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F11) {
          const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F12) screenshot = true;
        for (const InputEvent& e : translator.Translate(event)) Input::Push(e);
      }
      const Uint64 now = SDL_GetPerformanceCounter();
      const double elapsed = static_cast<double>(now - last) * tick;
      last = now;
      RunFrame(world, hooks, frame, static_cast<float>(elapsed));
      if (screenshot) render->SaveScreenshot((options_.screenshotDir / TimestampedScreenshotName()).string());
      const bool lastFrame = options_.frames > 0 && frame + 1 >= options_.frames;
      if (lastFrame) status = SaveFinalScreenshot(world, options_.screenshot);
      device->Present();
      if (lastFrame || Application::IsQuitRequested()) break;  // no pacing wait after the last frame
      // A display that claims vsync may not wait (a virtual one), so the frame rate is capped
      // either way; with a real vsync the present has already taken the frame's time.
      if (Application::targetFrameRate() > 0) {
        const double frameSeconds = 1.0 / Application::targetFrameRate();
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) * tick;
        if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
      }
    }
    if (hooks.afterRun) hooks.afterRun(world);
    Haptics::SetRumbler(std::move(previousRumbler));
  }
  device.reset();
  SDL_DestroyWindow(window);
  return status;
}

}  // namespace engine
