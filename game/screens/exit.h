#pragma once
// The quit prompt, opened by the back key on the home screen: how long this session has played,
// and a choice between staying and quitting.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/world_ref.h"
#include "engine/ui/text.h"
#include "game/screens/panel.h"

namespace game {

class Exit final : public Panel {
  PARABOLA_COMPONENT(Exit, Panel)
 public:
  static inline engine::WorldRef<Exit> Instance;
  // The message's language key, and what the player reads while no language table has it.
  static constexpr const char* kTextKey = "Exit_PlayTime_Text";
  static constexpr const char* kEnglishText = "You have played for {0} minutes.\nLeave the game now?";

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;

  void Init() override { Instance = this; }
  void SetUp() override;
  // Starts the closing animation; its end hides the prompt (OnClose).
  void Deactive() override;
  void OnClose();
  void Quit();

  // The message for `minutes` played: the format's "{0}" replaced.
  static std::string Message(const std::string& format, int minutes);

  engine::Ref<engine::Text> text;
};

}  // namespace game
