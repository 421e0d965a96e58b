#include "game/screens/cycling_label.h"

namespace game {

engine::Routine CyclingLabel::Run(const engine::Behaviour& owner, engine::Ref<engine::Text> text,
                                  std::span<const char* const> texts) {
  co_await engine::Wait(kFirstWait);
  while (owner.enabled()) {
    for (const char* label : texts) {
      if (engine::Text* shown = text) shown->text = label;
      co_await engine::Wait(kStep);
    }
  }
}

}  // namespace game
