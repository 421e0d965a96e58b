#pragma once
// Base of the selectable buttons of the chapter, level and challenge menus. Each button knows
// the manager that owns it, its neighbours and the level list it belongs to.
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/round/data.h"

namespace game {

class ButtonManager;

class ButtonAbstract : public engine::Behaviour {
 public:
  using Base = engine::Behaviour;
  static constexpr const char* kTypeName = "ButtonAbstract";

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;

  virtual void Init(ButtonManager* owner) = 0;
  virtual void SetUp(Data* list) = 0;
  virtual void Refresh() = 0;
  // The button sound.
  virtual void Sfx();
  virtual void Clean() = 0;
  // Tells the manager this button was chosen.
  virtual void OnSelected();

  engine::Ref<engine::Transform> _transform;
  ButtonManager* manager = nullptr;
  engine::Ref<ButtonAbstract> next, previous;
  Data* data = nullptr;
  bool isInit = false;
};

}  // namespace game
