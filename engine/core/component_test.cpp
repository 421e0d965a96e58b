/*
 * Checks which physics messages a component type reports as overridden. Each sample type overrides
 * a different set, and the test compares the mask from PhysicsMessagesOverridden() with the
 * expected bits through a Component pointer.
 */
#include "engine/core/component.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"

namespace engine {
namespace {

namespace m = physics_message;

// Update() is no physics message, so the mask stays 0.
class HearsNothing : public Behaviour {
  PARABOLA_COMPONENT(HearsNothing, Behaviour)
  void Update() override {}
};

class HearsTriggerEnter : public Behaviour {
  PARABOLA_COMPONENT(HearsTriggerEnter, Behaviour)
  void OnTriggerEnter2D(Collider2D&) override {}
};

// Keeps its base's override and adds its own, a private one.
class HearsTriggerEnterAndCollisionExit : public HearsTriggerEnter {
  PARABOLA_COMPONENT(HearsTriggerEnterAndCollisionExit, HearsTriggerEnter)

 private:
  // Private on purpose: the macro takes the member's address inside the class, where access is
  // allowed. With the inherited trigger enter the mask is 1 | 32 = 33.
  void OnCollisionExit2D(Collision2D&) override {}
};

class HearsEverything : public Behaviour {
  PARABOLA_COMPONENT(HearsEverything, Behaviour)
  void OnTriggerEnter2D(Collider2D&) override {}
  void OnTriggerStay2D(Collider2D&) override {}
  void OnTriggerExit2D(Collider2D&) override {}
  void OnCollisionEnter2D(Collision2D&) override {}
  void OnCollisionStay2D(Collision2D&) override {}
  void OnCollisionExit2D(Collision2D&) override {}
};

// Skips the macro: its overrides cannot be seen from the declared type, so it counts as
// hearing everything.
class UndeclaredStay : public HearsTriggerEnter {
 public:
  // The inherited PhysicsMessagesOverridden() sees that the object's real type is not
  // HearsTriggerEnter and answers kAll, so this override is not missed.
  void OnCollisionStay2D(Collision2D&) override {}
};

TEST(Component, PhysicsMessagesOverriddenFollowTheTypeAndItsBases) {
  const struct {
    const char* name;
    std::unique_ptr<Component> component;
    uint8_t expected;
  } cases[] = {
      {"nothing", std::make_unique<HearsNothing>(), 0},
      {"one", std::make_unique<HearsTriggerEnter>(), m::kTriggerEnter},
      {"inherited and own", std::make_unique<HearsTriggerEnterAndCollisionExit>(), m::kTriggerEnter | m::kCollisionExit},
      {"all six", std::make_unique<HearsEverything>(), m::kAll},
      {"without the macro", std::make_unique<UndeclaredStay>(), m::kAll},
  };
  // The case name is added to the failure message, since all cases share this one line.
  for (const auto& c : cases) EXPECT_EQ(c.component->PhysicsMessagesOverridden(), c.expected) << c.name;
}

}  // namespace
}  // namespace engine
