#pragma once
// Writes small WAVE files for audio tests: silence of a given length, 8-bit mono.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine::testing {

inline void AppendLittle(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

// A well-formed RIFF/WAVE file of `seconds` at `rate` samples per second.
inline std::string WavBytes(double seconds, uint32_t rate = 8000) {
  const auto samples = uint32_t(seconds * rate);
  std::string out = "RIFF";
  AppendLittle(out, 36 + samples, 4);
  out += "WAVEfmt ";
  AppendLittle(out, 16, 4);    // format chunk size
  AppendLittle(out, 1, 2);     // PCM
  AppendLittle(out, 1, 2);     // mono
  AppendLittle(out, rate, 4);  // sample rate
  AppendLittle(out, rate, 4);  // byte rate
  AppendLittle(out, 1, 2);     // block align
  AppendLittle(out, 8, 2);     // bits per sample
  out += "data";
  AppendLittle(out, samples, 4);
  out.append(samples, char(0x80));  // 8-bit silence
  return out;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A fresh folder for one test's sound files (per process, so parallel runs do not meet).
inline std::filesystem::path FreshSoundsDir(const std::string& testName) {
  auto dir = std::filesystem::temp_directory_path() / ("parabola-sounds-" + testName + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace engine::testing
