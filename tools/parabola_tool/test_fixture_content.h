#pragma once
// The game's content with the fixture levels of testdata/levels in place of its own, for the
// tests that start levels: everything else (scenes, prefabs, sprites) is the real content.
#include <filesystem>

#include "engine/platform/testing/scoped_temp_dir.h"

namespace tool::testing {

class FixtureContent {
 public:
  FixtureContent();
  ~FixtureContent();
  FixtureContent(const FixtureContent&) = delete;
  FixtureContent& operator=(const FixtureContent&) = delete;

  const std::filesystem::path& dir() const { return dir_.path(); }

 private:
  engine::testing::ScopedTempDir dir_;
};

}  // namespace tool::testing
