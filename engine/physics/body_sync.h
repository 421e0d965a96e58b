#pragma once
// Inside the physics bridge: keeps transforms and Box2D bodies in step. Before the world step,
// transforms that code moved, turned or scaled are carried to their bodies (a move is a
// teleport; a scale rebuilds the shapes) and MovePosition targets become velocities; after it,
// what the bodies did is written back to the transforms.
namespace engine {

class PhysicsScene;

class BodySync {
 public:
  explicit BodySync(PhysicsScene& scene) : scene_(scene) {}

  void TransformsToBodies(float dt);
  void BodiesToTransforms();

 private:
  void BodyTransformsToBodies(float dt);
  void ColliderTransformsToBodies();

  PhysicsScene& scene_;
};

}  // namespace engine
