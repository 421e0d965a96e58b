#pragma once
// The game's content with extra normal levels that are copies of the empty level template, so
// tests can load "Normal/Level N" without depending on the shipped levels.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/resources.h"
#include "engine/platform/content_dir.h"
#include "engine/platform/testing/scoped_temp_dir.h"

namespace game::testing {

class TemplateContent : public ::testing::Test {
 protected:
  // The template's copies: "Normal/Level 1" unless a test asks for others.
  explicit TemplateContent(std::initializer_list<int> levels = {1}) : levels_(levels) {}

  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path real = PARABOLA_CONTENT_DIR;
    for (const auto& entry : fs::directory_iterator(real))
      if (entry.path().filename() != "levels") fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
    fs::create_directories(dir_ / "levels/Normal");
    for (int level : levels_)
      fs::copy_file(real / "levels/Template.json", dir_ / ("levels/Normal/Level " + std::to_string(level) + ".json"));
    engine::SetContentDir(dir_.path());
    engine::Resources::UnloadAll();
  }
  void TearDown() override {
    engine::SetContentDir({});
    engine::Resources::UnloadAll();
  }

 private:
  std::vector<int> levels_;
  engine::testing::ScopedTempDir dir_;
};

}  // namespace game::testing
