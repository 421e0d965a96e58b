#pragma once
// Reads the playing time of a RIFF/WAVE file from its header, without decoding the samples.
#include <filesystem>
#include <optional>

namespace engine {

// Null when the file cannot be read or is not a well-formed WAVE file with a format and a data chunk.
std::optional<double> WavDurationSeconds(const std::filesystem::path& file);

}  // namespace engine
