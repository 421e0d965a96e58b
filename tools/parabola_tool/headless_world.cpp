/*
 * Adds the event, animation and audio systems to the world, with animations and sounds taken from
 * the same content directory and the null backend in place of a sound device.
 */
#include "tools/parabola_tool/headless_world.h"

#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/platform/content_dir.h"
#include "engine/ui/event_system.h"

namespace tool {

HeadlessWorld::HeadlessWorld() {
  const std::filesystem::path content = engine::ContentDir();
  world_.AddSystem<engine::EventSystem>(world_);
  world_.AddSystem<engine::AnimationSystem>(content);
  world_.AddSystem<engine::AudioSystem>(std::make_shared<engine::NullAudioBackend>(), content / "sounds");
}

}  // namespace tool
