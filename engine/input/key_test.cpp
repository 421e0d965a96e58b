/*
 * Checks that names and keys convert both ways, and that aliases, letter case and bad names are
 * handled.
 */
#include "engine/input/key.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Key, EveryKeyNameReadsBackAsItsKey) {
  // Starts at 1 because Unknown has a name but does not read back.
  for (int i = 1; i < kKeyCount; ++i) {
    const Key key = static_cast<Key>(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
}

TEST(Key, NamesAreReadIgnoringCaseWithAliases) {
  struct Case {
    const char* name;
    std::optional<Key> key;
  } cases[] = {{"escape", Key::Escape}, {"Back", Key::Escape}, {"ESC", Key::Escape}, {"enter", Key::Return},
               {"a", Key::A},           {"Z", Key::Z},         {"7", Key::Alpha7},  {"f11", Key::F11},
               {"leftshift", Key::LeftShift}, {"", std::nullopt}, {"Unknown", std::nullopt},
               {"F13", std::nullopt},   {"?", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << '"' << c.name << '"';
  // Count is one past the end of the table, so KeyName must fall back and not index it.
  EXPECT_EQ(KeyName(Key::Count), "Unknown");
}

}  // namespace
}  // namespace engine
