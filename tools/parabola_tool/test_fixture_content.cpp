/*
 * Builds a temporary content folder from links to the real entries plus a copy of the fixture
 * levels, and makes it the engine's content folder until destruction.
 */
#include "tools/parabola_tool/test_fixture_content.h"

#include "engine/data/resources.h"
#include "engine/platform/content_dir.h"

namespace tool::testing {

namespace fs = std::filesystem;

FixtureContent::FixtureContent() {
  const fs::path real = PARABOLA_CONTENT_DIR;
  for (const auto& entry : fs::directory_iterator(real))
    if (entry.path().filename() != "levels") fs::create_directory_symlink(entry.path(), dir() / entry.path().filename());
  fs::copy(fs::path(PARABOLA_TEST_DATA_DIR) / "levels", dir() / "levels", fs::copy_options::recursive);
  engine::SetContentDir(dir());
  // Drops resources cached from the previous folder, so later loads read this one.
  engine::Resources::UnloadAll();
}

FixtureContent::~FixtureContent() {
  engine::SetContentDir({});
  engine::Resources::UnloadAll();
}

}  // namespace tool::testing
