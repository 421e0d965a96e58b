#include "tools/parabola_tool/level_picture.h"

#include <memory>

#include "engine/backends/sdl/desktop_app.h"
#include "engine/platform/content_dir.h"
#include "game/replay/session.h"

namespace tool {

bool LevelPicture::Render(const std::string& level, const std::filesystem::path& out) {
  engine::DesktopOptions options;
  options.headless = true;
  options.frames = kStartFrames;
  options.screenshot = out.string();
  options.contentDir = engine::ContentDir();
  std::unique_ptr<game::Session> session;
  bool started = false;
  engine::DesktopHooks hooks;
  hooks.buildScene = [&](engine::World& world) {
    session = std::make_unique<game::Session>(world, game::Session::Options{});
    started = session->ready() && session->StartLevel(level);
  };
  const int status = engine::DesktopApp(options).Run(hooks);
  session.reset();
  return started && status == 0;
}

}  // namespace tool
