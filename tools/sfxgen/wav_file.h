#pragma once
// 16-bit PCM mono WAV files.
#include <string>

#include "sound.h"

namespace sfxgen {

// Rounds to 16 bits (clamping anything outside [-1, 1]) and writes a canonical 44-byte-header
// WAV file. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::string& path, const Sound& sound);
// Reads a 16-bit PCM mono WAV file as written by WriteWav (extra chunks are skipped). Throws
// std::runtime_error on anything else.
Sound ReadWav(const std::string& path);

}  // namespace sfxgen
