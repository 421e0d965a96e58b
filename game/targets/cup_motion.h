#pragma once
// What every kind of cup does with its own body and pictures: how far it leans, how it freezes
// and wakes, and how it pops and vanishes once it is done.
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game::cup_motion {

// The lean of a transform's local rotation about the screen's normal, in degrees from -180 to
// 180, counter-clockwise positive.
float Tilt(const engine::Transform& transform);

// The pictures of a cup: sprites on the cup itself and on its direct children (back and front
// layers), not those of its labels and effects further down.
std::vector<engine::Ref<engine::SpriteRenderer>> Sprites(const engine::GameObject& cup);
void Tint(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, const engine::Color& colour);
void TweenTint(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, const engine::Color& colour,
               float seconds);

// Dresses a cup in the selected cup skin of the shop, when there is one: a skin is named by its
// base ("cups/cup_paper"), and each picture keeps its layer ("_back" or "_front").
void WearSelectedSkin(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites);
// The picture `current` becomes in the skin `skinBase`; a picture that is not a cup layer
// (a hint a level placed on the cup) stays as it is.
std::string SkinSprite(const std::string& current, const std::string& skinBase);

// Kinematic and weightless (while it grows), or dynamic under gravity (in play).
void Freeze(engine::Rigidbody2D* body);
void Release(engine::Rigidbody2D* body);
void SetEnabled(engine::Collider2D* collider, bool enabled);

// The exit of a cup: it swells by 0.1 for 0.2 s, then shrinks to nothing, fades to clear and
// sinks half a unit over 0.3 s; the routine then waits `afterShrink` seconds from the start of
// the shrink. The caller deactivates the cup afterwards.
engine::Routine PopAndVanish(engine::Ref<engine::Transform> cup,
                             std::vector<engine::Ref<engine::SpriteRenderer>> sprites, double afterShrink);

}  // namespace game::cup_motion
