#pragma once
// What every fuzz target shares: the bytes as text, and a log that keeps quiet (bad input is
// expected to be reported; the targets look for crashes, leaks and undefined behaviour).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void Quiet() {
  static const bool once = [] {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)once;
}

}  // namespace fuzz
