#pragma once
// Offscreen colour targets handed out for a frame's passes (the liquid pass draws its drops
// into one) and taken back for reuse: asking again for a size that was released gets the same
// texture instead of a new one.
#include <vector>

#include "engine/render/render_types.h"

namespace engine {

class RenderDevice;

class RenderTargetPool {
 public:
  explicit RenderTargetPool(RenderDevice& device) : device_(device) {}
  ~RenderTargetPool();
  RenderTargetPool(const RenderTargetPool&) = delete;
  RenderTargetPool& operator=(const RenderTargetPool&) = delete;

  // A target of that size (id 0 when the device cannot make one).
  TextureInfo GetTemporary(int width, int height);
  void ReleaseTemporary(TextureId target);
  int targetCount() const { return static_cast<int>(targets_.size()); }

 private:
  struct Entry {
    TextureInfo target;
    bool inUse;
  };
  RenderDevice& device_;
  std::vector<Entry> targets_;
};

}  // namespace engine
