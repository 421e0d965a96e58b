/*
 * Loads sprites on demand and owns their textures, together with a white pixel, soft discs and a
 * magenta box that it makes itself. Get answers from the cache and calls Load on a miss; Load
 * picks the PNG or SVG reader and falls back to MakeStandIn when no texture comes back. Failures
 * are cached like successes, so a bad name is tried and logged once. The device is held by
 * reference and must outlive the library, whose destructor gives the textures back.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {

constexpr int kStandInSide = 32;
constexpr int kMinDisc = 2;
constexpr int kMaxDisc = 128;
constexpr float kReferenceHeight = 1920;

std::uint32_t PackRgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  // Bytes in memory r, g, b, a on a little-endian machine.
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
         static_cast<std::uint32_t>(a) << 24;
}

// Magenta with a dark magenta frame, so a missing sprite's outline is visible too.
std::vector<std::uint32_t> StandInPixels() {
  std::vector<std::uint32_t> pixels(kStandInSide * kStandInSide);
  for (int y = 0; y < kStandInSide; ++y)
    for (int x = 0; x < kStandInSide; ++x) {
      // The frame is two pixels wide on each side of the 32.
      const bool edge = x < 2 || y < 2 || x >= kStandInSide - 2 || y >= kStandInSide - 2;
      pixels[y * kStandInSide + x] = edge ? PackRgba(120, 0, 120, 255) : PackRgba(255, 0, 255, 255);
    }
  return pixels;
}

// White, with alpha falling off over the outer pixel and a half.
std::vector<std::uint32_t> DiscPixels(int side) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(side) * side);
  const float radius = side * 0.5f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Distances are taken from pixel centres, hence the half pixel.
      const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
      // Alpha is one half at the radius, full 0.75 pixels inside it and zero 0.75 outside. On a
      // disc of side 2 each centre lies 0.707 from the middle: (1 - 0.707) / 1.5 + 0.5 is about
      // 0.695, an alpha of 177.
      const float edge = std::clamp((radius - std::sqrt(dx * dx + dy * dy)) / 1.5f + 0.5f, 0.f, 1.f);
      pixels[y * side + x] = PackRgba(255, 255, 255, static_cast<std::uint8_t>(edge * 255));
    }
  return pixels;
}

}  // namespace

SpriteLibrary::SpriteLibrary(RenderDevice& device, std::filesystem::path spriteDir)
    : device_(device), spriteDir_(std::move(spriteDir)) {
  const std::uint32_t whitePixel = PackRgba(255, 255, 255, 255);
  white_.name = "white";
  white_.texture = {device_.CreateTexture(1, 1, std::span(&whitePixel, 1)), 1, 1};
  white_.authoredSize = {1, 1};
  const auto pixels = StandInPixels();
  standInTexture_.texture = {device_.CreateTexture(kStandInSide, kStandInSide, pixels), kStandInSide, kStandInSide};
}

SpriteLibrary::~SpriteLibrary() {
  for (auto& [name, sprite] : sprites_)
    if (!sprite->standIn) device_.DestroyTexture(sprite->texture.id);
  device_.DestroyTexture(white_.texture.id);
  for (auto& [side, disc] : discs_) device_.DestroyTexture(disc.texture.id);
  device_.DestroyTexture(standInTexture_.texture.id);
}

// An output 960 high gives 0.5; one 240 high would give 0.125 and is held at 0.25.
float SpriteLibrary::ScaleForOutputHeight(int outputHeight) {
  return std::clamp(static_cast<float>(outputHeight) / kReferenceHeight, 0.25f, 2.f);
}

// The pointer stays good for the library's lifetime: entries are never removed, and each sprite
// sits in its own allocation.
const Sprite* SpriteLibrary::Get(std::string_view name) {
  if (name.empty()) return nullptr;
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
  return Load(std::string(name));
}

const Sprite& SpriteLibrary::white() { return white_; }

const Sprite& SpriteLibrary::Disc(int diameter) {
  // Clamping comes before the lookup, so diameters 1 and 2 share one disc. References handed out
  // earlier survive later insertions, because map nodes do not move.
  const int side = std::clamp(diameter, kMinDisc, kMaxDisc);
  if (auto it = discs_.find(side); it != discs_.end()) return it->second;
  Sprite& disc = discs_[side];
  disc.name = "disc";
  disc.texture = {device_.CreateTexture(side, side, DiscPixels(side)), side, side};
  disc.authoredSize = {side, side};
  return disc;
}

bool SpriteLibrary::IsInsideSpriteDir(std::string_view name) const {
  const std::filesystem::path relative(name);
  // Joining an absolute path to the sprite folder would replace the folder altogether.
  if (relative.is_absolute()) return false;
  // A ".." is refused wherever it stands, even in "a/../b", which would end up inside the folder.
  return std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
}

const Sprite* SpriteLibrary::Load(const std::string& name) {
  // Pictures the tools draw are PNG files named with their extension, kept at their own size;
  // every other sprite is an SVG rasterised at the output's scale.
  const bool picture = name.ends_with(".png");
  std::string file = name;
  if (!picture && !file.ends_with(".svg")) file += ".svg";
  const std::filesystem::path path = spriteDir_ / file;
  // Kept for a name that is refused, since no loader then runs to fill it in.
  std::string error = "the name leaves the sprite folder";
  std::optional<TextureInfo> texture;
  if (IsInsideSpriteDir(name))
    texture = picture ? device_.LoadPng(path.string(), error) : device_.LoadSvg(path.string(), scale_, error);
  std::unique_ptr<Sprite> sprite;
  if (texture) {
    sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->texture = *texture;
    // Undoes the raster scale: an SVG 100 wide loaded at scale 2 has a 200-pixel texture and is
    // still 100 authoring pixels.
    sprite->authoredSize = glm::vec2(texture->width, texture->height) / (picture ? 1.f : scale_);
  } else {
    LogError("sprite '" + name + "': cannot load " + path.string() + " (" + error + "); drawing a magenta box");
    sprite = MakeStandIn(name);
  }
  // Taken before the move, which leaves `sprite` null.
  const Sprite* raw = sprite.get();
  sprites_.emplace(name, std::move(sprite));
  return raw;
}

// Copies the shared texture's id, so nothing is uploaded. The size is set to one world unit a side
// instead of the texture's 32 pixels, and the flag stops the destructor from freeing the shared
// texture for each copy.
std::unique_ptr<Sprite> SpriteLibrary::MakeStandIn(const std::string& name) {
  auto sprite = std::make_unique<Sprite>(standInTexture_);
  sprite->name = name;
  sprite->authoredSize = {Sprite::kPixelsPerUnit, Sprite::kPixelsPerUnit};
  sprite->standIn = true;
  return sprite;
}

}  // namespace engine
