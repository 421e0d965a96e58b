/*
 * Runs the whole desktop app and judges it by its exit status, its log messages, its draw counts
 * and the pixels of the PNG it leaves behind. Each test adjusts the options prepared by the
 * fixture, fills in the hooks it needs and calls Run, which returns when the run is over, so hooks
 * can capture test locals by reference. Input, the log sink, SDL hints and the quit request are
 * reached through static or global calls, not through the app object, so tests that change them in
 * this process mostly put them back afterwards.
 */
#include "engine/backends/sdl/desktop_app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Plain ints rather than bytes, so that -1 can mark a picture that could not be read without
// clashing with a colour from 0 to 255.
struct Pixel {
  int r, g, b;
};

// The coordinates must lie inside the picture, as they are not checked. A failed load is recorded
// with EXPECT, since ASSERT cannot be used in a function that returns a value.
Pixel ReadPixel(const std::string& png, int x, int y) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  EXPECT_NE(loaded, nullptr) << IMG_GetError();
  if (!loaded) return {-1, -1, -1};
  // RGBA32 puts the bytes in the order r, g, b, a on every machine, which is what the four-byte
  // step and p[0] to p[2] below rely on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // Rows are pitch bytes apart, which may be more than four times the width.
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  Pixel out{p[0], p[1], p[2]};
  SDL_FreeSurface(s);
  return out;
}

// The one string serves as both the object's name and its sprite, so a test can find the object
// again with GameObject::Find("red").
void AddSprite(const std::string& sprite, glm::vec3 at) {
  GameObject* go = GameObject::Create(sprite);
  go->transform()->SetPosition(at);
  go->AddComponent<SpriteRenderer>()->sprite = sprite;
}

class DesktopRun : public ::testing::Test {
 protected:
  DesktopRun() {
    options.headless = true;
    options.frames = 2;
    options.headlessSize = {540, 960};
    options.contentDir = PARABOLA_TEST_DATA_DIR;
    // dir already has its value here, because default member initializers run before the
    // constructor body.
    options.screenshot = (dir / "shot.png").string();
    std::filesystem::create_directories(dir);
  }
  ~DesktopRun() override { std::filesystem::remove_all(dir); }

