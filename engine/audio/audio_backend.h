#pragma once
// What plays sound: the SDL_mixer backend on a desktop, the null backend in tests and headless
// runs. A source is named by an id (the AudioSource's instance id). Each source has its own
// sound (Play, replaced by the next Play) and any number of one-shots layered on top; volume,
// pitch, pause and stop act on all of them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_bus.h"
#include "engine/audio/audio_sample.h"

namespace engine {

using AudioSourceId = uint64_t;

struct AudioVoiceSettings {
  AudioBus bus = AudioBus::Effects;
  float volume = 1;  // the source's volume, mute already applied
  float pitch = 1;   // 0 or below halts in place
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Opens a sound file for playing; null when this backend cannot play it (it says so once,
  // naming the file).
  virtual std::shared_ptr<AudioSample> Open(const std::string& clipName, const std::filesystem::path& file) = 0;

  virtual void Play(AudioSourceId source, const std::shared_ptr<AudioSample>& sample,
                    const AudioVoiceSettings& settings) = 0;
  // Plays once at the source's volume times `volumeScale`, on the effects channels.
  virtual void PlayOneShot(AudioSourceId source, const std::shared_ptr<AudioSample>& sample,
                           const AudioVoiceSettings& settings, float volumeScale) = 0;
  virtual void Stop(AudioSourceId source) = 0;
  virtual void SetPaused(AudioSourceId source, bool paused) = 0;
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  // 0 halts the source where it is; a positive pitch lets it run again from there.
  virtual void SetPitch(AudioSourceId source, float pitch) = 0;
  // The source's own sound has started and neither finished nor stopped; paused is not playing.
  virtual bool IsPlaying(AudioSourceId source) const = 0;
  // Playing but standing still, paused or at pitch 0.
  virtual bool IsHalted(AudioSourceId source) const = 0;
  // Seconds into the source's own sound.
  virtual double Position(AudioSourceId source) const = 0;
  // One-shots of the source still sounding.
  virtual size_t OneShotCount(AudioSourceId source) const = 0;
  // The source is gone: its sounds stop and its state is dropped.
  virtual void Release(AudioSourceId source) = 0;
  // Real time passing, for backends that keep their own clock.
  virtual void Advance(double) {}
};

}  // namespace engine
