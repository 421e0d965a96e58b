/*
 * Extends a JSON pointer by one step, returning a new path so that the parent's can serve its
 * other members.
 */
#include "engine/data/json_path.h"

namespace engine {

JsonPath JsonPath::Key(std::string_view key) const {
  std::string pointer = pointer_;
  pointer += '/';
  // Escapes in one pass, so an added '~' is not escaped again: "a/b" becomes "a~1b".
  for (char c : key) {
    if (c == '~')
      pointer += "~0";
    else if (c == '/')
      pointer += "~1";
    else
      pointer += c;
  }
  return JsonPath(std::move(pointer));
}

JsonPath JsonPath::Index(size_t index) const { return JsonPath(pointer_ + '/' + std::to_string(index)); }

}  // namespace engine
