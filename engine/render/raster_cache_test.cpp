/*
 * Exercises the cache in a real temporary folder: what counts as the same picture, how damaged
 * files are refused and replaced, and what a folder that cannot be made leads to.
 */
#include "engine/render/raster_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/testing/scoped_temp_dir.h"

namespace engine {
namespace {

constexpr std::string_view kSvg = R"(<svg width="3" height="2"><rect width="3" height="2"/></svg>)";
const std::vector<std::uint32_t> kPixels{0xFF000000, 0xFF112233, 0x80FFFFFF, 0x00000000, 0xFFABCDEF, 0x12345678};

class RasterCacheTest : public ::testing::Test {
 protected:
  testing::ScopedTempDir dir;
  // Initialised from dir, so it must be declared after it.
  RasterCache cache{dir / "sprites", "reader 1"};
};

TEST_F(RasterCacheTest, KeepsPixelsPerPictureSizeAndReader) {
  EXPECT_FALSE(cache.Load(kSvg, 3, 2));
  ASSERT_TRUE(cache.Store(kSvg, 3, 2, kPixels));
  EXPECT_EQ(cache.Load(kSvg, 3, 2), kPixels);
  // 6 × 1 also makes six pixels, so only the size itself tells the two apart.
  EXPECT_FALSE(cache.Load(kSvg, 6, 1));  // another size
  EXPECT_FALSE(cache.Load(std::string(kSvg) + " ", 3, 2));  // another picture
  EXPECT_FALSE(RasterCache(dir / "sprites", "reader 2").Load(kSvg, 3, 2));
  EXPECT_FALSE(cache.Store(kSvg, 3, 3, kPixels));  // pixels that are not the size said
}

TEST_F(RasterCacheTest, ADamagedEntryIsRefusedAndAStoreReplacesIt) {
  const std::filesystem::path entry = cache.EntryPath(kSvg, 3, 2);
  // An entry here is 56 bytes: a 32-byte header and six 4-byte pixels. Index 51 lies in the fifth
  // pixel, where only the checksum can notice the change; index 9 lies in the header's width.
  const std::vector<std::pair<std::string, std::function<void(std::string&)>>> damages = {
      {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 3); }},
      {"a pixel changed", [](std::string& bytes) { bytes[bytes.size() - 5] ^= 0x01; }},
      {"the header changed", [](std::string& bytes) { bytes[9] ^= 0x40; }},
      {"bytes added", [](std::string& bytes) { bytes += "junk"; }},
      {"emptied", [](std::string& bytes) { bytes.clear(); }},
  };
  for (const auto& [what, damage] : damages) {
    // Each round starts from a sound entry, so one damage cannot hide another.
    ASSERT_TRUE(cache.Store(kSvg, 3, 2, kPixels));
    std::string bytes;
    {
      std::ifstream in(entry, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    damage(bytes);
    // The temporary stream closes at the end of this statement, before Load opens the file.
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(cache.Load(kSvg, 3, 2)) << what;
    ASSERT_TRUE(cache.Store(kSvg, 3, 2, kPixels)) << what;
    EXPECT_EQ(cache.Load(kSvg, 3, 2), kPixels) << what;
  }
}

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenKeepsNothing) {
  // A regular file stands where a parent folder is needed, so create_directories fails.
  std::ofstream(dir / "file") << "in the way";
  RasterCache blocked(dir / "file" / "sprites", "reader 1");
  EXPECT_FALSE(blocked.Store(kSvg, 3, 2, kPixels));
  EXPECT_FALSE(blocked.Load(kSvg, 3, 2));
  EXPECT_FALSE(RasterCache({}, "reader 1").Store(kSvg, 3, 2, kPixels));
}

}  // namespace
}  // namespace engine
