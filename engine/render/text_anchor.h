/*
 * Names the nine places text can take in a box and turns each into the share of free space left
 * before it.
 */
#pragma once
// Where text sits in its box.
#include <array>

#include "engine/core/field_visitor.h"

namespace engine {

// The order is relied on below: three columns to a row, rows from the top.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

template <>
struct EnumNames<TextAnchor> {
  static constexpr std::array<const char*, 9> names{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
};

// 0 left / top, 0.5 centre, 1 right / bottom.
inline float HorizontalShare(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
// The integer division must come first: LowerCenter is 7, so 7 / 3 is 2 and the share is 1.
inline float VerticalShare(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace engine
