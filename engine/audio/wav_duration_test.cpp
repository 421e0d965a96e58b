/*
 * Checks the WAVE length reader against a table of files built in memory, most of them a good file
 * with one thing changed, and lastly against a path that does not exist.
 */
#include "engine/audio/wav_duration.h"

#include <gtest/gtest.h>

#include "engine/audio/testing/test_wav.h"

namespace engine {
namespace {

using testing::FreshSoundsDir;
using testing::WavBytes;
using testing::WriteFile;

struct WavCase {
  const char* label;
  std::string bytes;
  std::optional<double> expected;
};

TEST(WavDurationTest, ReadsLengthFromHeaderOrRefuses) {
  std::string withListChunk = WavBytes(0.25);
  // Offset 12 is just after "WAVE", where the first chunk starts. The explicit length of 12 keeps
  // the zero bytes, which would otherwise end the literal early.
  withListChunk.insert(12, std::string("LIST\x03\0\0\0abc\0", 12));  // odd-sized chunk, padded
  std::string zeroByteRate = WavBytes(0.5);
  // Bytes 28 to 31 hold the byte rate in the layout WavBytes writes.
  zeroByteRate.replace(28, 4, std::string(4, '\0'));
  // A cut at 30 falls inside the format fields, while a cut at 36 ends exactly after the format
  // chunk.
  const std::vector<WavCase> cases = {
      {"half a second", WavBytes(0.5), 0.5},
      {"other chunk before the format", withListChunk, 0.25},
      {"not RIFF", "OggS" + WavBytes(0.5).substr(4), std::nullopt},
      {"cut inside the header", WavBytes(0.5).substr(0, 30), std::nullopt},
      {"no data chunk", WavBytes(0.5).substr(0, 36), std::nullopt},
      {"zero byte rate", zeroByteRate, std::nullopt},
      {"empty file", "", std::nullopt},
  };
  const auto dir = FreshSoundsDir("wav-duration");
  for (const WavCase& c : cases) {
    const auto file = dir / "clip.wav";
    WriteFile(file, c.bytes);
    const std::optional<double> got = WavDurationSeconds(file);
    // An assert, because the lines below dereference both optionals.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.label;
    if (got) {
      EXPECT_NEAR(*got, *c.expected, 1e-9) << c.label;
    }
  }
  EXPECT_FALSE(WavDurationSeconds(dir / "absent.wav").has_value());
}

}  // namespace
}  // namespace engine
