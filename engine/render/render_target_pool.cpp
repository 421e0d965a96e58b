/*
 * Keeps every target it creates in a list with an in-use flag, and hands out the first free one of
 * exactly the requested size before creating another.
 */
#include "engine/render/render_target_pool.h"

#include "engine/render/render_device.h"

namespace engine {

RenderTargetPool::~RenderTargetPool() {
  for (const Entry& e : targets_) device_.DestroyTexture(e.target.id);
}

TextureInfo RenderTargetPool::GetTemporary(int width, int height) {
  for (Entry& e : targets_)
    if (!e.inUse && e.target.width == width && e.target.height == height) {
      e.inUse = true;
      return e.target;
    }
  const TextureId id = device_.CreateRenderTarget(width, height);
  // A failed creation is not recorded, so a later request tries the device again.
  if (id == 0) return {};
  targets_.push_back({{id, width, height}, true});
  return targets_.back().target;
}

void RenderTargetPool::ReleaseTemporary(TextureId target) {
  for (Entry& e : targets_)
    if (e.target.id == target) e.inUse = false;
}

}  // namespace engine
