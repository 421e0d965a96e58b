/*
 * Registers the component and visits its speed as a field. Enabling and disabling both make the
 * same call, passing the effector itself to the physics scene of its world.
 */
#include "engine/physics/surface_effector2d.h"

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_scene.h"

namespace engine {

PARABOLA_REGISTER_COMPONENT(SurfaceEffector2D)

void SurfaceEffector2D::Visit(FieldVisitor& v) {
  Base::Visit(v);
  v.Field("speed", speed_);
}

void SurfaceEffector2D::OnEnable() { PhysicsScene::Of(*gameObject()->world()).EffectorChanged(*this); }

void SurfaceEffector2D::OnDisable() { PhysicsScene::Of(*gameObject()->world()).EffectorChanged(*this); }

}  // namespace engine
