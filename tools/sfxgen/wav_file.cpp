/*
 * Converts clips to and from 16-bit mono WAV bytes, going through one in-memory string in both
 * directions. Writing lays down a fixed header and then the samples; reading checks the RIFF/WAVE
 * tags, then walks the chunks until it meets the data. The format chunk has to come before the
 * data chunk, because the samples are accepted only once the format has been checked. Integers are
 * assembled byte by byte, so the result does not depend on the machine's byte order.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace sfxgen {
namespace {

void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
std::uint32_t GetU32(const std::string& in, std::size_t at) {
  if (at + 4 > in.size()) throw std::runtime_error("truncated WAV file");
  std::uint32_t v = 0;
  // Goes from the highest byte down; the unsigned char cast keeps bytes of 0x80 and above from
  // sign-extending over the others.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
  return v;
}
std::uint16_t GetU16(const std::string& in, std::size_t at) {
  if (at + 2 > in.size()) throw std::runtime_error("truncated WAV file");
  return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8));
}

}  // namespace

void WriteWav(const std::string& path, const Sound& sound) {
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte tag and size: 44 - 8 = 36 header bytes plus the data.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<std::uint32_t>(sound.rate));
  PutU32(out, static_cast<std::uint32_t>(sound.rate * 2));
  PutU16(out, 2);
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataBytes);
  for (float x : sound.samples) {
    // Scaling by 32767 on both sides maps -1 to -32767, so -32768 is never written.
    const double v = std::round(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
    PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

Sound ReadWav(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
    throw std::runtime_error(path + ": not a RIFF/WAVE file");
  Sound sound;
  bool haveFormat = false;
  // The size stored in the RIFF header is not used; the actual byte count bounds the walk.
  for (std::size_t at = 12; at + 8 <= in.size();) {
    const std::string id = in.substr(at, 4);
    const std::uint32_t size = GetU32(in, at + 4);
    const std::size_t body = at + 8;
    // Checked before the body is used, so the sample loop below stays inside the buffer.
    if (body + size > in.size()) throw std::runtime_error(path + ": chunk " + id + " runs past the end");
    if (id == "fmt ") {
      if (GetU16(in, body) != 1 || GetU16(in, body + 2) != 1 || GetU16(in, body + 14) != 16)
        throw std::runtime_error(path + ": not 16-bit PCM mono");
      sound.rate = static_cast<int>(GetU32(in, body + 4));
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) throw std::runtime_error(path + ": data before fmt");
      sound.samples.resize(size / 2);
      for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = static_cast<float>(static_cast<std::int16_t>(GetU16(in, body + 2 * i)) / 32767.0);
      return sound;
    }
    // Chunks start at even offsets, so a 3-byte body is followed by one pad byte that its size
    // does not count.
    at = body + size + (size & 1);
  }
  throw std::runtime_error(path + ": no data chunk");
}

}  // namespace sfxgen
