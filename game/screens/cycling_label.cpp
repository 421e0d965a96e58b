/*
 * Animates a label as a coroutine: each text keeps its dots while the word before them is replaced
 * by its translation.
 */
#include "game/screens/cycling_label.h"

#include <algorithm>
#include <string>

#include "game/media/language_manager.h"

namespace game {

engine::Routine CyclingLabel::Run(const engine::Behaviour& owner, engine::Ref<engine::Text> text,
                                  const char* key, std::span<const char* const> texts) {
  co_await engine::Wait(kFirstWait);
  while (owner.enabled()) {
    // `texts` must not be empty, as front() needs a first entry.
    const std::string_view word = texts.front();
    const std::string translated = LanguageManager::Translate(key, word);
    for (const std::string_view label : texts) {
      // After the seven letters of "LOADING", "LOADING.." leaves "..".
      if (engine::Text* shown = text) shown->text = translated + std::string(label.substr(std::min(word.size(), label.size())));
      co_await engine::Wait(kStep);
    }
  }
}

}  // namespace game
