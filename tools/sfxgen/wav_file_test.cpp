/*
 * Tests the WAV writer and reader separately before relying on them together. The writer's output
 * is decoded here by hand, and the reader is fed files assembled from raw chunks, so a mistake
 * shared by both sides cannot cancel out. The round trip then checks that samples survive within
 * one 16-bit step. Files go to the system's temporary directory and are overwritten on the next
 * run.
 */
#include "wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace sfxgen {
namespace {

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("sfxgen_wav_" + name)).string();
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // a test reads it back.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Decodes without a bounds check, so the caller first asserts the file's length.
std::uint32_t U32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
std::int16_t S16(const std::string& b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }

// Little-endian helpers for building test files by hand.
std::string Le32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}
std::string Le16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

std::string FmtChunk(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  // Bytes per frame: 1 channel of 16 bits gives 2, and stereo gives 4.
  const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
  return "fmt " + Le32(16) + Le16(format) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits);
}

// The size covers the 4 bytes of "WAVE" and the chunks, but not "RIFF" or the size field itself.
std::string Riff(const std::string& chunks) { return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

TEST(WavFile, WritesACanonicalSixteenBitMonoHeader) {
  Sound s;
  s.rate = 22050;
  s.samples = {0.5f, -1.0f, 2.0f};  // the last one is out of range and must be clamped
  const std::string path = TempPath("header.wav");
  WriteWav(path, s);
  const std::string b = ReadBytes(path);

  // Asserted rather than expected, since the fixed offsets below need all 50 bytes to exist.
  ASSERT_EQ(b.size(), 44u + 6u);
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(U32(b, 4), 36u + 6u);
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(U32(b, 16), 16u);
  EXPECT_EQ(U16(b, 20), 1u);  // PCM
  EXPECT_EQ(U16(b, 22), 1u);  // mono
  EXPECT_EQ(U32(b, 24), 22050u);
  EXPECT_EQ(U32(b, 28), 44100u);  // bytes per second
  EXPECT_EQ(U16(b, 32), 2u);      // bytes per frame
  EXPECT_EQ(U16(b, 34), 16u);
  EXPECT_EQ(b.substr(36, 4), "data");
  EXPECT_EQ(U32(b, 40), 6u);
  // 0.5 * 32767 is 16383.5, which std::round takes away from zero to 16384.
  EXPECT_EQ(S16(b, 44), 16384);
  // Full scale is symmetric: -1 becomes -32767 and the clamped 2.0 becomes 32767.
  EXPECT_EQ(S16(b, 46), -32767);
  EXPECT_EQ(S16(b, 48), 32767);
}

TEST(WavFile, ReadsBackWhatItWroteWithinOneStep) {
  Sound s;
  s.rate = 44100;
  // The ramp runs from -100/101 to 99/101, so clamping never acts and the only error is rounding.
  for (int i = 0; i < 1000; ++i) s.samples.push_back(static_cast<float>((i % 200 - 100) / 101.0));
  const std::string path = TempPath("roundtrip.wav");
  WriteWav(path, s);
  const Sound back = ReadWav(path);
  EXPECT_EQ(back.rate, 44100);
  ASSERT_EQ(back.samples.size(), s.samples.size());
  for (std::size_t i = 0; i < s.samples.size(); ++i) EXPECT_NEAR(back.samples[i], s.samples[i], 1.0 / 32767.0) << i;
}

TEST(WavFile, SkipsUnknownChunksIncludingTheirPadByte) {
  const std::string data = "data" + Le32(4) + Le16(1000) + Le16(static_cast<std::uint16_t>(-1000));
  // An odd-sized chunk is followed by one pad byte that belongs to no chunk.
  const std::string path = TempPath("list.wav");
  // The pad byte is added as a char because a zero inside the literal would end the C string and
  // be lost. A reader that ignored it would look for the next chunk one byte early and miss
  // "data".
  WriteBytes(path, Riff(FmtChunk(1, 1, 22050, 16) + "LIST" + Le32(3) + "abc" + '\0' + data));
  const Sound s = ReadWav(path);
  ASSERT_EQ(s.samples.size(), 2u);
  EXPECT_NEAR(s.samples[0], 1000.0 / 32767.0, 1e-6);
  EXPECT_NEAR(s.samples[1], -1000.0 / 32767.0, 1e-6);
}

TEST(WavFile, RejectsFilesItCannotRepresent) {
  // A well-formed chunk of two zero samples, so the format cases fail because of their format and
  // not their data.
  const std::string data = "data" + Le32(4) + Le32(0);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"stereo", Riff(FmtChunk(1, 2, 22050, 16) + data)},
      {"8-bit", Riff(FmtChunk(1, 1, 22050, 8) + data)},
      {"float", Riff(FmtChunk(3, 1, 22050, 32) + data)},
      {"no data", Riff(FmtChunk(1, 1, 22050, 16))},
      {"data first", Riff(data + FmtChunk(1, 1, 22050, 16))},
      {"chunk past the end", Riff(FmtChunk(1, 1, 22050, 16) + "data" + Le32(400) + Le32(0))},
      {"not RIFF", "RIFX" + Le32(4) + "WAVE"},
      {"empty", ""},
  };
  // Every case reuses one path, as opening it for writing discards the previous contents. The "not
  // RIFF" bytes are exactly 12 long, so they pass the length check and fail on the tag, while the
  // empty file fails on length.
  for (const auto& c : cases) {
    const std::string path = TempPath("bad.wav");
    WriteBytes(path, c.bytes);
    EXPECT_THROW(ReadWav(path), std::runtime_error) << c.name;
  }
  // Fails at opening, before any parsing, so no test may create a file with this name.
  EXPECT_THROW(ReadWav(TempPath("does_not_exist.wav")), std::runtime_error);
}

}  // namespace
}  // namespace sfxgen
