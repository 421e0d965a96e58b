#pragma once
// `parabola-tool render NAME OUT.png` (a level at its start) and
// `parabola-tool render --chapter N OUT.png` (a chapter's preview picture).
#include <ostream>
#include <string>
#include <vector>

namespace tool {

class RenderCommand {
 public:
  // 0 when the picture was written; 1 when it was not; 2 for arguments it does not understand.
  static int Run(const std::vector<std::string>& args, std::ostream& err);
};

}  // namespace tool
