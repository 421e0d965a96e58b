#pragma once
// Inside the physics bridge: hands the contact events of a step (or the exits of contacts
// ended at once) to the components of both sides, after the world step, when Box2D's world
// is unlocked. A callback may create, move, deactivate or destroy anything, so every event is
// checked against what is still there before it is sent.
#include <vector>

#include "engine/physics/contact_tracker.h"

namespace engine {

class World;

class ContactDispatcher {
 public:
  ContactDispatcher(World& world, ContactTracker& tracker) : world_(world), tracker_(tracker) {}

  void Deliver(std::vector<PhysicsEvent>& events);
  // The collider is destroyed: the batches being delivered no longer name it.
  void Forget(const Collider2D& collider);

 private:
  // `heard`: some component of the world overrides the event's message.
  void DeliverSide(const PhysicsEvent& e, bool sideA, bool heard);

  World& world_;
  ContactTracker& tracker_;
  std::vector<std::vector<PhysicsEvent>*> delivering_;  // batches being delivered (nested)
};

}  // namespace engine
