#pragma once
// Where content files live. Resources are named by paths below a content folder, without the
// ".json": level "Normal/Level 7" is <content>/levels/Normal/Level 7.json, prefab "Cups/TrueCup"
// is <content>/prefabs/Cups/TrueCup.json, scene "Main" is <content>/scenes/Main.json.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/content_dir.h"

namespace engine {

// Whether `name` stays inside the folder it is looked up in: not absolute, no "." or ".." parts,
// no backslashes, NUL bytes or empty parts.
bool IsSafeResourceName(std::string_view name);

// The file of resource `name` in the content folder `folder` ("levels", "prefabs", "scenes").
// Empty when the name could reach outside that folder: absolute, with "." or ".." parts,
// backslashes or empty parts.
std::filesystem::path ResourceFile(std::string_view folder, std::string_view name);
// The same below the content folder `content` (for threads that have no world of their own).
std::filesystem::path ResourceFile(const std::filesystem::path& content, std::string_view folder, std::string_view name);

// The path messages show for a file: from the content folder's parent ("content/levels/…")
// when the file is inside the content folder, else the path as given.
// `content` is the current world's content folder unless a thread without a world names it.
std::string ContentDisplayName(const std::filesystem::path& file, const std::filesystem::path& content = ContentDir());

}  // namespace engine
