#pragma once
// The remotely tuned values, read on the desktop from a file shipped with the game
// (content/remote_config.json: an object of texts, as a remote configuration delivers them) and
// written into the prefs, each only when its text is not empty. "chapter_premium" is stored as
// the integer "chapter_premium_start" and "AdSetting_time_reward" as an integer; the lists are
// stored as their text. A missing or broken file, a value that is not text, and an integer
// that does not parse are reported, naming the file and the key, and leave the stored value
// as it was.
#include <filesystem>
#include <string_view>

namespace game {

struct RemoteConfig {
  // ContentDir()/remote_config.json.
  static std::filesystem::path DefaultPath();

  // Returns how many values were stored.
  static int ApplyFile(const std::filesystem::path& file);
  static int ApplyText(std::string_view text, std::string_view source);
};

}  // namespace game
