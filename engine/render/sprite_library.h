#pragma once
// Sprites by name ("balls/ball_gold" is content/sprites/balls/ball_gold.svg), rasterised once,
// on first use, at the scale the output suits. A file that is missing or does not parse is
// reported once, naming the file, and replaced by a magenta box so the fault is seen.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class RenderDevice;

class SpriteLibrary {
 public:
  SpriteLibrary(RenderDevice& device, std::filesystem::path spriteDir);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // Rasterisation scale: output pixels per authoring pixel. Sprites already loaded keep theirs.
  void SetScale(float scale) { scale_ = scale; }
  float scale() const { return scale_; }
  // The scale that draws a 1920-pixel-tall authoring canvas at `outputHeight` pixels.
  static float ScaleForOutputHeight(int outputHeight);

  // Never null: the sprite, or the stand-in box for a name that cannot be loaded. An empty
  // name is "no sprite" and gives null.
  const Sprite* Get(std::string_view name);
  // A white square, for untextured shapes (meshes, lines, particles without a sprite).
  const Sprite& white();
  // A white dot with a soft edge, `diameter` pixels across (clamped to 2..128), made on first
  // use: particles are drawn with the dot of their size, unscaled, which the software renderer
  // copies much faster than a stretched one.
  const Sprite& Disc(int diameter);

 private:
  const Sprite* Load(const std::string& name);
  std::unique_ptr<Sprite> MakeStandIn(const std::string& name);
  bool IsInsideSpriteDir(std::string_view name) const;

  RenderDevice& device_;
  std::filesystem::path spriteDir_;
  float scale_ = 1;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
  Sprite white_;
  std::map<int, Sprite> discs_;
  Sprite standInTexture_;
};

}  // namespace engine
