/*
 * Plays game sounds through SDL_mixer. A source has at most one sound of its own, on the music
 * stream or on an effects channel, and may have one-shots on further channels. The backend notes
 * which source started what, and asks the mixer whether it still sounds each time it matters, so
 * sounds that end by themselves need no callback. Samples are decoded on first play and share
 * ownership of the open mixer with the backend. Without a sound device, a silent backend takes its
 * place.
 */
#include "engine/backends/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Both the number of channels the mixer allocates and the length of channels_, so a channel number
// from the mixer is always a valid index.
constexpr int kEffectsChannels = 32;
constexpr int kSampleRate = 44100;
// At 44100 frames a second, one buffer lasts about 23 milliseconds.
constexpr int kBufferFrames = 1024;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. The lower bound matters, because the
// mixer takes a negative volume as a question and changes nothing.
int MixerVolume(float volume) { return std::clamp(int(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

double NowSeconds() { return double(SDL_GetTicks64()) / 1000.0; }

// A loaded chunk is already converted to the output format, so its byte count gives its length.
// For 16-bit stereo a frame is 4 bytes, so 176400 bytes at 44100 Hz last one second. Empty when
// the mixer is not open.
std::optional<double> ChunkLengthSeconds(const Mix_Chunk* chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return std::nullopt;
  const int bytesPerFrame = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  return double(chunk->alen) / double(frequency * bytesPerFrame);
}

}  // namespace

// The open mixer; closed when the backend and every sample it opened are gone.
struct SdlAudioBackend::Device {
  // Made only after the mixer has been opened, since the destructor undoes that opening. Copying
  // is ruled out because a second copy would close the mixer twice.
  Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

// A sound file, decoded the first time it is played on each kind of output.
struct SdlAudioBackend::Sample final : AudioSample {
  Sample(std::string clipName, std::filesystem::path file, std::shared_ptr<Device> device)
      : AudioSample(std::move(clipName), std::move(file), std::nullopt), device(std::move(device)) {}
  // The body runs before the device member is released, so the chunk and music are freed while the
  // mixer is still open.
  ~Sample() override {
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
  }

  // The tried flag keeps a file that failed to decode from being read again on every play; later
  // calls just return null.
  Mix_Chunk* Chunk() {
    if (!chunk && !chunkTried) {
      chunkTried = true;
      chunk = Mix_LoadWAV(file().string().c_str());
      if (chunk) {
        length = ChunkLengthSeconds(chunk);
      } else {
        ReportUndecodable();
      }
    }
    return chunk;
  }

  Mix_Music* Music() {
    if (!music && !musicTried) {
      musicTried = true;
      music = Mix_LoadMUS(file().string().c_str());
      if (music) {
        const double duration = Mix_MusicDuration(music);
        // The mixer gives a negative duration when it does not know it, and the length is then
        // left as it was.
        if (duration > 0) length = duration;
      } else {
        ReportUndecodable();
      }
    }
    return music;
  }

  // Warns once per sample, even if it fails both as an effect and as music.
  void ReportUndecodable() {
    if (reported) return;
    reported = true;
    LogWarning("sound file " + file().string() + " could not be decoded (" + Mix_GetError() + "); it plays as silence");
  }

  std::shared_ptr<Device> device;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  bool chunkTried = false;
  bool musicTried = false;
  bool reported = false;
  std::optional<double> length;
};

struct SdlAudioBackend::Source {
  float volume = 1;
  float pitch = 1;
  bool paused = false;
  // The own sound.
  bool hasOwn = false;
  AudioBus bus = AudioBus::Effects;
  // Set only for an own sound on the effects bus; -1 means there is none. The mixer may hand the
  // channel to another sound later, so check OwnSoundLive before using it.
  int channel = -1;
  bool loop = false;
  // Keeps the decoded data alive while the own sound plays, and gives Position its length.
  std::shared_ptr<AudioSample> sample;
  // How long the own sound has sounded: seconds before the last halt, plus the run since.
  double playedBefore = 0;
  double runningSince = 0;
  bool running = false;

  // The mixer cannot play at zero or negative speed, so such a pitch halts the sound just as a
  // pause does.
  bool halted() const { return paused || pitch <= 0; }
  void StartClock() {
    playedBefore = 0;
    running = !halted();
    runningSince = NowSeconds();
  }
  // Acts only when the halted state has changed, so repeated calls do no harm. A sound started at
  // 10 s, paused at 12 s and resumed at 15 s has played 2 + 1 = 3 seconds at 16 s.
  void UpdateClock() {
    if (running && halted()) {
      playedBefore += NowSeconds() - runningSince;
      running = false;
    } else if (!running && !halted()) {
      runningSince = NowSeconds();
      running = true;
    }
  }
  double played() const { return playedBefore + (running ? NowSeconds() - runningSince : 0); }
};

// Each failure undoes what was set up before it, and the result is never null.
std::shared_ptr<AudioBackend> SdlAudioBackend::OpenOrSilent() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogInfo(std::string("no sound device (") + SDL_GetError() + "): the game runs silent");
    return std::make_shared<NullAudioBackend>();
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    LogInfo(std::string("no sound device (") + Mix_GetError() + "): the game runs silent");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_shared<NullAudioBackend>();
  }
  Mix_AllocateChannels(kEffectsChannels);
  return std::shared_ptr<AudioBackend>(new SdlAudioBackend(std::make_shared<Device>()));
}

SdlAudioBackend::SdlAudioBackend(std::shared_ptr<Device> device)
    : device_(std::move(device)), channels_(kEffectsChannels) {}

// Samples held elsewhere can keep the device open after the backend is gone, so the sounds are
// halted here and not left to the device.
SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

// Only tests that the file can be opened; whether it can be decoded shows at the first play. Gives
// null for an unreadable file, which must not be passed on to Play or PlayOneShot.
std::shared_ptr<AudioSample> SdlAudioBackend::Open(const std::string& clipName, const std::filesystem::path& file) {
  if (!std::ifstream(file, std::ios::binary)) {
    LogWarning("sound file " + file.string() + " cannot be read; it plays as silence");
    return nullptr;
  }
  return std::make_shared<Sample>(clipName, file, device_);
}

// Creates a source with default settings for an unknown id. The const queries use FindSource
// instead, which adds nothing.
SdlAudioBackend::Source& SdlAudioBackend::SourceFor(AudioSourceId id) { return sources_[id]; }

const SdlAudioBackend::Source* SdlAudioBackend::FindSource(AudioSourceId id) const {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

// The channel record outlives its sound, so the mixer is asked as well. A paused channel still
// counts as playing there, which keeps halted sounds live and their channels from being reused.
bool SdlAudioBackend::OwnsLiveChannel(AudioSourceId id, int channel, bool own) const {
  const Channel& c = channels_[size_t(channel)];
  return c.owner == id && c.own == own && Mix_Playing(channel);
}

bool SdlAudioBackend::OwnsMusic(AudioSourceId id) const { return musicOwner_ == id && Mix_PlayingMusic(); }

bool SdlAudioBackend::OwnSoundLive(AudioSourceId id, const Source& source) const {
  if (!source.hasOwn) return false;
  if (source.bus == AudioBus::Music) return OwnsMusic(id);
  return source.channel >= 0 && OwnsLiveChannel(id, source.channel, true);
}

// Gives -1 when all channels are busy; no running sound is cut off to make room.
int SdlAudioBackend::FreeChannel() const {
  for (int channel = 0; channel < kEffectsChannels; ++channel)
    if (!Mix_Playing(channel)) return channel;
  return -1;
}

// The source must already exist, as at() throws otherwise. False when the file cannot be decoded
// or no channel is free, and then nothing has changed for the source.
bool SdlAudioBackend::StartOnChannel(AudioSourceId id, Sample& sample, bool own, bool loop, float volumeScale) {
  Mix_Chunk* chunk = sample.Chunk();
  const int channel = FreeChannel();
  if (!chunk || channel < 0) return false;
  const Source& source = sources_.at(id);
  channels_[size_t(channel)] = Channel{id, own, volumeScale};
  // Set before playing, so the sound does not begin at the volume left by the channel's last user.
  // Volume 0.5 with scale 0.5 gives 32 of 128.
  Mix_Volume(channel, MixerVolume(source.volume * volumeScale));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  // Must follow the start, because starting a channel clears its pause. A one-shot on a halted
  // source thus waits for the source to resume.
  if (source.halted()) Mix_Pause(channel);
  if (own) sources_.at(id).channel = channel;
  return true;
}

bool SdlAudioBackend::StartMusic(AudioSourceId id, Sample& sample, bool loop) {
  Mix_Music* music = sample.Music();
  // Returns before anything is touched, so music that cannot be decoded does not silence the music
  // now playing.
  if (!music) return false;
  if (musicOwner_ != 0 && musicOwner_ != id)
    if (auto other = sources_.find(musicOwner_); other != sources_.end()) other->second.hasOwn = false;
  const Source& source = sources_.at(id);
  musicOwner_ = id;
  Mix_VolumeMusic(MixerVolume(source.volume));
  Mix_PlayMusic(music, loop ? -1 : 0);
  if (source.halted()) Mix_PauseMusic();
  return true;
}

void SdlAudioBackend::StopOwnSound(AudioSourceId id) {
  Source& source = SourceFor(id);
  // Without this check, a sound that has ended could lead to halting whatever another source now
  // plays on the same channel.
  if (OwnSoundLive(id, source)) {
    if (source.bus == AudioBus::Music) {
      Mix_HaltMusic();
      musicOwner_ = 0;
    } else {
      Mix_HaltChannel(source.channel);
    }
  }
  source.hasOwn = false;
  source.channel = -1;
  source.sample.reset();
}

void SdlAudioBackend::Play(AudioSourceId id, const std::shared_ptr<AudioSample>& sample,
                           const AudioVoiceSettings& settings) {
  // Has to come before the settings are stored, because it uses the old bus to find the sound to
  // stop.
  StopOwnSound(id);
  Source& source = SourceFor(id);
  source.volume = settings.volume;
  source.pitch = settings.pitch;
  source.paused = false;
  source.bus = settings.bus;
  source.loop = settings.loop;
  WarnOnceAboutPitch(settings.pitch);
  // Cast without a check: the sample must be non-null and come from this backend's Open.
  auto& sdlSample = static_cast<Sample&>(*sample);
  const bool started = settings.bus == AudioBus::Music ? StartMusic(id, sdlSample, settings.loop)
                                                       : StartOnChannel(id, sdlSample, true, settings.loop, 1);
  // The source then keeps its new settings but has no own sound, so IsPlaying answers false.
  if (!started) return;
  source.hasOwn = true;
  source.sample = sample;
  source.StartClock();
}

// Leaves the own sound alone and is dropped silently when it cannot start. The source does not
// hold on to the sample, unlike in Play.
void SdlAudioBackend::PlayOneShot(AudioSourceId id, const std::shared_ptr<AudioSample>& sample,
                                  const AudioVoiceSettings& settings, float volumeScale) {
  Source& source = SourceFor(id);
  source.volume = settings.volume;
  source.pitch = settings.pitch;
  StartOnChannel(id, static_cast<Sample&>(*sample), false, false, volumeScale);
}

void SdlAudioBackend::Stop(AudioSourceId id) {
  StopOwnSound(id);
  for (int channel = 0; channel < kEffectsChannels; ++channel)
    if (OwnsLiveChannel(id, channel, false)) Mix_HaltChannel(channel);
  SourceFor(id).paused = false;
}

// Brings the mixer in line with the source after a change of pause or pitch, for the own sound and
// the one-shots alike. Since either one halts, raising the pitch from 0 to 1 on a paused source
// leaves it halted.
void SdlAudioBackend::ApplyHalt(AudioSourceId id) {
  Source& source = SourceFor(id);
  const bool halt = source.halted();
  for (int channel = 0; channel < kEffectsChannels; ++channel) {
    if (channels_[size_t(channel)].owner != id || !Mix_Playing(channel)) continue;
    if (halt) {
      Mix_Pause(channel);
    } else {
      Mix_Resume(channel);
    }
  }
  if (OwnsMusic(id)) {
    if (halt) {
      Mix_PauseMusic();
    } else {
      Mix_ResumeMusic();
    }
  }
  source.UpdateClock();
}

// Each channel keeps its own scale, so one-shots stay in proportion when the source's volume
// changes.
void SdlAudioBackend::ApplyVolume(AudioSourceId id) {
  const Source& source = SourceFor(id);
  for (int channel = 0; channel < kEffectsChannels; ++channel) {
    const Channel& c = channels_[size_t(channel)];
    if (c.owner == id && Mix_Playing(channel)) Mix_Volume(channel, MixerVolume(source.volume * c.volumeScale));
  }
  if (OwnsMusic(id)) Mix_VolumeMusic(MixerVolume(source.volume));
}

void SdlAudioBackend::SetPaused(AudioSourceId id, bool paused) {
  SourceFor(id).paused = paused;
  ApplyHalt(id);
}

void SdlAudioBackend::SetVolume(AudioSourceId id, float volume) {
  SourceFor(id).volume = volume;
  ApplyVolume(id);
}

void SdlAudioBackend::SetPitch(AudioSourceId id, float pitch) {
  SourceFor(id).pitch = pitch;
  WarnOnceAboutPitch(pitch);
  ApplyHalt(id);
}

// A pitch of zero or less is left out because it halts the sound and is honoured. The flag covers
// the whole backend, so only the first other pitch is logged.
void SdlAudioBackend::WarnOnceAboutPitch(float pitch) {
  if (pitch <= 0 || pitch == 1 || pitchWarned_) return;
  pitchWarned_ = true;
  LogInfo("audio: pitch " + std::to_string(pitch) + " plays at normal speed (the mixer cannot resample)");
}

// Looks at the pause flag and not at halted(), so a sound stopped by pitch 0 still counts as
// playing, and IsHalted is true for it as well.
bool SdlAudioBackend::IsPlaying(AudioSourceId id) const {
  const Source* source = FindSource(id);
  return source && !source->paused && OwnSoundLive(id, *source);
}

bool SdlAudioBackend::IsHalted(AudioSourceId id) const {
  const Source* source = FindSource(id);
  return source && source->halted() && OwnSoundLive(id, *source);
}

// Measured by the clock and not read from the mixer. A looping sound of 2 seconds that has played
// for 5 is at 1; if its length is unknown, the time simply keeps growing. Zero when no own sound
// is live.
double SdlAudioBackend::Position(AudioSourceId id) const {
  const Source* source = FindSource(id);
  if (!source || !OwnSoundLive(id, *source)) return 0;
  const double played = source->played();
  const std::optional<double> length = static_cast<const Sample&>(*source->sample).length;
  return source->loop && length && *length > 0 ? std::fmod(played, *length) : played;
}

size_t SdlAudioBackend::OneShotCount(AudioSourceId id) const {
  size_t count = 0;
  for (int channel = 0; channel < kEffectsChannels; ++channel)
    if (OwnsLiveChannel(id, channel, false)) ++count;
  return count;
}

// Stop goes first because it needs the source entry and the channel records to find the sounds it
// has to halt.
void SdlAudioBackend::Release(AudioSourceId id) {
  Stop(id);
  sources_.erase(id);
  std::replace_if(
      channels_.begin(), channels_.end(), [id](const Channel& c) { return c.owner == id; }, Channel{});
}

}  // namespace engine
