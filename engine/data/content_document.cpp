/*
 * Turns JSON text or a file on disk into a shared document that cannot change afterwards. Read
 * works out the display name, loads the file up to the size limit and hands its text to Parse.
 * Either step reports its failure under that name and gives null, so callers need only test the
 * pointer.
 */
#include "engine/data/content_document.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/data/content_files.h"
#include "engine/data/load_report.h"

namespace engine {

ContentDocument::ContentDocument(std::string name, Json root)
    : name_(std::move(name)), root_(std::make_unique<const Json>(std::move(root))) {}

// Defined here, where Json is a complete type: the header only sees its forward declaration, and
// the unique_ptr needs the full type to delete it.
ContentDocument::~ContentDocument() = default;

std::shared_ptr<const ContentDocument> ContentDocument::Parse(std::string_view text, std::string name,
                                                              LoadReport& report) {
  std::string error;
  std::optional<Json> root = ParseJsonText(text, error, {.ignoreComments = true});
  if (!root) {
    report.FileError(name, "malformed JSON: " + error);
    return nullptr;
  }
  return std::make_shared<const ContentDocument>(std::move(name), std::move(*root));
}

std::shared_ptr<const ContentDocument> ContentDocument::Read(const std::filesystem::path& file, LoadReport& report,
                                                            const std::filesystem::path& content) {
  const std::string name = ContentDisplayName(file, content);
  std::string error;
  const std::optional<std::string> text = ReadBoundedFile(file, JsonTextLimits{}.maxBytes, error);
  if (!text) {
    report.FileError(name, error);
    return nullptr;
  }
  return Parse(*text, name, report);
}

}  // namespace engine
