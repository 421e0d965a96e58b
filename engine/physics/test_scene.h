/*
 * Gives physics tests a world to fill and step, and a listener that turns contact callbacks into
 * records to query afterwards. A test places objects, attaches listeners, calls Steps, then reads
 * the counts, steps or order of the messages. The six callbacks end in one Record method, so they
 * are stored alike, in order of arrival. Listeners must be attached before the steps whose
 * messages matter.
 */
#pragma once
// Helpers for the physics tests: a world stepped one physics step per frame, builders for the
// usual bodies, and a component that records every contact message it gets.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::testing {

// One recorded message: "TriggerEnter", "CollisionStay"…, the other object's name, the step.
struct Heard {
  std::string kind;
  std::string other;
  int step = 0;
  glm::vec2 relativeVelocity{0, 0};
  std::vector<ContactPoint2D> contacts;
};

class ContactLog : public Behaviour {
  PARABOLA_COMPONENT(ContactLog, Behaviour)

  std::vector<Heard> heard;
  // Optional hook, run inside the physics callback, for tests that change the scene in the middle
  // of a message.
  std::function<void(ContactLog&, const std::string& kind, Collider2D& other)> onMessage;

  // Messages of that kind (from that object, when named).
  int Count(const std::string& kind, const std::string& other = "") const {
    int n = 0;
    // The condition adds 1 or 0. An empty `other` matches any object.
    for (const Heard& h : heard) n += h.kind == kind && (other.empty() || h.other == other);
    return n;
  }
  std::vector<int> StepsOf(const std::string& kind) const {
    std::vector<int> steps;
    for (const Heard& h : heard)
      if (h.kind == kind) steps.push_back(h.step);
    return steps;
  }
  // The kinds in order of arrival, parted by spaces, such as "TriggerEnter TriggerExit"; empty
  // when nothing was heard.
  std::string Kinds() const {
    std::string out;
    for (const Heard& h : heard) out += (out.empty() ? "" : " ") + h.kind;
    return out;
  }

  void OnTriggerEnter2D(Collider2D& c) override { Record("TriggerEnter", c, nullptr); }
  void OnTriggerStay2D(Collider2D& c) override { Record("TriggerStay", c, nullptr); }
  void OnTriggerExit2D(Collider2D& c) override { Record("TriggerExit", c, nullptr); }
  void OnCollisionEnter2D(Collision2D& c) override { Record("CollisionEnter", *c.collider(), &c); }
  void OnCollisionStay2D(Collision2D& c) override { Record("CollisionStay", *c.collider(), &c); }
  void OnCollisionExit2D(Collision2D& c) override { Record("CollisionExit", *c.collider(), &c); }

 private:
  // `collision` is null for trigger messages, which leaves the velocity at zero and the contacts
  // empty.
  void Record(const std::string& kind, Collider2D& other, Collision2D* collision) {
    Heard h;
    h.kind = kind;
    h.other = other.gameObject()->name();
    // The world's frame count serves as the step number, so messages of one frame share it.
    h.step = static_cast<int>(gameObject()->world()->time().frameCount);
    if (collision) {
      // Copied out, so that tests can read the values long after the callback has returned.
      h.relativeVelocity = collision->relativeVelocity();
      h.contacts = collision->contacts();
    }
    heard.push_back(std::move(h));
    // Runs after the record is stored, so the hook already finds the current message last in
    // `heard`.
    if (onMessage) onMessage(*this, kind, other);
  }
};

class TestScene {
 public:
  World world;
  // Has to stay declared after `world`: members are initialised in that order and this one is
  // looked up from it.
  PhysicsWorld& physics = PhysicsWorld::Of(world);

  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.02f);
  }

  GameObject* Place(const std::string& name, glm::vec2 at, Transform* parent = nullptr) {
    GameObject* go = world.CreateObject(name, parent);
    // Set after parenting, so `at` is a world position even for a child.
    go->transform()->SetPosition(glm::vec3(at, 0));
    return go;
  }
  GameObject* Ball(const std::string& name, glm::vec2 at, float radius = 0.25f,
                   RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* go = Place(name, at);
    go->AddComponent<Rigidbody2D>()->SetBodyType(type);
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return go;
  }
  GameObject* Box(const std::string& name, glm::vec2 at, glm::vec2 size, bool trigger = false,
                  bool withBody = false, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* go = Place(name, at);
    // Without a body the type argument has no effect, and the box is a bare collider such as the
    // ground.
    if (withBody) go->AddComponent<Rigidbody2D>()->SetBodyType(type);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
  }
  static ContactLog* Listen(GameObject* go) { return go->AddComponent<ContactLog>(); }
};

}  // namespace engine::testing
