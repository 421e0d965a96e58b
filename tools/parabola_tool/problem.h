#pragma once
// One fault found in a content file: the file, the place in it (a JSON pointer) and what is wrong.
#include <string>

namespace tool {

struct Problem {
  std::string file;
  std::string path;
  std::string what;
  // A warning points at something a designer should look at; it does not fail the check.
  bool warning = false;

  // "content/levels/Normal/Level 3.json: /children/0: no child named \"Dynamic\"", with
  // "warning: " before the description of a warning.
  std::string Line() const { return file + ": " + path + ": " + (warning ? "warning: " : "") + what; }
};

}  // namespace tool
