#pragma once
// Reading JSON that comes from outside the program (content, settings, replays, remote
// configuration) without letting a hostile file take the process down: files are bounded in
// size before they are read whole, nesting is bounded before the parser and the readers after
// it recurse, and every failure of the parser (syntax, a number that does not fit) becomes a
// one-line reason instead of an exception.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonTextLimits {
  // Far beyond any authored file (the largest level is a few hundred kilobytes).
  std::size_t maxBytes = std::size_t{16} << 20;
  // Far beyond any authored nesting (the object reader cuts objects off at 256 deep, 512 levels
  // of JSON), far below what recursive readers and writers survive.
  int maxDepth = 1000;
  bool ignoreComments = false;
};

// The parsed document, or nullopt with `error` set to why not.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error, const JsonTextLimits& limits = {});

// The whole text of `file`, or nullopt with `error` set when it is no regular file, is larger
// than `maxBytes` (checked before reading) or cannot be read.
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& error);

// The deepest nesting of arrays and objects in `text`, stopping early once past `limit`.
int JsonNestingDepth(std::string_view text, int limit);

}  // namespace engine
