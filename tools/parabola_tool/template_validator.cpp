/*
 * Loads a template into the world, runs the layout, range and play area checks on the built tree,
 * and returns everything found. Loader messages come first in the list, ahead of the checks' own
 * problems. When no tree could be built, they are the whole answer.
 */
#include "tools/parabola_tool/template_validator.h"

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/data/content_document.h"
#include "engine/data/content_files.h"
#include "engine/data/load_report.h"
#include "engine/data/object_reader.h"
#include "tools/parabola_tool/checked_template.h"
#include "tools/parabola_tool/play_area_check.h"
#include "tools/parabola_tool/template_layout_check.h"

namespace tool {
namespace {
// A loader message reads "<file>: <pointer>: <what>", or "<file>: <what>" for the whole file;
// the file may be a prefab the template uses rather than the template itself.
Problem FromLoaderMessage(const std::string& file, const std::string& text) {
  // Starts from the template itself as the source, for messages that name no file.
  std::string source = file;
  std::string rest = text;
  if (text.starts_with(file + ": ")) {
    rest = text.substr(file.size() + 2);
  } else if (const size_t end = text.find(": "); end != std::string::npos) {
    source = text.substr(0, end);
    rest = text.substr(end + 2);
  }
  const size_t split = rest.find(": ");
  // Only text that starts with a slash is split again; otherwise a colon in the message would be
  // mistaken for the end of a pointer.
  if (rest.starts_with("/") && split != std::string::npos) return {source, rest.substr(0, split), rest.substr(split + 2)};
  return {source, "/", rest};
}

void AddLoaderMessages(std::vector<Problem>& problems, const std::string& file, const engine::LoadReport& report) {
  for (const engine::LoadMessage& message : report.messages()) problems.push_back(FromLoaderMessage(file, message.text));
}
}  // namespace

TemplateValidator::TemplateValidator(engine::World& world, std::optional<int> waterColorCount)
    : world_(world), ranges_(waterColorCount) {}

std::vector<Problem> TemplateValidator::Validate(const std::filesystem::path& file) const {
  engine::LoadReport report;
  std::shared_ptr<const engine::ContentDocument> document = engine::ContentDocument::Read(file, report);
  // A file that could not be read has no document to name it, so the name comes from its path.
  const std::string name = document ? document->name() : engine::ContentDisplayName(file);
  engine::GameObject* root = document ? engine::ObjectReader(world_, report).ReadTree(*document) : nullptr;
  std::vector<Problem> problems;
  AddLoaderMessages(problems, name, report);
  if (!root) return problems;
  CheckedTemplate checked(name, document->root(), *root);
  TemplateLayoutCheck::Run(checked);
  ranges_.Run(checked);
  PlayAreaCheck::Run(checked);
  // The checks work on the live tree, so it is removed only after the last of them; otherwise it
  // would stay in the world after this call.
  world_.DestroyImmediate(root);
  problems.insert(problems.end(), checked.problems().begin(), checked.problems().end());
  return problems;
}

}  // namespace tool
