#include "tools/parabola_tool/level_picture.h"

#include <memory>

#include "engine/backends/sdl/desktop_app.h"
#include "engine/platform/content_dir.h"
#include "game/replay/session.h"

namespace tool {

namespace {
// The program writes its screenshot whether or not the level started, so it draws into a file
// beside `out` that only becomes `out` once the level is known to have started.
std::filesystem::path DraftOf(const std::filesystem::path& out) {
  std::filesystem::path draft = out;
  draft += ".drawing.png";
  return draft;
}

bool Publish(const std::filesystem::path& draft, const std::filesystem::path& out, bool keep) {
  std::error_code error;
  if (keep && std::filesystem::exists(draft, error)) {
    std::filesystem::rename(draft, out, error);
    if (!error) return true;
  }
  std::filesystem::remove(draft, error);
  return false;
}
}  // namespace

bool LevelPicture::Render(const std::string& level, const std::filesystem::path& out) {
  const std::filesystem::path draft = DraftOf(out);
  engine::DesktopOptions options;
  options.headless = true;
  options.frames = kStartFrames;
  options.screenshot = draft.string();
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
  return Publish(draft, out, started && status == 0);
}

}  // namespace tool
