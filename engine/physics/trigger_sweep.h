#pragma once
// Inside the physics bridge: a fast body can jump over a thin trigger within one step, and
// Box2D then reports nothing. Before the step the sweep notes where every awake dynamic body
// was; after it, bodies that moved more than half their size are tested against the triggers
// along the way, and each crossing Box2D missed becomes an enter and an exit of that step.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/contact_tracker.h"

class b2World;

namespace engine {

class Rigidbody2D;

class TriggerSweep {
 public:
  explicit TriggerSweep(ContactTracker& tracker) : tracker_(tracker) {}

  void RecordStarts(const std::vector<Rigidbody2D*>& bodies);
  // Appends the missed crossings to `events`, which already holds the step's tracked events.
  // Runs right after the world step, before any callback could remove a body, and drops the
  // starts.
  void SweepFastBodies(b2World& world, std::vector<PhysicsEvent>& events);

 private:
  struct Start {
    Rigidbody2D* body;
    glm::vec2 position;
    float angle;
  };

  void SweepBody(b2World& world, const Start& start, std::vector<PhysicsEvent>& events);

  ContactTracker& tracker_;
  std::vector<Start> starts_;
  std::vector<b2Fixture*> found_;  // what a box query found; kept for its buffer
};

}  // namespace engine
