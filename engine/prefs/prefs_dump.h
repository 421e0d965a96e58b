#pragma once
// The prefs part of a state dump: {"int":{...},"float":{...},"string":{...}}, keys sorted.
// A NaN or infinite float, which JSON cannot hold, is written as null; bytes that are not UTF-8
// in keys or texts become U+FFFD, so the dump can always be written.
#include <nlohmann/json_fwd.hpp>

#include "engine/prefs/prefs_store.h"

namespace engine {

nlohmann::json DumpPrefs(const PrefsStore& store);

}  // namespace engine
