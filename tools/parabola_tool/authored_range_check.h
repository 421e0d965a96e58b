#pragma once
// Checks the LevelMap's authored numbers: 1 to 5 balls, a goal the level can reach with what
// it holds (counting cups tagged "TrueCup", stars, glasses tagged "Glass"), a timed map's target
// and time, and a waterColor inside the water colour table.
#include <optional>

namespace tool {

class CheckedTemplate;

class AuthoredRangeCheck {
 public:
  // `waterColorCount`: entries in the water colour table, when it is known.
  explicit AuthoredRangeCheck(std::optional<int> waterColorCount) : waterColorCount_(waterColorCount) {}

  void Run(CheckedTemplate& checked) const;

 private:
  void CheckWaterColor(CheckedTemplate& checked, int waterColor) const;

  std::optional<int> waterColorCount_;
};

}  // namespace tool
