#pragma once
// Base of the full panels (shop, settings, game-over, pause, win, quit prompt). Opening and
// closing a panel is activating and deactivating its object; each panel says what Init does.
#include "engine/core/behaviour.h"

namespace game {

class Panel : public engine::Behaviour {
 public:
  using Base = engine::Behaviour;
  static constexpr const char* kTypeName = "Panel";

  bool CallMethod(std::string_view method) override;

  virtual void Deactive();
  virtual void SetUp() { Active(); }
  virtual void Refresh() {}
  virtual void Active();
  virtual void Init() = 0;
  virtual void Back() {}
  virtual void Close() {}
  virtual void OnBack() {}
};

}  // namespace game
