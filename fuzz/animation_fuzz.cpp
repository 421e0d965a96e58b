// Animator controllers and skeletons, from the same text (each reader refuses what is not its).
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/json_text.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  std::string error;
  const std::optional<nlohmann::json> json = engine::ParseJsonText(fuzz::Text(data, size), error);
  if (!json) return 0;
  engine::AnimatorController::Parse(*json, "fuzz.json");
  engine::SkeletonData::Parse(*json, "fuzz.json");
  return 0;
}
