#pragma once
// Reads the animation data files (controllers, skeletons) with messages that name the file, the
// JSON path and what was expected. A bad value is reported and skipped; reading goes on, so one
// typo costs one curve, not the whole file.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/keyframe_curve.h"
#include "engine/tween/ease.h"

namespace engine {

// How the values of one list of keys are written.
struct KeyForm {
  size_t minCount = 1, maxCount = 1;  // numbers per value
  const char* what = "a number";      // for messages
  bool boolean = false;               // true or false instead of numbers
  bool scalarFillsTwo = false;        // a lone number stands for [n, n]
};

class AnimDataReader {
 public:
  explicit AnimDataReader(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  // Parses the whole file into `out`; false, with one message, when it is missing or not JSON.
  bool LoadFile(const std::filesystem::path& path, nlohmann::json& out);
  // Reports "<file>: <path>: expected <what>".
  void Expected(const std::string& path, const std::string& what);

  // Each reader leaves `out` as it was when the key is absent (reported when `required`) or of
  // the wrong type (always reported), and tells whether it read a value.
  bool ReadNumber(const nlohmann::json& object, const char* key, const std::string& path, float& out,
                  bool required = false);
  bool ReadString(const nlohmann::json& object, const char* key, const std::string& path, std::string& out,
                  bool required = false);
  bool ReadBool(const nlohmann::json& object, const char* key, const std::string& path, bool& out);
  bool ReadEase(const nlohmann::json& object, const char* key, const std::string& path, Ease& out);
  // 1 to `maxCount` numbers: a number or an array of numbers.
  std::optional<std::vector<float>> ReadNumbers(const nlohmann::json& value, const std::string& path, size_t maxCount);
  // The array (or object) under `key`, or null; a value of another kind is reported.
  const nlohmann::json* Array(const nlohmann::json& object, const char* key, const std::string& path,
                              bool required = false);
  const nlohmann::json* Object(const nlohmann::json& object, const char* key, const std::string& path,
                               bool required = false);

  // A list of keys {"time", "value", "ease"}; bad keys are reported and left out, and every value
  // must have as many numbers as the first. Empty when no key could be read (reported).
  std::vector<Keyframe> ReadKeys(const nlohmann::json& list, const std::string& path, const KeyForm& form,
                                 int& components);

  static std::string Join(const std::string& path, const char* key);
  static std::string Index(const std::string& path, size_t index);

 private:
  // The value under `key` if it is there and `fits`; a misfit, or an absent required key, is reported.
  const nlohmann::json* Take(const nlohmann::json& object, const char* key, const std::string& path, const char* what,
                             bool required, bool (*fits)(const nlohmann::json&));
  std::optional<std::vector<float>> ReadKeyValue(const nlohmann::json& value, const std::string& path,
                                                 const KeyForm& form);
  std::optional<Keyframe> ReadKey(const nlohmann::json& key, const std::string& path, const KeyForm& form,
                                  int& components);

  std::string file_;
};

}  // namespace engine
