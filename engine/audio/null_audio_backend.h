#pragma once
// Plays nothing and records everything: what each source was asked to play, at which volume,
// one-shot or not, and every volume, pitch, pause and stop. It keeps a clock (Advance) so that a
// sound's position, its end and the pitch-0 halt behave as they would with a sound card.
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_event.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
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
  void Advance(double seconds) override;

  const std::vector<AudioEvent>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }

 private:
  struct Voice {
    std::shared_ptr<AudioSample> sample;
    double position = 0;
    bool loop = false;
  };
  struct Source {
    float volume = 1;
    float pitch = 1;
    bool paused = false;
    bool hasOwnSound = false;
    Voice own;
    std::vector<Voice> oneShots;
    bool halted() const { return paused || pitch <= 0; }
  };

  Source& SourceFor(AudioSourceId id);
  const Source* FindSource(AudioSourceId id) const;
  void Record(AudioEvent::Kind kind, AudioSourceId source, float value = 0);
  // Moves a voice on; false once a voice that does not loop has reached its end.
  static bool AdvanceVoice(Voice& voice, double seconds);

  std::unordered_map<AudioSourceId, Source> sources_;
  std::vector<AudioEvent> events_;
};

}  // namespace engine
