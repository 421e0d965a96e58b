#pragma once
// `parabola-tool validate [PATH…]`: checks every template under the given files and folders
// (every level list under content/levels when none is given) and prints one line per problem. Exit status 0 when none
// was found, 1 otherwise.
#include <ostream>
#include <string>
#include <vector>

namespace tool {

class ValidateCommand {
 public:
  static int Run(const std::vector<std::string>& paths, std::ostream& out);
};

}  // namespace tool
