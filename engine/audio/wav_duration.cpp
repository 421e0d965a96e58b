/*
 * Works out a WAVE file's length by walking its chunks: the format chunk supplies the bytes per
 * second, the data chunk the byte count, and the quotient is the time.
 */
#include "engine/audio/wav_duration.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// Goes through unsigned char because a plain char may be signed, and a byte of 0x80 or more would
// then spread ones over the higher bits. Bytes 40 1F 00 00 give 8000.
uint32_t ReadLittle32(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

bool IsWaveHeader(const std::array<char, 12>& riff) {
  return std::memcmp(riff.data(), "RIFF", 4) == 0 && std::memcmp(riff.data() + 8, "WAVE", 4) == 0;
}

}  // namespace

std::optional<double> WavDurationSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, 12> riff{};
  if (!in.read(riff.data(), riff.size()) || !IsWaveHeader(riff)) return std::nullopt;

  std::optional<uint32_t> byteRate;
  std::array<char, 8> chunk{};
  while (in.read(chunk.data(), chunk.size())) {
    const uint32_t size = ReadLittle32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<char, 12> format{};  // format tag, channels, sample rate, byte rate
      if (size < format.size() || !in.read(format.data(), format.size())) return std::nullopt;
      byteRate = ReadLittle32(format.data() + 8);
      // Skips what is left of the format chunk: with the usual size of 16, 12 bytes are read and 4
      // remain.
      in.seekg(size - format.size() + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      // The format has to come before the data, and a zero rate would divide by zero.
      if (!byteRate || *byteRate == 0) return std::nullopt;
      // Uses the declared size without checking that the samples are there: 4000 bytes at 8000 per
      // second are 0.5 s.
      return double(size) / double(*byteRate);
    } else {
      in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);  // chunks are padded to even sizes
    }
  }
  return std::nullopt;
}

}  // namespace engine
