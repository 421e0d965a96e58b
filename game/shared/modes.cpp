/*
 * Turns enum values into their names through one shared lookup, using the tables in the header.
 */
#include "game/shared/modes.h"

namespace game {
namespace {
template <class E>
const char* NameOf(E value) {
  const auto& names = engine::EnumNames<E>::names;
  // The value is the index, so names must follow the enum's order from 0. A negative value becomes
  // a huge index and gives "?".
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names[index] : "?";
}
}  // namespace

const char* ToString(GameModeNew value) { return NameOf(value); }
const char* ToString(MODE value) { return NameOf(value); }
const char* ToString(GameMode value) { return NameOf(value); }
const char* ToString(ChallengeMode value) { return NameOf(value); }
const char* ToString(GAMESTATE value) { return NameOf(value); }
const char* ToString(screen value) { return NameOf(value); }

}  // namespace game
