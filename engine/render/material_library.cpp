#include "engine/render/material_library.h"

#include "engine/core/world_local.h"

namespace engine {

// Game code tints shared materials (the water colour), so each world has its own.
std::map<std::string, std::unique_ptr<Material>, std::less<>>& MaterialLibrary::Table() {
  static WorldLocal<std::map<std::string, std::unique_ptr<Material>, std::less<>>> table;
  return *table;
}

Material& MaterialLibrary::Shared(std::string_view name) {
  if (name.empty()) name = "Default";
  auto& table = Table();
  if (auto it = table.find(name); it != table.end()) return *it->second;
  auto material = std::make_unique<Material>(std::string(name));
  Material& raw = *material;
  table.emplace(std::string(name), std::move(material));
  return raw;
}

void MaterialLibrary::Reset() { Table().clear(); }

}  // namespace engine
