#pragma once
// Where a source's own sound plays: the effects channels or the single music stream.
#include <array>

#include "engine/core/field_visitor.h"

namespace engine {

enum class AudioBus { Effects, Music };

template <>
struct EnumNames<AudioBus> {
  static constexpr std::array<const char*, 2> names{"Effects", "Music"};
};

}  // namespace engine
