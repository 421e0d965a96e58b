// Every world builds the shipped prefabs, levels and scenes from blueprints read once per
// process. What a blueprint builds must be what reading the file gives: the same objects, the
// same field values, the same references.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/data/content_blueprints.h"
#include "engine/data/content_document.h"
#include "engine/data/document_cache.h"
#include "engine/data/load_report.h"
#include "engine/data/object_reader.h"
#include "engine/data/object_writer.h"
#include "engine/data/resources.h"

namespace game {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = PARABOLA_CONTENT_DIR;

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  return files;
}

nlohmann::ordered_json Written(std::vector<engine::GameObject*> roots, bool scene) {
  if (scene) return engine::ObjectWriter::WriteScene(roots);
  return roots.empty() || !roots[0] ? nlohmann::ordered_json() : engine::ObjectWriter::WriteTree(*roots[0]);
}

// The file read straight into a world of its own, and built from its blueprint in another.
void ExpectBlueprintBuildsAsRead(const fs::path& file, bool scene) {
  engine::LoadReport report;
  const auto document = engine::DocumentCache::Get(file, report);
  ASSERT_TRUE(document) << file;
  nlohmann::ordered_json read;
  {
    engine::World world;
    engine::ObjectReader reader(world, report);
    read = scene ? Written(reader.ReadScene(*document), true) : Written({reader.ReadTree(*document)}, false);
  }
  engine::World world;
  const auto shared = scene ? engine::ContentBlueprints::OfScene(document) : engine::ContentBlueprints::OfTree(document);
  ASSERT_TRUE(shared) << file;
  EXPECT_EQ(Written(shared->Build(world), scene), read) << file;
}

TEST(SharedContentTest, EveryPrefabLevelAndSceneBuildsFromItsBlueprintAsItReads) {
  engine::Resources::UnloadAll();
  const std::vector<fs::path> prefabs = FilesIn(kContent / "prefabs");
  const std::vector<fs::path> levels = FilesIn(kContent / "levels");
  ASSERT_GT(prefabs.size(), 10u);
  ASSERT_GT(levels.size(), 10u);
  for (const fs::path& file : prefabs) ExpectBlueprintBuildsAsRead(file, false);
  for (const fs::path& file : levels) ExpectBlueprintBuildsAsRead(file, false);
  for (const fs::path& file : FilesIn(kContent / "scenes"))
    if (file.filename() != "list.json") ExpectBlueprintBuildsAsRead(file, true);
}

}  // namespace
}  // namespace game
