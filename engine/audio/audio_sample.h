#pragma once
// A sound file opened by an audio backend, shared by every source that plays it. Backends
// derive from it to keep their decoded data.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class AudioSample {
 public:
  AudioSample(std::string clipName, std::filesystem::path file, std::optional<double> lengthSeconds)
      : clipName_(std::move(clipName)), file_(std::move(file)), length_(lengthSeconds) {}
  virtual ~AudioSample() = default;
  AudioSample(const AudioSample&) = delete;
  AudioSample& operator=(const AudioSample&) = delete;

  const std::string& clipName() const { return clipName_; }
  const std::filesystem::path& file() const { return file_; }
  // Playing time at pitch 1, when the backend knows it.
  std::optional<double> lengthSeconds() const { return length_; }

 private:
  std::string clipName_;
  std::filesystem::path file_;
  std::optional<double> length_;
};

}  // namespace engine
