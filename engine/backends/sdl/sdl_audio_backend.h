#pragma once
// Sound through SDL_mixer: one music stream (sources whose output is Music) and a pool of effects
// channels (the own sound of effects sources, and every one-shot). Volumes are per source. Pitch 0
// halts a source in place and a positive pitch lets it go on; the mixer cannot resample, so any
// positive pitch plays at normal speed.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  // The SDL_mixer backend, or a null backend (silence, after one info message) when there is no
  // sound device.
  static std::shared_ptr<AudioBackend> OpenOrSilent();

  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  std::shared_ptr<AudioSample> Open(const std::string& clipName, const std::filesystem::path& file) override;
  void Play(AudioSourceId source, const std::shared_ptr<AudioSample>& sample,
            const AudioVoiceSettings& settings) override;
  void PlayOneShot(AudioSourceId source, const std::shared_ptr<AudioSample>& sample, const AudioVoiceSettings& settings,
                   float volumeScale) override;
  void Stop(AudioSourceId source) override;
  void SetPaused(AudioSourceId source, bool paused) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void SetPitch(AudioSourceId source, float pitch) override;
  bool IsPlaying(AudioSourceId source) const override;
  bool IsHalted(AudioSourceId source) const override;
  double Position(AudioSourceId source) const override;
  size_t OneShotCount(AudioSourceId source) const override;
  void Release(AudioSourceId source) override;

 private:
  struct Device;
  struct Sample;
  struct Source;
  struct Channel {
    AudioSourceId owner = 0;
    bool own = false;  // the owner's own sound rather than a one-shot
    float volumeScale = 1;
  };

  explicit SdlAudioBackend(std::shared_ptr<Device> device);

  Source& SourceFor(AudioSourceId id);
  const Source* FindSource(AudioSourceId id) const;
  bool OwnsLiveChannel(AudioSourceId id, int channel, bool own) const;
  bool OwnsMusic(AudioSourceId id) const;
  bool OwnSoundLive(AudioSourceId id, const Source& source) const;
  int FreeChannel() const;
  // Starts a chunk on a free effects channel for the source; false when none is free.
  bool StartOnChannel(AudioSourceId id, Sample& sample, bool own, bool loop, float volumeScale);
  bool StartMusic(AudioSourceId id, Sample& sample, bool loop);
  void StopOwnSound(AudioSourceId id);
  void ApplyHalt(AudioSourceId id);
  void ApplyVolume(AudioSourceId id);
  void WarnOnceAboutPitch(float pitch);

  std::shared_ptr<Device> device_;
  std::vector<Channel> channels_;
  std::unordered_map<AudioSourceId, Source> sources_;
  AudioSourceId musicOwner_ = 0;
  bool pitchWarned_ = false;
};

}  // namespace engine
