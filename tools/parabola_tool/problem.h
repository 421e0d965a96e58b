#pragma once
// One fault found in a content file: the file, the place in it (a JSON pointer) and what is wrong.
#include <string>

namespace tool {

struct Problem {
  std::string file;
  std::string path;
  std::string what;

  // "content/levels/Normal/Level 3.json: /children/0: no child named \"Dynamic\""
  std::string Line() const { return file + ": " + path + ": " + what; }
};

}  // namespace tool
