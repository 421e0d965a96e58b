#include "game/targets/cup_feedback.h"

#include <cstring>

#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/routine/awaitables.h"
#include "game/media/sound_manager.h"

namespace game::cup_feedback {

namespace {
// Sets the text field named "text" of a component, whatever its type.
class TextFieldWriter final : public engine::RefOnlyVisitor {
 public:
  explicit TextFieldWriter(const std::string& text) : text_(text) {}
  using engine::RefOnlyVisitor::Field;
  void Field(const char* name, std::string& value) override {
    if (std::strcmp(name, "text") != 0) return;
    value = text_;
    written_ = true;
  }
  void Field(const char*, engine::RefBase&) override {}
  void List(const char*, engine::ListAccess&) override {}
  void Struct(const char*, engine::StructAccess&) override {}
  bool written() const { return written_; }

 private:
  const std::string& text_;
  bool written_ = false;
};
}  // namespace

void PlayEffect(engine::GameObject* effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
}

bool SetLabelText(engine::GameObject* label, const std::string& text) {
  if (!label) return false;
  TextFieldWriter writer(text);
  for (const auto& component : label->components()) component->Visit(writer);
  return writer.written();
}

engine::Routine DropInSounds(bool countingCup) {
  if (SoundManager* sounds = SoundManager::Instance) sounds->WaterDrop();
  co_await engine::Wait(0.1);
  if (!countingCup) co_return;
  if (SoundManager* sounds = SoundManager::Instance) sounds->FlyText();
}

}  // namespace game::cup_feedback
