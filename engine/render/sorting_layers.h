#pragma once
// Sorting layers by name, drawn in list order; within a layer, renderers draw by sorting order
// and then in hierarchy order.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // The layers, back to front. Starts as Background, Default, Foreground, Effects.
  static const std::vector<std::string>& names();
  static void SetNames(std::vector<std::string> names);
  // Position of the layer in the list; an unknown name is reported once and sorts as Default.
  static int IndexOf(std::string_view name);
};

}  // namespace engine
