/*
 * Keeps a source's settings on the component and passes them to the audio backend under the
 * component's instance id. Setters for volume, mute and pitch also reach a sound that is already
 * running, while loop and output are read only when a sound starts. Every backend call goes
 * through the world's audio system, which notes the id so that the sound can be released with the
 * world.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/world.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(AudioSource)

void AudioSource::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("clip", clip_);
  v.Field("volume", volume_);
  v.Field("pitch", pitch_);
  v.Field("loop", loop_);
  v.Field("mute", mute_);
  v.Field("playOnAwake", playOnAwake_);
  v.Field("output", output_);
}

AudioSystem& AudioSource::System() const { return AudioSystem::Of(*gameObject()->world()); }
AudioBackend& AudioSource::Backend() const { return System().BackendFor(GetInstanceID()); }

// A snapshot taken at each Play or PlayOneShot; volume is already 0 here when the source is muted.
AudioVoiceSettings AudioSource::VoiceSettings() const { return {output_, EffectiveVolume(), pitch_, loop_}; }

void AudioSource::SetClip(AudioClip clip) {
  // Setting the same clip again must not interrupt it, so an equal name returns before the Stop
  // below.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  if (gameObject() && isPlaying()) Stop();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  // The backend is reached through the game object's world, so without a game object the value is
  // only stored and takes effect at the next Play.
  if (gameObject()) Backend().SetVolume(GetInstanceID(), EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (gameObject()) Backend().SetVolume(GetInstanceID(), EffectiveVolume());
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (gameObject()) Backend().SetPitch(GetInstanceID(), pitch_);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  // An empty, missing or unreadable clip gives a null sample, and the backend is then not called
  // at all.
  if (auto sample = System().Sample(clip_)) Backend().Play(GetInstanceID(), sample, VoiceSettings());
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  if (auto sample = System().Sample(clip)) Backend().PlayOneShot(GetInstanceID(), sample, VoiceSettings(), volumeScale);
}

void AudioSource::Stop() { Backend().Stop(GetInstanceID()); }
void AudioSource::Pause() { Backend().SetPaused(GetInstanceID(), true); }
void AudioSource::UnPause() { Backend().SetPaused(GetInstanceID(), false); }
bool AudioSource::isPlaying() const { return Backend().IsPlaying(GetInstanceID()); }
double AudioSource::time() const { return Backend().Position(GetInstanceID()); }

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Removes the id from the system as well as from the backend. A later call through Backend() would
// register the id again.
void AudioSource::OnDestroy() { System().Forget(GetInstanceID()); }

}  // namespace engine
