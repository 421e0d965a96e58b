#pragma once
// A sound emitter on a game object: its own clip (Play, with volume, pitch, loop and mute) and
// one-shots layered on top (PlayOneShot). Music goes through a source whose output is Music.
// Pitch 0 halts the source where it is; pitch 1 lets it go on from there.
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_bus.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Behaviour {
  PARABOLA_COMPONENT(AudioSource, Behaviour)

  void Visit(FieldVisitor& v) override;

  const AudioClip& clip() const { return clip_; }
  // Another clip stops the source, as Stop does (clearing the clip silences a looping sound).
  void SetClip(AudioClip clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // kept in [0, 1]
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }  // takes effect at the next Play
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  AudioBus output() const { return output_; }
  void SetOutput(AudioBus output) { output_ = output; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

  // Plays the clip from its start, replacing what the source itself played. Nothing happens
  // when the source is inactive or disabled.
  void Play();
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  // Seconds into the clip.
  double time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioSystem& System() const;
  AudioBackend& Backend() const;
  float EffectiveVolume() const { return mute_ ? 0.f : volume_; }
  AudioVoiceSettings VoiceSettings() const;

  AudioClip clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  AudioBus output_ = AudioBus::Effects;
};

}  // namespace engine
