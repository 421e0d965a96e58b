#pragma once
// One parsed content file (scene, prefab or level template), kept whole so that loaders can
// walk it and report places in it. Objects keep the order they were written in.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/content_dir.h"

namespace engine {

class LoadReport;
using Json = nlohmann::ordered_json;

class ContentDocument {
 public:
  ContentDocument(std::string name, Json root);
  ~ContentDocument();
  ContentDocument(const ContentDocument&) = delete;
  ContentDocument& operator=(const ContentDocument&) = delete;

  // Parses `text`; `name` says where it came from in messages. Null (with a message) when the
  // text is not JSON. Comments (// and /* */) are allowed, for designers' notes.
  static std::shared_ptr<const ContentDocument> Parse(std::string_view text, std::string name, LoadReport& report);
  // Reads and parses a file; null (with a message) when it is missing, unreadable or malformed.
  // `content` names the content folder messages show paths from.
  static std::shared_ptr<const ContentDocument> Read(const std::filesystem::path& file, LoadReport& report,
                                                     const std::filesystem::path& content = ContentDir());

  // The name messages use: the path from the content folder's parent ("content/levels/…").
  const std::string& name() const { return name_; }
  const Json& root() const { return *root_; }

 private:
  std::string name_;
  std::unique_ptr<const Json> root_;
};

}  // namespace engine
