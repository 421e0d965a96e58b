#include "engine/data/content_document.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data/content_files.h"
#include "engine/data/load_report.h"

namespace engine {
namespace {
// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; designers need the rest.
std::string WithoutExceptionTag(const char* what) {
  std::string_view text(what);
  if (text.starts_with('[')) {
    const size_t end = text.find("] ");
    if (end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return std::string(text);
}
}  // namespace

ContentDocument::ContentDocument(std::string name, Json root)
    : name_(std::move(name)), root_(std::make_unique<const Json>(std::move(root))) {}

ContentDocument::~ContentDocument() = default;

std::shared_ptr<const ContentDocument> ContentDocument::Parse(std::string_view text, std::string name,
                                                              LoadReport& report) {
  try {
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    return std::make_shared<const ContentDocument>(std::move(name), std::move(root));
  } catch (const Json::exception& e) {
    report.FileError(name, "malformed JSON: " + WithoutExceptionTag(e.what()));
    return nullptr;
  }
}

std::shared_ptr<const ContentDocument> ContentDocument::Read(const std::filesystem::path& file, LoadReport& report,
                                                            const std::filesystem::path& content) {
  const std::string name = ContentDisplayName(file, content);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    report.FileError(name, "no such file");
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) {
    report.FileError(name, "cannot be read");
    return nullptr;
  }
  return Parse(text.str(), name, report);
}

}  // namespace engine
