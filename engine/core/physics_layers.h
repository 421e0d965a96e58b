#pragma once
// Named collision layers and the matrix of which layers collide, authored in
// content/physics/layers.json. A game object's layer is an index 0..31; a layer mask has bit i
// set for layer i. The game's table is read once per process and shared, read-only, by every
// world on every thread; the data loader reads layer names from it and physics the matrix, so
// it sits here, below both.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class PhysicsLayers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kAllLayers = -1;

  // The table of the current world's content folder, read once per folder (every layer collides with
  // every other when the file is missing or bad; the problem is logged).
  static const PhysicsLayers& Global();

  PhysicsLayers();

  // Replaces the table with the file's. On a bad file: a message naming it, and false.
  bool LoadFile(const std::string& path);
  // The same from text; `source` names it in messages.
  bool LoadText(std::string_view text, std::string_view source);

  // -1 for a name that no layer has.
  int NameToLayer(std::string_view name) const;
  // "" for a layer without a name (or out of range).
  const std::string& LayerToName(int layer) const;
  // Mask of the named layers; unknown names are logged and left out.
  int GetMask(std::initializer_list<std::string_view> names) const;

  bool Collides(int layerA, int layerB) const;
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  // Mask of the layers that `layer` collides with.
  uint32_t CollisionMask(int layer) const;

  // Layers outside 0..31 act as layer 0.
  static int Clamp(int layer);

 private:
  void Reset();
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> masks_{};
};

}  // namespace engine
