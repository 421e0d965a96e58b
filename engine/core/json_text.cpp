/*
 * Checks text for size and nesting before handing it to nlohmann::json, and reads files whole once
 * their size is known. Both entry points report failure as nullopt plus a short reason in `error`,
 * which they leave untouched on success.
 */
#include "engine/core/json_text.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {
namespace {
// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; readers need the rest.
std::string WithoutExceptionTag(const char* what) {
  std::string_view text(what);
  if (text.starts_with('[')) {
    const size_t end = text.find("] ");
    // The + 2 drops the "] " as well; text without a complete tag is returned whole.
    if (end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return std::string(text);
}
}  // namespace

int JsonNestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Steps over the escaped character, so the \" in "a\"[" does not end the string and the
      // bracket is not counted.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      // Stopping here returns limit + 1, which is enough for the caller's > test.
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // An unmatched closer must not push the count below zero: "]][[" would then measure 0
      // instead of 2.
      --depth;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error, const JsonTextLimits& limits) {
  if (text.size() > limits.maxBytes) {
    error = "larger than " + std::to_string(limits.maxBytes >> 20) + " MB";
    return std::nullopt;
  }
  if (JsonNestingDepth(text, limits.maxDepth) > limits.maxDepth) {
    error = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true, limits.ignoreComments);
  } catch (const nlohmann::json::exception& e) {
    error = WithoutExceptionTag(e.what());
    return std::nullopt;
  }
}

std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = std::filesystem::exists(file, ec) ? "not a file" : "no such file";
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot be read";
    return std::nullopt;
  }
  if (size > maxBytes) {
    error = "larger than " + std::to_string(maxBytes >> 20) + " MB; not read";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  // A file that shrank since it was measured makes the read come up short and fail; an empty file
  // reads zero bytes and yields an empty string.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    error = "cannot be read";
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
