#pragma once
// Base of the managers of the chapter, level and challenge buttons: one page of buttons under
// `content`, the list it shows, and the pages before and after it.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/round/data.h"
#include "game/screens/button_abstract.h"

namespace game {

class ButtonManager : public engine::Behaviour {
 public:
  using Base = engine::Behaviour;
  static constexpr const char* kTypeName = "ButtonManager";

  void Visit(engine::FieldVisitor& v) override;
  void Awake() override;
  bool CallMethod(std::string_view method) override;

  virtual void Clean() = 0;
  virtual void Init() = 0;
  virtual void SetUp(Data* list) = 0;
  virtual void Refresh() = 0;
  virtual void OnSelected(ButtonAbstract* button) = 0;
  virtual void Active();
  virtual void Deactive();
  void Hide() { Deactive(); }
  void Show() { Active(); }

  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Transform> _transform;
  engine::Ref<ButtonManager> next, previous;
  Data* data = nullptr;
  std::vector<engine::Ref<ButtonAbstract>> list;
  bool isInit = false;
};

}  // namespace game
