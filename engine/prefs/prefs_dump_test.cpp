/*
 * Checks the dump through in-memory stores, one filled with awkward values and one left empty.
 */
#include "engine/prefs/prefs_dump.h"

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

TEST(PrefsDump, ListsEveryPrefByKindAndAlwaysGivesValidJson) {
  auto store = PrefsStore::OpenInMemory();
  store->SetInt("coins", 30);
  store->SetFloat("volume", 0.5f);
  store->SetFloat("broken", std::numeric_limits<float>::infinity());
  store->SetString("skin", "Ball 2");
  // 0xFF can never start a character, and 0xC3 needs a continuation byte but meets "(", so each is
  // replaced alone.
  store->SetString("bad\xff", "text \xc3\x28 end");
  const nlohmann::json dump = DumpPrefs(*store);
  EXPECT_EQ(dump["int"], nlohmann::json({{"coins", 30}}));
  EXPECT_EQ(dump["float"]["volume"], 0.5);
  EXPECT_TRUE(dump["float"]["broken"].is_null());
  EXPECT_EQ(dump["string"]["skin"], "Ball 2");
  EXPECT_EQ(dump["string"]["bad\xEF\xBF\xBD"], "text \xEF\xBF\xBD( end");
  // Serialising is the step that would throw on malformed UTF-8; building the object does not
  // check it.
  EXPECT_NO_THROW((void)dump.dump());
}

TEST(PrefsDump, EmptyStoreGivesThreeEmptyObjects) {
  auto store = PrefsStore::OpenInMemory();
  EXPECT_EQ(DumpPrefs(*store), nlohmann::json::parse(R"({"int":{},"float":{},"string":{}})"));
}

}  // namespace
}  // namespace engine
