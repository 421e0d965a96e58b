/*
 * Simulates playback without sound: each source id has a small state that Play, Stop and the
 * setters change, and Advance moves its voices along by their position in seconds. Requests are
 * also appended to an event list, except setter calls that change nothing. State is created on the
 * first changing call, while queries leave unknown ids alone. Samples carry only a length, read
 * from the WAV header or left unknown for Ogg.
 */
#include "engine/audio/null_audio_backend.h"

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/audio/wav_duration.h"
#include "engine/core/log.h"
#include "engine/core/shared_file_cache.h"

namespace engine {
namespace {

bool StartsWithOggMagic(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, 4> magic{};
  // A file shorter than four bytes fails the read and so counts as not Ogg.
  return in.read(magic.data(), magic.size()) && std::memcmp(magic.data(), "OggS", 4) == 0;
}

// Every world's backend opens the same sounds: each header is read once per process.
std::optional<double> SharedWavDuration(const std::filesystem::path& file) {
  static SharedFileCache<double> durations;
  // A null pointer means no readable length, and becomes nullopt for the caller.
  const std::shared_ptr<const double> length = durations.Get(file, [&file]() -> std::shared_ptr<const double> {
    const std::optional<double> read = WavDurationSeconds(file);
    return read ? std::make_shared<const double>(*read) : nullptr;
  });
  return length ? std::optional<double>(*length) : std::nullopt;
}

}  // namespace

std::shared_ptr<AudioSample> NullAudioBackend::Open(const std::string& clipName, const std::filesystem::path& file) {
  // WAV is tried first; a file that gives no duration may still be Ogg, and only when both checks
  // fail is it reported and refused.
  if (std::optional<double> length = SharedWavDuration(file))
    return std::make_shared<AudioSample>(clipName, file, length);
  // Ogg lengths would need decoding; such a sound counts as over at the next tick unless it loops.
  if (StartsWithOggMagic(file)) return std::make_shared<AudioSample>(clipName, file, std::nullopt);
  LogWarning("sound file " + file.string() + " is not a readable WAV or Ogg file; it plays as silence");
  return nullptr;
}

// Creates a source with volume 1 and pitch 1 on first use. A first SetVolume(1) on it therefore
// changes nothing and records no event.
NullAudioBackend::Source& NullAudioBackend::SourceFor(AudioSourceId id) { return sources_[id]; }

// Unlike SourceFor this never adds an entry, so the queries below answer false or 0 for an unknown
// or released id.
const NullAudioBackend::Source* NullAudioBackend::FindSource(AudioSourceId id) const {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

void NullAudioBackend::Record(AudioEvent::Kind kind, AudioSourceId source, float value) {
  // Clip and loop stay at their empty values; Play and PlayOneShot build their events themselves
  // because they need them.
  events_.push_back(AudioEvent{kind, source, {}, value, false});
}

void NullAudioBackend::Play(AudioSourceId id, const std::shared_ptr<AudioSample>& sample,
                            const AudioVoiceSettings& settings) {
  Source& source = SourceFor(id);
  source.volume = settings.volume;
  source.pitch = settings.pitch;
  // A new Play lifts an earlier pause without an UnPause event, and leaves running one-shots
  // alone.
  source.paused = false;
  source.hasOwnSound = true;
  // Replaces the previous voice outright, so the new sound starts at position 0.
  source.own = Voice{sample, 0, settings.loop};
  events_.push_back(AudioEvent{AudioEvent::Kind::Play, id, sample->clipName(), settings.volume, settings.loop});
}

void NullAudioBackend::PlayOneShot(AudioSourceId id, const std::shared_ptr<AudioSample>& sample,
                                   const AudioVoiceSettings& settings, float volumeScale) {
  Source& source = SourceFor(id);
  // The source keeps the unscaled volume, so a later SetVolume compares against the right value;
  // the scale appears only in the event. Volume 0.8 with scale 0.5 is recorded as 0.4.
  source.volume = settings.volume;
  source.pitch = settings.pitch;
  // The pause flag is not touched, so a one-shot added to a paused source waits at 0 until the
  // source is resumed.
  source.oneShots.push_back(Voice{sample, 0, false});
  events_.push_back(
      AudioEvent{AudioEvent::Kind::OneShot, id, sample->clipName(), settings.volume * volumeScale, false});
}

void NullAudioBackend::Stop(AudioSourceId id) {
  Source& source = SourceFor(id);
  source.hasOwnSound = false;
  source.oneShots.clear();
  // Clearing the pause means an UnPause after Stop records nothing. Volume and pitch survive, and
  // the stop event is recorded even if nothing was playing.
  source.paused = false;
  Record(AudioEvent::Kind::Stop, id);
}

void NullAudioBackend::SetPaused(AudioSourceId id, bool paused) {
  Source& source = SourceFor(id);
  if (source.paused == paused) return;
  source.paused = paused;
  Record(paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::UnPause, id);
}

void NullAudioBackend::SetVolume(AudioSourceId id, float volume) {
  Source& source = SourceFor(id);
  // The source component sends its effective volume on every change, so this keeps repeats, such
  // as a new volume set while muted, out of the list.
  if (source.volume == volume) return;
  source.volume = volume;
  Record(AudioEvent::Kind::Volume, id, volume);
}

void NullAudioBackend::SetPitch(AudioSourceId id, float pitch) {
  Source& source = SourceFor(id);
  if (source.pitch == pitch) return;
  source.pitch = pitch;
  Record(AudioEvent::Kind::Pitch, id, pitch);
}

bool NullAudioBackend::IsPlaying(AudioSourceId id) const {
  const Source* source = FindSource(id);
  // Only a pause counts against playing; a source at pitch 0 still answers true here and is
  // reported by IsHalted.
  return source && source->hasOwnSound && !source->paused;
}

bool NullAudioBackend::IsHalted(AudioSourceId id) const {
  const Source* source = FindSource(id);
  return source && source->hasOwnSound && source->halted();
}

double NullAudioBackend::Position(AudioSourceId id) const {
  const Source* source = FindSource(id);
  return source && source->hasOwnSound ? source->own.position : 0;
}

size_t NullAudioBackend::OneShotCount(AudioSourceId id) const {
  const Source* source = FindSource(id);
  return source ? source->oneShots.size() : 0;
}

// Drops the state without recording a stop; events already recorded for the id remain.
void NullAudioBackend::Release(AudioSourceId id) { sources_.erase(id); }

bool NullAudioBackend::AdvanceVoice(Voice& voice, double seconds) {
  voice.position += seconds;
  // An unknown length counts as 0, so such a voice ends on its first advance, or stays at position
  // 0 if it loops.
  const double length = voice.sample->lengthSeconds().value_or(0);
  if (voice.position < length) return true;
  if (!voice.loop) return false;
  // The overshoot carries into the next round: a 2 s loop at 1.75 moved by 0.5 reaches 2.25 and
  // continues at 0.25. The check for a zero length is needed because fmod by 0 gives NaN.
  voice.position = length > 0 ? std::fmod(voice.position, length) : 0;
  return true;
}

void NullAudioBackend::Advance(double seconds) {
  for (auto& [id, source] : sources_) {
    // Covers a pause and any pitch of 0 or below, so positions never run backwards; one-shots
    // stand still together with the source's own sound.
    if (source.halted()) continue;
    // Pitch acts as playing speed: a 0.25 s step at pitch 2 moves each voice by 0.5 s.
    const double played = seconds * source.pitch;
    if (source.hasOwnSound) source.hasOwnSound = AdvanceVoice(source.own, played);
    std::erase_if(source.oneShots, [played](Voice& v) { return !AdvanceVoice(v, played); });
  }
}

}  // namespace engine
