#include "game/mechanisms/scroll_texture.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ScrollTexture);

void ScrollTexture::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("currentscroll", currentscroll);
  v.Field("speed", speed);
  v.Field("direct", direct);
  v.Field("speedMove", speedMove);
  v.Field("isLoop", isLoop);
}

void ScrollTexture::Start() {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) material_ = &sprite->material();
}

void ScrollTexture::Update() {
  Step();
  Show();
}

void ScrollTexture::Step() {
  if (!isLoop) {
    speed -= speedMove * static_cast<float>(direct);
    return;
  }
  speed += static_cast<float>(direct) * kWobbleStep;
  // A little slack so that float steps of 0.01 land on the bounds rather than just short of them.
  constexpr float kSlack = 1e-4f;
  if (speed <= kWobbleLow + kSlack || speed >= kWobbleHigh - kSlack) direct = -direct;
}

void ScrollTexture::Show() {
  if (!material_) return;
  material_->SetVector("_Offset", {speed, 1, 0, 0});
  // The sprite renderer draws the main texture's offset: the belt picture scrolls along x.
  material_->mainTextureOffset = {speed, 0};
}

}  // namespace game
