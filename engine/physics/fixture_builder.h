#pragma once
// Inside the physics bridge: turns a collider's shapes into Box2D fixtures on the body that
// carries it, in that body's frame and at the object's scale. Shapes too small or too thin
// for Box2D are left out, with one warning per collider until its shape is sound again.
namespace engine {

class Collider2D;

namespace box2d {

// `collider` has its body set and no fixtures.
void CreateFixtures(Collider2D& collider);

}  // namespace box2d
}  // namespace engine
