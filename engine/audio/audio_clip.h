#pragma once
// A sound by name: "Throw" is content/sounds/Throw.wav (or Throw.ogg). The world's audio system
// finds and opens the file on first use; a clip that is missing or cannot be decoded plays as
// silence after one message naming the file.
#include <string>

namespace engine {

class FieldVisitor;

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }

  // Written in data as {"name": "Throw"}.
  void Visit(FieldVisitor& v);

  friend bool operator==(const AudioClip&, const AudioClip&) = default;

 private:
  std::string name_;
};

}  // namespace engine
