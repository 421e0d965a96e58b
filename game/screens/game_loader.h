#pragma once
// The loading screen: a "LOADING" label with dots that come and go and a bar that fills by 0.02
// a frame while the main scene loads in the background. The main scene takes over only when
// both the bar is full and the load is ready, so the screen shows for at least 50 frames.
#include <array>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/data/async_operation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class GameLoader final : public engine::Behaviour {
  PARABOLA_COMPONENT(GameLoader, engine::Behaviour)
 public:
  static constexpr std::array<const char*, 6> kTexts{"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING..",
                                                     "LOADING."};
  static constexpr int kMainScene = 1;
  static constexpr float kFillPerFrame = 0.02f;
  // The load's progress while it waits for activation.
  static constexpr float kReadyProgress = 0.9f;

  void Visit(engine::FieldVisitor& v) override;
  void Start() override;
  // Starts loading the main scene; `isOnlineMode` is not used.
  void LoadScene(bool isOnlineMode);

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> fillImg;
  std::shared_ptr<engine::AsyncOperation> async;

 private:
  engine::Routine Loading(int sceneIndex);
};

}  // namespace game
