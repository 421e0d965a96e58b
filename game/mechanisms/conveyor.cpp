/*
 * Start calls Setup, which pushes one belt speed out to the components that do the moving. Nothing
 * here runs per frame, so a later change of `speed` takes effect when Setup is called again. A
 * missing object or component is skipped without stopping the rest.
 */
#include "game/mechanisms/conveyor.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/physics/surface_effector2d.h"
#include "game/mechanisms/scroll_texture.h"
#include "game/mechanisms/spinner.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Conveyor);

void Conveyor::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("num", scrollDivisor);
  v.Field("circleL", circleL);
  v.Field("circleR", circleR);
  v.Field("conveyTop", conveyTop);
  v.Field("conveyBot", conveyBot);
  v.Field("point", point);
  v.Field("point1", point1);
  v.Field("point2", point2);
  v.Field("speed", speed);
}

void Conveyor::Start() { Setup(); }

namespace {
template <class T>
T* Part(engine::GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

void Conveyor::Setup() {
  for (engine::GameObject* surface : {circleL.get(), circleR.get(), conveyTop.get(), conveyBot.get()})
    if (auto* effector = Part<engine::SurfaceEffector2D>(surface)) effector->SetSpeed(speed);
  // A positive belt speed runs the top to the right, which turns the wheels clockwise.
  for (engine::GameObject* wheel : {circleL.get(), circleR.get(), point.get(), point1.get(), point2.get()})
    if (auto* spinner = Part<Spinner>(wheel)) spinner->speed = -speed;
  // Tested after the effectors and wheels are set, so a zero divisor leaves just the scroll speeds
  // as they were.
  if (scrollDivisor == 0) return;
  // Speed 5 with divisor 1000 gives 5 * -5 / 1000 = -0.025 here and +0.025 for the top run.
  if (auto* bottom = Part<ScrollTexture>(conveyBot)) bottom->speedMove = speed * -kScrollFactor / scrollDivisor;
  if (auto* top = Part<ScrollTexture>(conveyTop)) top->speedMove = speed * kScrollFactor / scrollDivisor;
}

}  // namespace game
