/*
 * Turns a store's entries into one JSON object with a sub-object for each kind. Keys and texts are
 * repaired first, because the JSON library throws on malformed UTF-8 when the result is
 * serialised.
 */
#include "engine/prefs/prefs_dump.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The text with every byte sequence that is not well-formed UTF-8 replaced by U+FFFD.
std::string ValidUtf8(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Stays 0 for bytes that cannot start a character: 0x80 to 0xC1 and 0xF5 upwards.
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c < 0x80) {
      len = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      // A lower second byte would be an overlong form of a shorter character; the same holds for
      // 0xF0 below.
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      // Anything higher would lie beyond U+10FFFF.
      if (c == 0xF4) hi = 0x8F;
    }
    bool ok = len > 0 && i + len <= s.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      ok = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
    }
    if (ok) {
      out.append(s, i, len);
      i += len;
    } else {
      out += "\xEF\xBF\xBD";
      // Skips one byte only, so what follows a bad lead survives: C3 28 becomes U+FFFD and "(".
      ++i;
    }
  }
  return out;
}

}  // namespace

nlohmann::json DumpPrefs(const PrefsStore& store) {
  // Created up front, so a kind without entries still appears as {}.
  nlohmann::json out = {{"int", nlohmann::json::object()},
                        {"float", nlohmann::json::object()},
                        {"string", nlohmann::json::object()}};
  for (const PrefEntry& e : store.Entries()) {
    switch (e.kind()) {
      case PrefKind::Int:
        out["int"][ValidUtf8(e.key)] = std::get<0>(e.value);
        break;
      case PrefKind::Float: {
        const float f = std::get<1>(e.value);
        out["float"][ValidUtf8(e.key)] = std::isfinite(f) ? nlohmann::json(f) : nlohmann::json(nullptr);
        break;
      }
      case PrefKind::String:
        out["string"][ValidUtf8(e.key)] = ValidUtf8(std::get<2>(e.value));
        break;
    }
  }
  return out;
}

}  // namespace engine
