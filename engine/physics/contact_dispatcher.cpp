#include "engine/physics/contact_dispatcher.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

// The physics_message bit of an event's message.
uint8_t MessageOf(const PhysicsEvent& e) {
  namespace m = physics_message;
  switch (e.kind) {
    case PhysicsEvent::Kind::Enter: return e.trigger ? m::kTriggerEnter : m::kCollisionEnter;
    case PhysicsEvent::Kind::Stay: return e.trigger ? m::kTriggerStay : m::kCollisionStay;
    case PhysicsEvent::Kind::Exit: return e.trigger ? m::kTriggerExit : m::kCollisionExit;
  }
  return 0;
}

template <class Fn>
void SendToComponents(GameObject* go, uint8_t message, Fn&& send) {
  // By index: callbacks may add components (they receive the message too) or deactivate the
  // object (the rest then get nothing). Components that do not override the message are
  // skipped, which is all of them on most objects.
  if (!(go->physicsMessages() & message)) return;
  for (size_t i = 0; i < go->components().size(); ++i) {
    if (!go->activeInHierarchy()) return;
    Component& c = *go->components()[i];
    if (c.physicsMessages() & message) send(c);
  }
}

}  // namespace

void ContactDispatcher::Deliver(std::vector<PhysicsEvent>& events) {
  delivering_.push_back(&events);
  for (size_t i = 0; i < events.size(); ++i) {
    // With no component of the world overriding the message, only an open pair's enter is
    // left with something to do: noting which sides have seen it.
    const bool heard = world_.physicsMessages() & MessageOf(events[i]);
    if (!heard && (events[i].kind != PhysicsEvent::Kind::Enter || events[i].transient)) continue;
    DeliverSide(events[i], true, heard);
    DeliverSide(events[i], false, heard);
  }
  delivering_.pop_back();
}

void ContactDispatcher::Forget(const Collider2D& collider) {
  for (std::vector<PhysicsEvent>* batch : delivering_)
    for (PhysicsEvent& e : *batch) {
      if (e.a == &collider) e.a = nullptr;
      if (e.b == &collider) e.b = nullptr;
    }
}

void ContactDispatcher::DeliverSide(const PhysicsEvent& e, bool sideA, bool heard) {
  // The event is read before the first callback: a callback may destroy a collider, which
  // clears it in the batch.
  Collider2D* own = sideA ? e.a : e.b;
  Collider2D* other = sideA ? e.b : e.a;
  if (!own || !other) return;
  if (e.kind == PhysicsEvent::Kind::Exit) {
    if (!(sideA ? e.toA : e.toB)) return;
  } else if (e.transient) {
    if (!own->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
  } else {
    // The pair may have ended in an earlier callback of this batch.
    ContactPair* pair = tracker_.PairOf(e);
    if (!pair) return;
    if (e.kind == PhysicsEvent::Kind::Enter) (sideA ? pair->enteredA : pair->enteredB) = true;
  }
  if (!heard) return;
  const uint8_t message = MessageOf(e);
  // A child collider's messages go to its own object and to the object of the body it is on.
  GameObject* receivers[2] = {own->gameObject(), nullptr};
  if (own->rigidbody_ && own->rigidbody_->gameObject() != receivers[0]) receivers[1] = own->rigidbody_->gameObject();
  if (!((receivers[0]->physicsMessages() | (receivers[1] ? receivers[1]->physicsMessages() : 0)) & message)) return;
  const PhysicsEvent::Kind kind = e.kind;

  if (e.trigger) {
    for (GameObject* go : receivers) {
      if (!go) continue;
      SendToComponents(go, message, [&](Component& c) {
        switch (kind) {
          case PhysicsEvent::Kind::Enter: c.OnTriggerEnter2D(*other); break;
          case PhysicsEvent::Kind::Stay: c.OnTriggerStay2D(*other); break;
          case PhysicsEvent::Kind::Exit: c.OnTriggerExit2D(*other); break;
        }
      });
    }
    return;
  }
  Collision2D collision(tracker_, *own, *other, sideA ? e.relativeVelocity : -e.relativeVelocity);
  for (GameObject* go : receivers) {
    if (!go) continue;
    SendToComponents(go, message, [&](Component& c) {
      switch (kind) {
        case PhysicsEvent::Kind::Enter: c.OnCollisionEnter2D(collision); break;
        case PhysicsEvent::Kind::Stay: c.OnCollisionStay2D(collision); break;
        case PhysicsEvent::Kind::Exit: c.OnCollisionExit2D(collision); break;
      }
    });
  }
}

}  // namespace engine
