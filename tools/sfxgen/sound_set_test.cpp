// Checks the sound set kept in content/sounds/ against the catalogue that makes it.
#include "sound_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "dynamics.h"
#include "wav_file.h"

namespace sfxgen {
namespace {

const std::string kDir = std::string(PARABOLA_CONTENT_DIR) + "/sounds/";

const ClipEntry& EntryNamed(const std::string& name) {
  for (const ClipEntry& e : Catalogue())
    if (e.name == name) return e;
  throw std::out_of_range(name);
}

// The largest jump between neighbouring samples that the 99.9 % quietest jumps stay under.
double TypicalLargeStep(const Sound& s) {
  std::vector<double> steps;
  for (std::size_t i = 1; i < s.samples.size(); ++i) steps.push_back(std::abs(s.samples[i] - s.samples[i - 1]));
  std::sort(steps.begin(), steps.end());
  return steps[steps.size() * 999 / 1000];
}

TEST(SoundSet, EveryClipIsShippedAsSixteenBitMonoWithinTheLoudnessWindow) {
  std::uintmax_t bytes = 0;
  for (const ClipEntry& entry : Catalogue()) {
    for (const ClipFile& file : entry.files) {
      SCOPED_TRACE(file.file);
      const Sound s = ReadWav(kDir + file.file);
      bytes += std::filesystem::file_size(kDir + file.file);
      EXPECT_EQ(s.rate, entry.rate);
      EXPECT_LE(Peak(s), FromDb(kCeilingDb) + 1.0 / 32767.0);
      const double target = entry.kind == ClipKind::Music ? kMusicLoudnessDb : kEffectLoudnessDb;
      // Sharp hits may stay a little under the target rather than be squashed (see Normalise).
      EXPECT_NEAR(ToDb(Loudness(s)), target - 0.75, 1.25);
      if (entry.kind == ClipKind::Effect) {
        EXPECT_EQ(s.samples.front(), 0.0f);
        EXPECT_EQ(s.samples.back(), 0.0f);
        EXPECT_LT(s.Seconds(), 4.0);
      }
    }
  }
  EXPECT_LT(bytes, 5'000'000u);
}

TEST(SoundSet, MusicLoopsJoinWithoutAClick) {
  for (const char* name : {"bg", "dance"}) {
    SCOPED_TRACE(name);
    const Sound s = ReadWav(kDir + EntryNamed(name).files.front().file);
    const double seam = std::abs(s.samples.front() - s.samples.back());
    EXPECT_LE(seam, TypicalLargeStep(s));
    EXPECT_EQ(s.samples.size() % 2, 0u);
  }
  EXPECT_GE(ReadWav(kDir + EntryNamed("bg").files.front().file).Seconds(), 30.0);
}

TEST(SoundSet, NamesAreUniqueAndVariantsComplete) {
  std::set<std::string> names, files;
  for (const ClipEntry& e : Catalogue()) {
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    for (const ClipFile& f : e.files) EXPECT_TRUE(files.insert(f.file).second) << f.file;
  }
  const struct {
    const char* name;
    std::size_t files;
  } variants[] = {{"breakGlass", 3}, {"vorl", 2}, {"stickAngry", 3}, {"stickAudio", 4}, {"antao", 3}};
  for (const auto& v : variants) EXPECT_EQ(EntryNamed(v.name).files.size(), v.files) << v.name;
}

TEST(SoundSet, IndexFileMatchesTheCatalogue) {
  std::ifstream in(kDir + "sounds.json");
  const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(shipped, SoundsJson(Catalogue()));
}

// Rendering is deterministic, and what is shipped is what the code makes now (a changed clip
// whose files were not regenerated fails here). A few cheap clips that use random noise stand for
// the set; the full comparison is regenerating with sfxgen and looking at `git status`.
TEST(SoundSet, RenderingIsDeterministicAndMatchesTheShippedFiles) {
  for (const char* name : {"button", "breakGlass", "vorl", "throwBall"}) {
    const ClipEntry& entry = EntryNamed(name);
    for (const ClipFile& file : entry.files) {
      SCOPED_TRACE(file.file);
      const Sound once = RenderFinished(entry, file);
      const Sound twice = RenderFinished(entry, file);
      ASSERT_EQ(once.samples, twice.samples);
      const Sound shipped = ReadWav(kDir + file.file);
      ASSERT_EQ(shipped.samples.size(), once.samples.size());
      for (std::size_t i = 0; i < once.samples.size(); ++i)
        ASSERT_NEAR(shipped.samples[i], once.samples[i], 1.0 / 32767.0) << i;
    }
  }
  // Variants of one clip are different sounds, not copies.
  const ClipEntry& glass = EntryNamed("breakGlass");
  EXPECT_NE(RenderFinished(glass, glass.files[0]).samples, RenderFinished(glass, glass.files[1]).samples);
}

}  // namespace
}  // namespace sfxgen
