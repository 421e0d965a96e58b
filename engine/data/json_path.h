#pragma once
// A position inside a JSON document as a JSON pointer ("/children/0/components/1/radius"),
// built up while a loader walks the document, so that every message can say where it applies.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class JsonPath {
 public:
  JsonPath() = default;

  // The member `key` of the object at this path ('~' and '/' in keys escaped as ~0 and ~1).
  JsonPath Key(std::string_view key) const;
  // The entry `index` of the array at this path.
  JsonPath Index(size_t index) const;

  // The pointer text; "/" for the document's root, so a message never shows an empty place.
  std::string text() const { return pointer_.empty() ? "/" : pointer_; }

 private:
  explicit JsonPath(std::string pointer) : pointer_(std::move(pointer)) {}
  std::string pointer_;
};

}  // namespace engine
