// Level templates, prefabs and scenes: the JSON reader and the object reader that builds the
// hierarchy (components, fields, references, prefab instances) from it.
#include "engine/core/world.h"
#include "engine/data/content_document.h"
#include "engine/data/load_report.h"
#include "engine/data/object_reader.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  engine::World world;
  engine::LoadReport report;
  if (auto document = engine::ContentDocument::Parse(fuzz::Text(data, size), "fuzz.json", report))
    engine::ObjectReader(world, report).ReadTree(*document);
  world.Frame(0.02f);
  return 0;
}
