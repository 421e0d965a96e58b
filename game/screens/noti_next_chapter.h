#pragma once
// The prompt at the end of a chapter whose follower is an ordinary locked chapter: it opens that
// chapter, says so with the stars earned in the finished one, and starts its first level.
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/shared/panel_interface.h"

namespace game {

class NotiNextChapter final : public PanelInterface {
  PARABOLA_COMPONENT(NotiNextChapter, PanelInterface)
 public:
  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void OnEnable() override { Display(); }

  void Display();
  void OnClickStartNowBtn();
  void ClosePanel() override;
  void OnClose();

  engine::Ref<engine::Text> currentChapterTxt, nextChapterTxt, starText;
  int chap = 0;
};

}  // namespace game
