/*
 * Loads the layer table from JSON and answers name and collision queries on it. Loading starts
 * from the defaults, stores the names, then uses those names to resolve the "ignore" pairs, which
 * clear bits in the collision masks. The matrix is kept symmetric: masks_[a] has bit b exactly
 * when masks_[b] has bit a. Any load failure ends in the defaults again, so a half-applied table
 * is not left behind.
 */
#include "engine/core/physics_layers.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/core/shared_file_cache.h"
#include "engine/core/world_local.h"
#include "engine/platform/content_dir.h"

namespace engine {
namespace {

// LayerToName returns a reference, so a miss needs a string that outlives the call.
const std::string kNoName;

// A layer given as a name from the file's "layers", or "*" for every layer: -2.
constexpr int kEveryLayer = -2;

// The whole text must be a number: "7" gives 7, while "", " 7" and "7a" give -1. A value such as
// "-3" comes back as -3 and is left to the caller's range check.
int ParseIndex(const std::string& text) {
  int index = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (error != std::errc() || end != text.data() + text.size()) return -1;
  return index;
}

}  // namespace

const PhysicsLayers& PhysicsLayers::Global() {
  // Read from the content folder the world runs on (a --content override included), once per
  // folder for the whole process; each world keeps its table at hand for the contact filter.
  static SharedFileCache<PhysicsLayers> tables;
  static WorldLocal<std::shared_ptr<const PhysicsLayers>> current{[] {
    const std::filesystem::path file = ContentDir() / "physics" / "layers.json";
    return tables.Get(file, [&file] {
      auto table = std::make_shared<PhysicsLayers>();
      table->LoadFile(file.string());
      return std::shared_ptr<const PhysicsLayers>(std::move(table));
    });
  }};
  return **current;
}

PhysicsLayers::PhysicsLayers() { Reset(); }

void PhysicsLayers::Reset() {
  for (auto& n : names_) n.clear();
  names_[0] = "Default";
  masks_.fill(0xFFFFFFFFu);
}

int PhysicsLayers::Clamp(int layer) { return layer >= 0 && layer < kCount ? layer : 0; }

bool PhysicsLayers::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    LogWarning("physics layers: cannot read '" + path + "'; every layer collides with every other");
    Reset();
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path);
}

bool PhysicsLayers::LoadText(std::string_view text, std::string_view source) {
  // The steps below only set names and clear mask bits, so without this reset entries of an
  // earlier table would survive.
  Reset();
  const std::string where(source);
  // The reset here also discards names and ignored pairs stored before the bad entry was reached.
  auto fail = [&](const std::string& what) {
    LogError("physics layers '" + where + "': " + what + "; every layer collides with every other");
    Reset();
    return false;
  };
  // This text survives only when parsing succeeds but yields another kind of value, such as a
  // list; a parse failure overwrites it.
  std::string error = "not an object";
  const std::optional<nlohmann::json> parsed = ParseJsonText(text, error);
  if (!parsed || !parsed->is_object()) return fail("not a JSON object (" + error + ")");
  const nlohmann::json& doc = *parsed;

  if (doc.contains("layers")) {
    const auto& layers = doc["layers"];
    if (!layers.is_object()) return fail("\"layers\" must map layer numbers to names");
    for (const auto& [key, value] : layers.items()) {
      const int index = ParseIndex(key);
      if (index < 0 || index >= kCount) return fail("\"layers\": \"" + key + "\" is not a layer number 0..31");
      if (!value.is_string()) return fail("\"layers\"/\"" + key + "\" must be a name");
      names_[static_cast<size_t>(index)] = value.get<std::string>();
    }
  }

  // Gives a layer index, kEveryLayer for "*", or -1 for an entry that names no layer. It looks
  // names up in names_, so "layers" has to be read first. Since "*" is tested before the lookup, a
  // layer with that name can only be given by number.
  auto resolve = [&](const nlohmann::json& entry) -> int {
    if (entry.is_number_integer()) {
      const int index = entry.get<int>();
      return index >= 0 && index < kCount ? index : -1;
    }
    if (!entry.is_string()) return -1;
    const std::string name = entry.get<std::string>();
    return name == "*" ? kEveryLayer : NameToLayer(name);
  };
  if (doc.contains("ignore")) {
    const auto& ignore = doc["ignore"];
    if (!ignore.is_array()) return fail("\"ignore\" must be a list of layer pairs");
    for (size_t i = 0; i < ignore.size(); ++i) {
      const auto& pair = ignore[i];
      const std::string at = "\"ignore\"[" + std::to_string(i) + "]";
      if (!pair.is_array() || pair.size() != 2) return fail(at + " must be a pair of layers");
      const int a = resolve(pair[0]);
      const int b = resolve(pair[1]);
      if (a == -1 || b == -1) return fail(at + " names a layer that does not exist");
      // A plain pair matches one (x, y) out of 1024. With ["*", 3], a is -2 and b is 3, so every x
      // matches with y = 3: bit 3 leaves all masks and mask 3 becomes empty.
      for (int x = 0; x < kCount; ++x)
        for (int y = 0; y < kCount; ++y)
          if ((a == kEveryLayer || a == x) && (b == kEveryLayer || b == y)) IgnoreLayerCollision(x, y);
    }
  }
  return true;
}

// Unnamed layers are skipped so that an empty name finds nothing. If two layers share a name, the
// lower index is returned.
int PhysicsLayers::NameToLayer(std::string_view name) const {
  for (int i = 0; i < kCount; ++i)
    if (!names_[static_cast<size_t>(i)].empty() && names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
  return layer >= 0 && layer < kCount ? names_[static_cast<size_t>(layer)] : kNoName;
}

int PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      LogWarning("physics layers: no layer is named '" + std::string(name) + "'");
      continue;
    }
    mask |= 1u << layer;
  }
  // Layers 0 and 3 give 1 | 8 = 9. Layer 31 lands in the sign bit, so a mask with all 32 layers
  // equals kAllLayers.
  return static_cast<int>(mask);
}

// Reading one row is enough because IgnoreLayerCollision writes both halves of the matrix.
bool PhysicsLayers::Collides(int layerA, int layerB) const {
  return (masks_[static_cast<size_t>(Clamp(layerA))] >> Clamp(layerB)) & 1u;
}

// Ignoring 1 and 3 clears bit 3 in masks_[1] and bit 1 in masks_[3]. An out-of-range layer changes
// the row of layer 0.
void PhysicsLayers::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  const int a = Clamp(layerA), b = Clamp(layerB);
  if (ignore) {
    masks_[static_cast<size_t>(a)] &= ~(1u << b);
    masks_[static_cast<size_t>(b)] &= ~(1u << a);
  } else {
    masks_[static_cast<size_t>(a)] |= 1u << b;
    masks_[static_cast<size_t>(b)] |= 1u << a;
  }
}

uint32_t PhysicsLayers::CollisionMask(int layer) const { return masks_[static_cast<size_t>(Clamp(layer))]; }

}  // namespace engine
