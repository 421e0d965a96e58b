#pragma once
// Shared materials by name. Asking for a name that does not exist yet creates it with default
// values, so a scene and the code that tunes the material at run time meet on one instance.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/material.h"

namespace engine {

class MaterialLibrary {
 public:
  // The material of that name; "" and "Default" give the default material.
  static Material& Shared(std::string_view name);
  // Forgets every material (a new session or test).
  static void Reset();

 private:
  static std::map<std::string, std::unique_ptr<Material>, std::less<>>& Table();
};

}  // namespace engine
