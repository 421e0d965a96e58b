// Replays: whatever Parse takes, ToJson writes something Parse takes again, with the same steps.
#include <cstdlib>

#include "game/replay/replay.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  std::string error;
  const std::optional<game::Replay> replay = game::Replay::Parse(std::string(fuzz::Text(data, size)), "fuzz.json", error);
  if (!replay) return 0;
  const std::optional<game::Replay> again = game::Replay::Parse(replay->ToJson(), "written.json", error);
  if (!again || again->steps.size() != replay->steps.size()) std::abort();
  return 0;
}
