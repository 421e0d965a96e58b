/*
 * Connects a world's audio sources to a backend and turns clip names into opened samples. A name
 * is checked, looked up as a file in the sounds folder, opened by the backend and then cached for
 * the life of the system. The system also remembers the id of each source that asked for the
 * backend, because the backend may be shared and outlive the world. Once per update it passes real
 * time on to the backend.
 */
#include "engine/audio/audio_system.h"

#include <array>
#include <system_error>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/shared_file_cache.h"
#include "engine/core/world.h"
#include "engine/data/content_files.h"
#include "engine/platform/content_dir.h"

namespace engine {
namespace {

std::filesystem::path DefaultSoundsDir() { return ContentDir() / "sounds"; }

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(std::make_shared<NullAudioBackend>()) {}

AudioSystem::AudioSystem(std::shared_ptr<AudioBackend> backend) : AudioSystem(std::move(backend), DefaultSoundsDir()) {}

AudioSystem::AudioSystem(std::shared_ptr<AudioBackend> backend, std::filesystem::path soundsDir)
    : backend_(std::move(backend)), soundsDir_(std::move(soundsDir)) {}

AudioSystem::~AudioSystem() {
  // Only the ids seen by this system are released, so sources of another world on the same backend
  // keep playing.
  for (AudioSourceId source : sources_) backend_->Release(source);
}

AudioBackend& AudioSystem::BackendFor(AudioSourceId source) {
  // Every request registers the id, even a mere query; repeats change nothing because this is a
  // set.
  sources_.insert(source);
  return *backend_;
}

void AudioSystem::Forget(AudioSourceId source) {
  sources_.erase(source);
  backend_->Release(source);
}

AudioSystem& AudioSystem::Of(World& world) { return *world.GetOrAddSystem<AudioSystem>(); }

std::shared_ptr<AudioSample> AudioSystem::Sample(const AudioClip& clip) {
  if (clip.empty()) return nullptr;
  auto it = samples_.find(clip.name());
  // A null result is cached too, so a bad clip costs one search and one warning. A file added
  // later is therefore not noticed by this system.
  if (it == samples_.end()) it = samples_.emplace(clip.name(), OpenClip(clip.name())).first;
  return it->second;
}

namespace {
// The file a clip plays from; every world opens the same sounds, so each is looked up once per
// process (a missing one is looked for again next time).
std::shared_ptr<const std::filesystem::path> ClipFile(const std::filesystem::path& soundsDir, const std::string& name) {
  static SharedFileCache<std::filesystem::path> found;
  // The key is the full path without extension, so systems with different sounds folders do not
  // share results.
  return found.Get(soundsDir / name, [&]() -> std::shared_ptr<const std::filesystem::path> {
    static constexpr std::array<const char*, 2> kExtensions{".wav", ".ogg"};
    for (const char* extension : kExtensions) {
      // The extension is appended rather than replaced, so a name with a dot keeps it: "Door.open"
      // becomes "Door.open.wav". With both kinds present, .wav wins because it is tried first.
      std::filesystem::path file = soundsDir / (name + extension);
      std::error_code error;
      // The error_code overload makes a failed file check count as not found instead of throwing.
      if (std::filesystem::is_regular_file(file, error)) return std::make_shared<const std::filesystem::path>(file);
    }
    return nullptr;
  });
}
}  // namespace

std::shared_ptr<AudioSample> AudioSystem::OpenClip(const std::string& name) {
  // Must come before any path is built from the name; "../Outside", for example, would otherwise
  // leave the sounds folder.
  if (!IsSafeResourceName(name)) {
    LogWarning("sound '" + name + "': not a name inside " + soundsDir_.string() + "; it plays as silence");
    return nullptr;
  }
  if (const std::shared_ptr<const std::filesystem::path> file = ClipFile(soundsDir_, name)) return backend_->Open(name, *file);
  LogWarning("sound '" + name + "': neither " + (soundsDir_ / (name + ".wav")).string() +
             " nor .ogg exists; it plays as silence");
  return nullptr;
}

void AudioSystem::AfterUpdate(float) {
  // The parameter is ignored in favour of the unscaled time of the current world; without a
  // current world the backend's clock stands still.
  if (World* world = World::Current()) backend_->Advance(world->time().unscaledDeltaTime);
}

}  // namespace engine