  // One folder per test: ctest runs the tests of this program side by side.
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                              (std::string("parabola_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  DesktopOptions options;
};

TEST_F(DesktopRun, RendersSpritesAndStandInsToThePng) {
  int frames = 0;
  DesktopHooks hooks;
  hooks.buildScene = [](World&) {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::FromBytes(0, 0, 255);
    AddSprite("red", {0, 0, 0});       // 2 × 1 units: 100 × 50 pixels at this size
    AddSprite("broken", {0, -5, 0});   // one unit magenta box
  };
  // Counting here shows that the hook runs once for each of the two frames asked for by the
  // fixture.
  hooks.beforeFrame = [&frames](World&, int) { ++frames; };
  ASSERT_EQ(DesktopApp(options).Run(hooks), 0);
  EXPECT_EQ(frames, 2);
  const std::string shot = options.screenshot;
  // The camera looks at the origin, which lands in the middle of the 540 × 960 picture, at (270,
  // 480). The red sprite covers roughly x 220 to 320 and y 455 to 505 around it.
  const Pixel centre = ReadPixel(shot, 270, 480);
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.b, 50);
  const Pixel sky = ReadPixel(shot, 10, 10);
  EXPECT_GT(sky.b, 200);
  EXPECT_LT(sky.r, 50);
  const Pixel standIn = ReadPixel(shot, 270, 480 + 5 * 50);  // 5 units below, 50 pixels a unit
  EXPECT_GT(standIn.r, 200);
  EXPECT_GT(standIn.b, 200);
  EXPECT_LT(standIn.g, 50);
}

// Draw calls of each frame, read just before the next one and once after the run.
struct DrawCounts {
  // Entry n belongs to frame n: beforeFrame at frame 1 stores the count of frame 0, and afterRun
  // adds that of the last frame. A run of four frames therefore gives four entries.
  std::vector<int> perFrame;
  // Both hooks keep a pointer to this object, so it must stay in place and outlive the run. They
  // also replace whatever hooks were set before.
  void Attach(DesktopHooks& hooks) {
    hooks.beforeFrame = [this](World& world, int frame) {
      if (frame > 0) perFrame.push_back(world.GetSystem<RenderSystem>()->lastDrawCalls());
    };
    hooks.afterRun = [this](World& world) { perFrame.push_back(world.GetSystem<RenderSystem>()->lastDrawCalls()); };
  }
};

TEST_F(DesktopRun, OnlyTheCapturedFrameIsDrawnAndItShowsTheLastFrame) {
  options.frames = 4;
  DrawCounts counts;
  DesktopHooks hooks;
  counts.Attach(hooks);
  hooks.buildScene = [](World&) {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::FromBytes(0, 0, 255);
    AddSprite("red", {0, 0, 0});
  };
  // A copy of the counting hook, taken because the next assignment replaces it. The new hook calls
  // the copy first, so that the counts are still collected.
  const auto countFrame = hooks.beforeFrame;
  hooks.beforeFrame = [&](World& world, int frame) {
    countFrame(world, frame);
    // One unit (50 pixels) to the right each frame: the picture shows where the last frame left it.
    GameObject::Find("red")->transform()->SetPosition({static_cast<float>(frame), 0, 0});
  };
  ASSERT_EQ(DesktopApp(options).Run(hooks), 0);
  ASSERT_EQ(counts.perFrame.size(), 4u);
  EXPECT_EQ(counts.perFrame[0] + counts.perFrame[1] + counts.perFrame[2], 0);
  EXPECT_GT(counts.perFrame[3], 0);
  // The last frame has index 3, so the sprite ends 3 × 50 = 150 pixels right of the centre,
  // covering about x 370 to 470. The centre itself must be back to the blue background.
  EXPECT_GT(ReadPixel(options.screenshot, 270 + 150, 480).r, 200);
  EXPECT_LT(ReadPixel(options.screenshot, 270, 480).r, 50);
}

TEST_F(DesktopRun, WithoutAScreenshotNothingIsDrawn) {
  options.screenshot.clear();
  DrawCounts counts;
  DesktopHooks hooks;
  counts.Attach(hooks);
  hooks.buildScene = [](World&) {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    AddSprite("red", {0, 0, 0});
  };
  ASSERT_EQ(DesktopApp(options).Run(hooks), 0);
  // One zero for each of the two frames: the first read before frame 1, the second after the run.
  EXPECT_EQ(counts.perFrame, (std::vector<int>{0, 0}));
}

TEST_F(DesktopRun, AGameThatQuitsEarlyIsStillCaptured) {
  options.frames = 10;
  DesktopHooks hooks;
  hooks.buildScene = [](World&) {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::FromBytes(0, 0, 255);
    AddSprite("red", {0, 0, 0});
  };
  // Asks to quit at the second of ten frames, long before the frame where the picture would
  // otherwise be due.
  hooks.beforeFrame = [](World&, int frame) {
    if (frame == 1) Application::Quit();
  };
  ASSERT_EQ(DesktopApp(options).Run(hooks), 0);
  // Withdraws the request, which was made through a static call and not on the app that has just
  // ended.
  Application::CancelQuit();
  EXPECT_GT(ReadPixel(options.screenshot, 270, 480).r, 200);
}

// A full disk, as a file-size limit in a child process: the run fails, says so, and leaves
// neither an empty picture nor a half-written one.
TEST_F(DesktopRun, AScreenshotOnAFullDiskFailsAndLeavesNoFile) {
  options.screenshot = (dir / "full.png").string();
  // The limit and the log sink are set in the child only, so the test process keeps its own.
  const pid_t child = fork();
  if (child == 0) {
    // Going over the file-size limit raises SIGXFSZ, which kills the process by default. With the
    // signal ignored, the write fails with an error that the app can handle.
    signal(SIGXFSZ, SIG_IGN);
    // 64 bytes, both soft and hard: a file can be created and begun, but a picture of this size
    // cannot be completed.
    const rlimit limit{64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    bool saysSo = false;
    SetLogSink([&saysSo](LogLevel level, std::string_view m) { saysSo |= level == LogLevel::Error && m.find("full.png") != m.npos; });
    const int status = DesktopApp(options).Run({});
    // _exit skips destructors and exit handlers, so the child neither removes the folder the
    // parent still has to inspect nor goes on with the test program. Code 0 means failure with the
    // message, 10 means the run succeeded, and 11 means it failed without naming the file.
    _exit(status == 1 && saysSo ? 0 : 10 + status);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal has no exit status, so this must hold before the status is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(std::filesystem::exists(options.screenshot));
  EXPECT_FALSE(std::filesystem::exists(options.screenshot + ".part"));
}

TEST_F(DesktopRun, UnwritableScreenshotFailsWithAMessage) {
  options.screenshot = (dir / "missing-folder" / "shot.png").string();
  std::vector<std::string> errors;
  LogSink previous = SetLogSink([&errors](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  const int status = DesktopApp(options).Run({});
  // The sink writes to the local errors vector, so the previous one is put back before that vector
  // goes away.
  SetLogSink(previous);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("missing-folder"), std::string::npos);
}

TEST_F(DesktopRun, AWindowedRunPumpsWindowEventsIntoInput) {
  options.headless = false;
  options.frames = 3;
  // Both start at values the checks at the end reject, so a hook that never ran or events that
  // never arrived make the test fail.
  glm::vec3 pointer{-1, -1, -1};
  bool focusSeen = true;
  DesktopHooks hooks;
  // The events are queued on the first of three frames, which leaves later frames to pump them
  // before afterRun reads the result.
  hooks.beforeFrame = [](World&, int frame) {
    if (frame != 0) return;
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 10;
    SDL_PushEvent(&click);
    SDL_Event blur{};
    blur.type = SDL_WINDOWEVENT;
    blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&blur);
  };
  hooks.afterRun = [&](World&) {
    pointer = Input::mousePosition();
    focusSeen = Input::hasFocus();
  };
  // Clears the input state before the run, and again after it, so that nothing carries over
  // between tests.
  Input::Reset();
  // SDL's dummy display and the software renderer, as on a machine without a GPU (the
  // offscreen display starts the GL drivers, which keep memory the leak checker reports).
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  ASSERT_EQ(DesktopApp(options).Run(hooks), 0);
  Input::Reset();
  EXPECT_EQ(pointer, glm::vec3(10, 950, 0));  // 540 × 960 window, y from the bottom
  EXPECT_FALSE(focusSeen);
  EXPECT_TRUE(std::filesystem::exists(options.screenshot));
}

}  // namespace
}  // namespace engine
