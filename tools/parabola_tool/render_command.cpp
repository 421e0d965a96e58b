/*
 * Sorts the arguments into one of three pictures, hands the drawing to LevelPicture or
 * ChapterPreview and turns their success or failure into an exit status. Arguments are checked
 * before anything is drawn.
 */
#include "tools/parabola_tool/render_command.h"

#include <charconv>

#include "tools/parabola_tool/chapter_preview.h"
#include "tools/parabola_tool/level_picture.h"

namespace tool {
namespace {
constexpr const char* kUsage =
    "usage: parabola-tool render NAME OUT.png | render --chapter N OUT.png | render --card N OUT.png\n";

// True only when the whole text was used: "3x" stores 3 in `value` but returns false, so callers
// must test the result first.
bool ParseWholeNumber(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && stop == end;
}

// The chapter's contact sheet, or with `card` the picture its chapter card shows.
int RenderChapter(const std::string& number, const std::string& out, bool card, std::ostream& err) {
  int chapter = 0;
  if (!ParseWholeNumber(number, chapter)) {
    err << "parabola-tool render: '" << number << "' is not a chapter number\n" << kUsage;
    return 2;
  }
  std::string error;
  if (card ? ChapterPreview::RenderCard(chapter, out, error) : ChapterPreview::Render(chapter, out, error)) return 0;
  err << "parabola-tool render: " << error << '\n';
  return 1;
}
}  // namespace

int RenderCommand::Run(const std::vector<std::string>& args, std::ostream& err) {
  if (args.size() == 3 && (args[0] == "--chapter" || args[0] == "--card"))
    return RenderChapter(args[1], args[2], args[0] == "--card", err);
  // The "--" test keeps an incomplete `--card 3` from being taken for a level named "--card" and a
  // file named "3".
  if (args.size() != 2 || args[0].starts_with("--")) {
    err << kUsage;
    return 2;
  }
  // This call hands back no error text, unlike the chapter calls, so the message points to what
  // was printed before it.
  if (LevelPicture::Render(args[0], args[1])) return 0;
  err << "parabola-tool render: " << args[0] << ": no picture was written (see above)\n";
  return 1;
}

}  // namespace tool
