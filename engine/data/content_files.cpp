/*
 * Turns resource names into file paths below a content folder, and file paths back into the short
 * form messages show. It works on the text of the paths alone, so a path comes back whether or not
 * the file exists.
 */
#include "engine/data/content_files.h"

#include "engine/platform/content_dir.h"

namespace engine {
namespace {
bool IsSafePart(std::string_view part) { return !part.empty() && part != "." && part != ".."; }

}  // namespace

bool IsSafeResourceName(std::string_view name) {
  if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return false;
  while (true) {
    const size_t slash = name.find('/');
    // With no slash left, substr takes the whole rest. "/a", "a//b" and "a/" each produce an empty
    // part and are refused.
    if (!IsSafePart(name.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    name.remove_prefix(slash + 1);
  }
}

std::filesystem::path ResourceFile(std::string_view folder, std::string_view name) {
  return ResourceFile(ContentDir(), folder, name);
}

std::filesystem::path ResourceFile(const std::filesystem::path& content, std::string_view folder, std::string_view name) {
  if (!IsSafeResourceName(name)) return {};
  // The extension is appended as text, so a dot in the name survives: "Level 1.5" becomes "Level
  // 1.5.json".
  return content / folder / (std::string(name) + ".json");
}

std::string ContentDisplayName(const std::filesystem::path& file, const std::filesystem::path& contentDir) {
  const std::filesystem::path content = contentDir.lexically_normal();
  const std::filesystem::path normal = file.lexically_normal();
  const std::filesystem::path inside = normal.lexically_relative(content);
  // Empty means the two paths cannot be related; a leading ".." means the file lies outside.
  if (inside.empty() || *inside.begin() == "..") return file.string();
  const std::filesystem::path folderName = content.has_filename() ? content.filename() : content.parent_path().filename();
  return (folderName / inside).string();
}

}  // namespace engine
