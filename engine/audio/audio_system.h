#pragma once
// The world's audio: the backend that plays, and the sounds opened so far by clip name.
// A world that has none gets one on the null backend the first time a source asks.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world_system.h"

namespace engine {

class World;

class AudioSystem final : public WorldSystem {
 public:
  AudioSystem();
  explicit AudioSystem(std::shared_ptr<AudioBackend> backend);
  AudioSystem(std::shared_ptr<AudioBackend> backend, std::filesystem::path soundsDir);

  static AudioSystem& Of(World& world);

  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The backend, for one source of this world; the source's sounds stop when the world goes,
  // even if the backend lives on in another world.
  AudioBackend& BackendFor(AudioSourceId source);
  // The source is gone.
  void Forget(AudioSourceId source);
  const std::filesystem::path& soundsDir() const { return soundsDir_; }

  // The opened sound of a clip, opened once; null (silence) when the file is missing or cannot
  // be played, which is reported once per clip.
  std::shared_ptr<AudioSample> Sample(const AudioClip& clip);

  // Sound runs in real time, whatever the game's time scale.
  void AfterUpdate(float) override;

 private:
  std::shared_ptr<AudioSample> OpenClip(const std::string& name);

  std::shared_ptr<AudioBackend> backend_;
  std::filesystem::path soundsDir_;
  std::unordered_map<std::string, std::shared_ptr<AudioSample>> samples_;
  std::unordered_set<AudioSourceId> sources_;
};

}  // namespace engine
