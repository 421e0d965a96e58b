/*
 * Runs the physics world through small scenes and checks what objects hear and where they end up.
 * A test builds a TestScene, attaches ContactLogs to the objects of interest, advances fixed steps
 * of 0.02 s and then reads the logs, positions or query results. The order in which objects are
 * made matters in several tests, because messages and overlap results follow collider age. Logs
 * belong to objects in the scene, so they must be read while the scene and the object still exist.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/test_scene.h"

namespace engine {
namespace {

using testing::ContactLog;
using testing::TestScene;

const std::vector<glm::vec2> kCupOutline = {{-1.5f, 0},    {1.5f, 0},     {1.5f, 2.5f},  {1.1f, 2.5f},
                                            {1.1f, 0.4f},  {-1.1f, 0.4f}, {-1.1f, 2.5f}, {-1.5f, 2.5f}};

// ---------------------------------------------------------------- triggers

struct Crossing {
  const char* name;
  float radius;
  glm::vec2 start;
  // Also sets the direction in which the start is shifted from phase to phase; a ball with zero
  // velocity gets the same start in all phases.
  glm::vec2 velocity;
  // Zero in the sideways cases, so the ball stays on y = 0 and meets the wall squarely.
  float gravityScale;
  bool verticalTrigger;  // a wall to cross sideways instead of a floor band
  bool bullet;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const Crossing& c, std::ostream* out) { *out << c.name; }

class TriggerCrossing : public ::testing::TestWithParam<Crossing> {};

// Whatever the speed and wherever the ball happens to be at each step, one crossing of a
// trigger is exactly one enter followed by one exit, on both sides.
TEST_P(TriggerCrossing, GivesOneEnterAndOneExit) {
  const Crossing& c = GetParam();
  // Eight shifts of 0.0025 s of travel cover one whole 0.02 s step. At speed 20 a step is 0.4
  // units and the starts lie 0.05 apart, so the positions at which steps fall relative to the
  // trigger are sampled evenly.
  for (int phase = 0; phase < 8; ++phase) {
    TestScene scene;
    const glm::vec2 size = c.verticalTrigger ? glm::vec2(0.3f, 4) : glm::vec2(4, 0.3f);
    ContactLog* trigger = TestScene::Listen(scene.Box("Trigger", {0, 0}, size, true));
    // The top of the ground is at -4.5, far below the trigger, so a ball that has landed no longer
    // overlaps the band and its exit has been sent.
    scene.Box("Ground", {0, -5}, {20, 1});
    GameObject* ball = scene.Ball("Ball", c.start + c.velocity * (0.0025f * phase), c.radius);
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetVelocity(c.velocity);
    body->SetGravityScale(c.gravityScale);
    if (c.bullet) body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    ContactLog* heard = TestScene::Listen(ball);
    scene.Steps(150);
    SCOPED_TRACE(std::string(c.name) + ", phase " + std::to_string(phase));
    // Position 0 means that the enter is the very first message, before any stay.
    EXPECT_EQ(trigger->Kinds().find("TriggerEnter"), 0u) << trigger->Kinds();
    EXPECT_EQ(trigger->Count("TriggerEnter"), 1);
    EXPECT_EQ(trigger->Count("TriggerExit"), 1);
    EXPECT_EQ(heard->Count("TriggerEnter"), 1);
    EXPECT_EQ(heard->Count("TriggerExit"), 1);
    // Stops here on an empty log, since calling back() on an empty vector is undefined.
    ASSERT_FALSE(trigger->heard.empty());
    EXPECT_EQ(trigger->heard.back().kind, "TriggerExit");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerCrossing,
    ::testing::Values(Crossing{"falling", 0.25f, {0, 3}, {0, 0}, 1, false, false},
                      Crossing{"down at 20", 0.02f, {0, 2}, {0, -20}, 1, false, false},
                      Crossing{"down at 20 as a bullet", 0.02f, {0, 2}, {0, -20}, 1, false, true},
                      Crossing{"sideways at 20", 0.02f, {-3, 0}, {20, 0}, 0, true, false},
                      Crossing{"sideways at 30", 0.1f, {-3, 0}, {30, 0}, 0, true, true}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique: "down at 20" becomes "down_at_20".
      std::string name = info.param.name;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// Box2D makes no contact between two bodies when neither is dynamic, so the overlap must pass in
// silence on both sides.
TEST(PhysicsWorld, KinematicBodyCrossingStaticTriggerHearsNothing) {
  TestScene scene;
  ContactLog* trigger = TestScene::Listen(scene.Box("Trigger", {0, 0}, {1, 1}, true));
  GameObject* mover = scene.Ball("Platform", {-3, 0}, 0.3f, RigidbodyType2D::Kinematic);
  mover->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
  ContactLog* heard = TestScene::Listen(mover);
  scene.Steps(100);
  // Proves that the crossing took place: 100 steps at speed 5 carry the ball 10 units, from -3 to
  // about 7, past the trigger's edge at 0.5. Without this check, empty logs would also fit a ball
  // that never moved.
  EXPECT_GT(mover->transform()->position().x, 3);
  EXPECT_TRUE(trigger->heard.empty()) << trigger->Kinds();
  EXPECT_TRUE(heard->heard.empty()) << heard->Kinds();
}

TEST(PhysicsWorld, StayArrivesOnEveryStepOfAPersistingContact) {
  TestScene scene;
  ContactLog* ground = TestScene::Listen(scene.Box("Ground", {0, -1}, {10, 1}));
  ContactLog* zone = TestScene::Listen(scene.Box("Zone", {0, 0}, {4, 2}, true));
  ContactLog* ball = TestScene::Listen(scene.Ball("Ball", {0, 0.5f}));
  // 120 steps are 2.4 s, well past the half second of rest after which Box2D may put a body to
  // sleep. Stays have to keep coming for a resting ball too.
  constexpr int kSteps = 120;
  scene.Steps(kSteps);
  // The same checks run for a solid contact and a trigger contact; the prefix picks the message
  // names.
  for (auto [log, prefix] : {std::pair{ground, "Collision"}, std::pair{zone, "Trigger"}}) {
    const std::vector<int> enters = log->StepsOf(std::string(prefix) + "Enter");
    const std::vector<int> stays = log->StepsOf(std::string(prefix) + "Stay");
    SCOPED_TRACE(prefix);
    ASSERT_EQ(enters.size(), 1u) << log->Kinds();
    std::vector<int> expected;
    // Steps are numbered from 1, so an enter on step 10 calls for stays on 11 to 120. Comparing
    // whole lists catches gaps and duplicates that a bare count could hide.
    for (int step = enters[0] + 1; step <= kSteps; ++step) expected.push_back(step);
    EXPECT_EQ(stays, expected) << "one stay on each step after the enter";
    EXPECT_EQ(log->Count(std::string(prefix) + "Exit"), 0);
  }
  EXPECT_EQ(ball->Count("CollisionEnter"), 1);
  EXPECT_EQ(ball->Count("TriggerEnter"), 1);
  // The ball is in both contacts, so its stays must add up to those heard by the ground and the
  // zone together.
  EXPECT_EQ(ball->Count("CollisionStay") + ball->Count("TriggerStay"), ground->Count("CollisionStay") + zone->Count("TriggerStay"));
}

TEST(PhysicsWorld, BallInsideConcaveCupStays) {
  // The second pass halves the cup, the ball and the start position, which checks that the
  // collider follows the transform's scale. The sideways speed stays the same, so the smaller ball
  // is thrown harder for its size.
  for (float scale : {1.f, 0.5f}) {
    TestScene scene;
    GameObject* cup = scene.Place("Cup", {0, 0});
    cup->transform()->SetLocalScale({scale, scale, 1});
    cup->AddComponent<PolygonCollider2D>()->SetPoints(kCupOutline);
    GameObject* ball = scene.Ball("Ball", glm::vec2(0.6f, 1.5f) * scale, 0.2f * scale);
    // Sends the ball from the right half towards the left inner wall, so a wall has to hold it as
    // well as the floor.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({-2, 0});
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial({0.4f, 0.5f});
    scene.Steps(300);
    const glm::vec3 p = ball->transform()->position();
    SCOPED_TRACE("scale " + std::to_string(scale));
    EXPECT_GT(p.x, -1.1f * scale);
    EXPECT_LT(p.x, 1.1f * scale);
    // Rest height is the inner floor plus the radius: 0.6 at full scale, and 0.3 at half scale
    // with a tolerance of 0.01.
    EXPECT_NEAR(p.y, (0.4f + 0.2f) * scale, 0.02f * scale) << "resting on the inner floor";
  }
}

// ---------------------------------------------------------------- who hears what

TEST(PhysicsWorld, MessagesOfAStepComeInPairOrder) {
  // B0 to B3 start at heights 3, 2.2, 1.4 and 0.6, so B3 lands first and B0 last. Enters therefore
  // follow landing time, while stays within one step follow the age of the colliders.
  TestScene scene;
  // Made in this order, landing in the reverse one, so the pairs begin in the reverse order.
  for (int i = 0; i < 4; ++i) scene.Ball("B" + std::to_string(i), {-3 + 2.0f * i, 3 - 0.8f * i});
  // Made after the balls, so in these pairs the ball is the older collider and the ball's age
  // decides the order.
  ContactLog* ground = TestScene::Listen(scene.Box("Ground", {0, -1}, {10, 1}));
  constexpr int kSteps = 90;
  scene.Steps(kSteps);
  std::string enters, lastStays;
  for (const auto& h : ground->heard) {
    if (h.kind == "CollisionEnter") enters += h.other + " ";
    // Takes the final step alone, when all four contacts persist and their order no longer depends
    // on when they began.
    if (h.kind == "CollisionStay" && h.step == kSteps) lastStays += h.other + " ";
  }
  EXPECT_EQ(enters, "B3 B2 B1 B0 ");
  EXPECT_EQ(lastStays, "B0 B1 B2 B3 ") << "one step's messages go pair by pair, oldest collider first";
}

// Hears collision enters only; on the first one it puts a full log on its own object and on
// the other one.
class EnterHook : public Behaviour {
  // added[0] is the log on the hook's own object and added[1] the one on the object it hit; the
  // tests rely on this order.
  PARABOLA_COMPONENT(EnterHook, Behaviour)
  std::vector<ContactLog*> added;
  // Both logs are added while the enter is still being delivered. The guard keeps later enters
  // from adding more, so the list holds either no logs or two.
  void OnCollisionEnter2D(Collision2D& collision) override {
    if (!added.empty()) return;
    added.push_back(gameObject()->AddComponent<ContactLog>());
    added.push_back(collision.gameObject()->AddComponent<ContactLog>());
  }
};

// Declared without PARABOLA_COMPONENT: it hears what its base does not override.
class UndeclaredStayCounter : public EnterHook {
 public:
  int stays = 0;
  // EnterHook has no stay override, so a count above zero shows that the derived class's own
  // callback is reached.
  void OnCollisionStay2D(Collision2D&) override { ++stays; }
};

TEST(PhysicsWorld, ComponentsAddedInACallbackHearTheRestOfTheMessages) {
  TestScene scene;
  // Nothing in the world hears stays, exits or triggers until the hook runs.
  GameObject* ball = scene.Ball("Ball", {0, 0.5f});
  // Added before the ground exists, so the hook is in place for the first contact.
  auto* hook = ball->AddComponent<EnterHook>();
  scene.Box("Ground", {0, -1}, {10, 1});
  scene.Steps(30);
  ASSERT_EQ(hook->added.size(), 2u);
  ContactLog* own = hook->added[0];
  ContactLog* ground = hook->added[1];
  // The ball's side comes first: both new logs are in time for this enter.
  ASSERT_FALSE(own->heard.empty());
  ASSERT_FALSE(ground->heard.empty());
  EXPECT_EQ(own->heard.front().kind, "CollisionEnter");
  EXPECT_EQ(ground->heard.front().kind, "CollisionEnter");
  EXPECT_EQ(own->heard.front().step, ground->heard.front().step);
  const int entered = own->heard.front().step;
  // A contact that began on step e gives stays on e + 1 to 30, which is 30 - e of them; an enter
  // on step 10 leaves 20. After five more steps the count must be 35 - e.
  EXPECT_EQ(own->StepsOf("CollisionStay").size(), static_cast<size_t>(30 - entered));
  EXPECT_EQ(ground->StepsOf("CollisionStay").size(), static_cast<size_t>(30 - entered));
  // Once the ground's log is gone, only the ball hears the stays.
  Destroy(ground);
  // The ground's log is not read after its destruction; the checks below use the ball's log alone.
  scene.Steps(5);
  EXPECT_EQ(own->StepsOf("CollisionStay").size(), static_cast<size_t>(35 - entered));
  ball->SetActive(false);
  // The component can still be read while its object is inactive; it has merely stopped receiving
  // messages.
  EXPECT_EQ(own->Count("CollisionExit"), 0) << "an inactive object hears nothing";
}

TEST(PhysicsWorld, AComponentDeclaredWithoutTheMacroHearsItsOwnOverrides) {
  TestScene scene;
  auto* counter = scene.Ball("Ball", {0, 0.5f})->AddComponent<UndeclaredStayCounter>();
  scene.Box("Ground", {0, -1}, {10, 1});
  scene.Steps(40);
  // Guards the index below and shows that the inherited enter callback ran as well.
  ASSERT_EQ(counter->added.size(), 2u);
  EXPECT_GT(counter->stays, 0);
  // The log was added during the enter, before the first stay, so it and the counter must have
  // heard the same number.
  EXPECT_EQ(counter->stays, counter->added[0]->Count("CollisionStay"));
}

// ---------------------------------------------------------------- callbacks changing the world

TEST(PhysicsWorld, DestroyingAnObjectInItsOwnEnterCallbackIsSafe) {
  TestScene scene;
  ContactLog* trigger = TestScene::Listen(scene.Box("Trigger", {0, 0}, {4, 0.5f}, true));
  ContactLog* ground = TestScene::Listen(scene.Box("Ground", {0, -2}, {10, 1}));
  GameObject* first = scene.Ball("First", {-1, 1});
  GameObject* second = scene.Ball("Second", {1, 1});
  // One destroys itself when it enters the trigger, the other when it lands.
  ContactLog* firstLog = TestScene::Listen(first);
  // Destroys the object whose callback is running, so delivery must cope with a receiver and a
  // contact that vanish in the middle of a step.
  firstLog->onMessage = [](ContactLog& self, const std::string& kind, Collider2D&) {
    if (kind == "TriggerEnter") Destroy(self.gameObject());
  };
  ContactLog* secondLog = TestScene::Listen(second);
  secondLog->onMessage = [](ContactLog& self, const std::string& kind, Collider2D&) {
    if (kind == "CollisionEnter") Destroy(self.gameObject());
  };
  // The raw pointers may dangle once the objects are destroyed. A Ref turns false instead, so it
  // can be tested afterwards.
  Ref<GameObject> firstRef(first), secondRef(second);
  scene.Steps(100);
  EXPECT_FALSE(firstRef);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(trigger->Count("TriggerEnter"), 2);
  // Destruction has to end the first ball's contact with an exit, just as leaving does, or the
  // trigger would count one exit too few.
  EXPECT_EQ(trigger->Count("TriggerExit"), 2);
  // The first ball is gone before it reaches the ground, so this is the second ball alone. There
  // is no stay in between, because the contact ends on the step in which it began.
  EXPECT_EQ(ground->Kinds(), "CollisionEnter CollisionExit");
}

TEST(PhysicsWorld, CallbacksMayDeactivateCreateAndMove) {
  TestScene scene;
  // Made before the ball, so the trigger's side of the enter is delivered first and the callback
  // acts before the ball hears anything.
  ContactLog* trigger = TestScene::Listen(scene.Box("Trigger", {0, 0}, {4, 0.5f}, true));
  GameObject* ball = scene.Ball("Ball", {0, 1});
  GameObject* spawned = nullptr;
  trigger->onMessage = [&](ContactLog&, const std::string& kind, Collider2D& other) {
    // Deactivating the ball sends the exit to this same log while the enter is still being
    // handled. This check returns from that nested call; otherwise the exit would spawn another
    // ball.
    if (kind != "TriggerEnter") return;
    other.gameObject()->SetActive(false);
    spawned = scene.Ball("Spawned", {5, 5});
    // Moves the ball while it is inactive, so the new position must survive until it is activated
    // again.
    ball->transform()->SetPosition({-3, 3, 0});
  };
  ContactLog* ballLog = TestScene::Listen(ball);
  scene.Steps(40);
  // The deactivation ended the contact at once; the ball was inactive before its turn came.
  EXPECT_EQ(trigger->Kinds(), "TriggerEnter TriggerExit");
  EXPECT_EQ(ballLog->Kinds(), "");
  ASSERT_NE(spawned, nullptr);
  EXPECT_LT(spawned->transform()->position().y, 5) << "the new ball falls";
  ball->SetActive(true);
  scene.Steps(5);
  EXPECT_LT(ball->transform()->position().y, 3) << "moved where the callback put it, then fell";
  // Five steps are 0.1 s, so the ball can have dropped only a little below 3. A larger drop would
  // mean that it had fallen while inactive or started from somewhere else.
  EXPECT_GT(ball->transform()->position().y, 2.5f);
  EXPECT_LT(ball->transform()->position().x, -2.9f);
}

TEST(PhysicsWorld, DeactivatingEndsContactsAndReactivatingStartsThemAgain) {
  TestScene scene;
  scene.Box("Ground", {0, -1}, {10, 1});
  ContactLog* zone = TestScene::Listen(scene.Box("Zone", {0, 0}, {4, 2}, true));
  GameObject* ball = scene.Ball("Ball", {0, 0.5f});
  ContactLog* ballLog = TestScene::Listen(ball);
  scene.Steps(10);
  ASSERT_EQ(zone->Count("TriggerEnter"), 1);
  ball->SetActive(false);
  // Checked before another step runs: the exit is delivered inside SetActive, not at the next
  // step.
  EXPECT_EQ(zone->Count("TriggerExit"), 1) << "the exit comes with the deactivation";
  EXPECT_EQ(ballLog->Count("TriggerExit"), 0) << "an inactive object hears nothing";
  EXPECT_EQ(ballLog->Count("CollisionExit"), 0);
  scene.Steps(10);
  // The exit must not be repeated by later steps.
  EXPECT_EQ(zone->Count("TriggerExit"), 1);
  ball->SetActive(true);
  scene.Steps(3);
  // The ball is still within the zone when it comes back, so overlap alone has to start a fresh
  // contact with its own enter.
  EXPECT_EQ(zone->Count("TriggerEnter"), 2);
}

TEST(PhysicsWorld, DisabledColliderSendsNothing) {
  TestScene scene;
  auto* zoneCollider = scene.Box("Zone", {0, 0}, {4, 1}, true)->GetComponent<BoxCollider2D>();
  ContactLog* zone = TestScene::Listen(zoneCollider->gameObject());
  GameObject* ball = scene.Ball("Ball", {0, 0});
  // Keeps the ball still in the middle of the zone, so the exit can come only from disabling the
  // collider.
  ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  scene.Steps(5);
  // 24 characters hold both names and the space between them: 12 + 1 + 11.
  ASSERT_EQ(zone->Kinds().substr(0, 24), "TriggerEnter TriggerStay");
  const size_t before = zone->heard.size();
  zoneCollider->SetEnabled(false);
  ASSERT_EQ(zone->heard.size(), before + 1);
  EXPECT_EQ(zone->heard.back().kind, "TriggerExit");
  // 60 steps at speed 1 move the ball 1.2 units down, out through the zone's lower edge at -0.5.
  // That leaving must go unheard, and it also takes the ball off the point queried below.
  ball->GetComponent<Rigidbody2D>()->SetVelocity({0, -1});
  scene.Steps(60);
  EXPECT_EQ(zone->heard.size(), before + 1) << "nothing while disabled";
  EXPECT_EQ(scene.physics.OverlapPoint({0, 0}), nullptr) << "nor is it found by queries";
}

TEST(PhysicsWorld, SwitchingBodyTypeKeepsContactsThatStillHold) {
  TestScene scene;
  scene.Box("Ground", {0, -1}, {10, 1});
  // A cup-like trigger on a body of its own, and a ball resting inside it.
  GameObject* cup = scene.Box("Cup", {0, 0}, {2, 2}, true, true, RigidbodyType2D::Kinematic);
  ContactLog* cupLog = TestScene::Listen(cup);
  ContactLog* ballLog = TestScene::Listen(scene.Ball("Ball", {0, 0}));
  scene.Steps(20);
  ASSERT_EQ(cupLog->Count("TriggerEnter"), 1);
  auto* body = cup->GetComponent<Rigidbody2D>();
  // The cup is a trigger, so nothing would hold it up during its dynamic steps; without gravity it
  // stays around the ball.
  body->SetGravityScale(0);
  for (RigidbodyType2D type : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, RigidbodyType2D::Static}) {
    body->SetBodyType(type);
    scene.Steps(3);
  }
  // Filtered by name because a dynamic cup can also touch the static ground, which it overlaps,
  // and those messages are not the subject here.
  EXPECT_EQ(cupLog->Count("TriggerEnter", "Ball"), 1) << cupLog->Kinds();
  EXPECT_EQ(cupLog->Count("TriggerExit", "Ball"), 0);
  // The enter falls on step 1, so the first 20 steps give 19 stays; three body types of three
  // steps each give 9 more. A contact rebuilt on a type change would lose some of them.
  EXPECT_EQ(cupLog->Count("TriggerStay", "Ball"), 19 + 9);
  EXPECT_EQ(ballLog->Count("TriggerExit"), 0);
  EXPECT_EQ(ballLog->Count("CollisionExit"), 0);
}

TEST(PhysicsWorld, SimulationOffEndsContactsAndFreezesTheBody) {
  TestScene scene;
  ContactLog* ground = TestScene::Listen(scene.Box("Ground", {0, -1}, {10, 1}));
  GameObject* ball = scene.Ball("Ball", {0, 0});
  scene.Steps(30);
  ASSERT_EQ(ground->Count("CollisionEnter"), 1);
  ball->GetComponent<Rigidbody2D>()->SetSimulated(false);
  EXPECT_EQ(ground->Count("CollisionExit"), 1);
  // Lifts the ball off the ground while simulation is off, so that switching it on again has to
  // produce a fall and a second landing.
  ball->transform()->SetPosition({0, 3, 0});
  scene.Steps(30);
  EXPECT_FLOAT_EQ(ball->transform()->position().y, 3) << "no gravity while off";
  EXPECT_EQ(ground->Count("CollisionEnter"), 1);
  ball->GetComponent<Rigidbody2D>()->SetSimulated(true);
  scene.Steps(60);
  EXPECT_EQ(ground->Count("CollisionEnter"), 2);
}

// ---------------------------------------------------------------- queries

TEST(PhysicsWorld, OverlapQueriesFindCollidersInCreationOrder) {
  TestScene scene;
  auto* floor = scene.Box("Floor", {0, -0.5f}, {20, 1})->GetComponent<Collider2D>();
  auto* zone = scene.Box("Zone", {3, 1}, {2, 2}, true)->GetComponent<Collider2D>();
  auto* ball = scene.Ball("Ball", {3, 0.75f})->GetComponent<Collider2D>();
  scene.Place("Rope", {-3, 1})->AddComponent<CircleCollider2D>()->gameObject()->SetLayer(8);
  // The circle reaches down to y = -0.1, just into the floor whose top is 0, and also overlaps the
  // zone and the ball. The floor was made first, so it leads the list.
  EXPECT_EQ(scene.physics.OverlapCircleAll({3, 0.5f}, 0.6f), (std::vector<Collider2D*>{floor, zone, ball}));
  EXPECT_EQ(scene.physics.OverlapCircle({3, 1.9f}, 0.05f), zone);
  // The mask holds one bit per layer: ~(1 << 8) accepts all layers but 8, and 1 << 8 accepts layer
  // 8 alone.
  EXPECT_EQ(scene.physics.OverlapCircle({-3, 1}, 0.1f, ~(1 << 8)), nullptr) << "masked out";
  EXPECT_NE(scene.physics.OverlapCircle({-3, 1}, 0.1f, 1 << 8), nullptr);
  scene.physics.SetQueriesHitTriggers(false);
  // Turned by 45 degrees, the unit box reaches 0.707 below its centre, to y = 0.293, so it stays
  // clear of the floor. With triggers skipped, only the ball is left.
  EXPECT_EQ(scene.physics.OverlapBoxAll({3, 1}, {1, 1}, 45), (std::vector<Collider2D*>{ball}));
  scene.physics.SetQueriesHitTriggers(true);
  EXPECT_EQ(scene.physics.OverlapBox({0, 3}, {1, 1}, 0), nullptr);
  // The point lies in both the zone and the ball; the older collider is returned.
  EXPECT_EQ(scene.physics.OverlapPoint({3, 0.75f}), zone);
}

TEST(PhysicsWorld, RaycastHitsTheNearestCollider) {
  TestScene scene;
  // Made before the nearer box, so a result chosen by age instead of distance would fail.
  scene.Box("Far", {6, 0}, {1, 4});
  auto* near = scene.Box("Near", {3, 0}, {1, 4})->GetComponent<Collider2D>();
  scene.Box("Zone", {1, 0}, {0.5f, 4}, true);
  scene.physics.SetQueriesHitTriggers(false);
  // The direction has length 2, yet the distance below is 2.5, the gap to the near face: the
  // length of the direction does not scale the result.
  RaycastHit2D hit = scene.physics.Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, near);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5);
  // A ray of length 2 ends before the face at 2.5.
  EXPECT_FALSE(scene.physics.Raycast({0, 0}, {1, 0}, 2));
  EXPECT_FALSE(scene.physics.Raycast({0, 0}, {0, 1}));
  // A zero direction gives no ray to follow and must report no hit.
  EXPECT_FALSE(scene.physics.Raycast({0, 0}, {0, 0}));
}

TEST(PhysicsWorld, ParticleHookPushesTheBodyItHits) {
  TestScene scene;
  auto* ball = scene.Ball("Ball", {0, 0})->GetComponent<Rigidbody2D>();
  ball->SetGravityScale(0);
  scene.Box("Wall", {3, 0}, {1, 1});
  scene.Box("Zone", {0, 0}, {3, 3}, true);
  EXPECT_EQ(scene.physics.PushBodyAt({-0.2f, 0}, 0.1f, {5, 0}), ball);
  EXPECT_EQ(scene.physics.PushBodyAt({3, 0}, 0.1f, {5, 0}), nullptr) << "static bodies are not pushed";
  EXPECT_EQ(scene.physics.PushBodyAt({0, 2}, 0.1f, {5, 0}), nullptr) << "nor triggers";
  scene.Steps(1);
  // One step of force changes velocity by force × time / mass; for a mass of 1 that is 5 × 0.02 =
  // 0.1.
  EXPECT_NEAR(ball->velocity().x, 5 * 0.02f / ball->mass(), 1e-5);
  // The push acts along y = 0, the line through the ball's centre, so it has no lever arm.
  EXPECT_NEAR(ball->angularVelocity(), 0, 1e-3) << "pushed through its centre, it does not spin";
}

// ---------------------------------------------------------------- determinism

// A busy scene, two runs: every position bit for bit the same, and the same messages.
TEST(PhysicsWorld, SameInputsGiveBitIdenticalRuns) {
  // Builds a fresh scene on each call and returns plain copies, because the objects and their logs
  // end with the scene.
  auto run = [] {
    TestScene scene;
    scene.Box("Ground", {0, -6}, {12, 1});
    scene.Box("Left", {-5.5f, 0}, {1, 14});
    scene.Box("Right", {5.5f, 0}, {1, 14});
    scene.Box("Band", {0, -2}, {9, 0.3f}, true);
    scene.Place("Cup", {0, -5.5f})->AddComponent<PolygonCollider2D>()->SetPoints(kCupOutline);
    std::vector<GameObject*> bodies;
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 40; ++i) {
      // Rows of nine, with odd rows shifted by 0.4 so that bodies land on each other off centre.
      // For i = 10, column 1 of row 1, this gives (-2.6, 2.1).
      const glm::vec2 at(-4 + (i % 9) * 1.0f + (i / 9 % 2) * 0.4f, 1 + (i / 9) * 1.1f);
      GameObject* go = i % 2 ? scene.Ball("B" + std::to_string(i), at, 0.25f)
                             : scene.Box("X" + std::to_string(i), at, {0.5f, 0.5f}, false, true);
      // Starting speeds cycle through -2 to 2, which drives neighbours into each other.
      go->GetComponent<Rigidbody2D>()->SetVelocity({static_cast<float>(i % 5) - 2, 0});
      bodies.push_back(go);
      logs.push_back(TestScene::Listen(go));
    }
    scene.Steps(300);
    std::vector<float> state;
    std::string heard;
    for (size_t i = 0; i < bodies.size(); ++i) {
      const glm::vec3 p = bodies[i]->transform()->position();
      const glm::vec2 v = bodies[i]->GetComponent<Rigidbody2D>()->velocity();
      state.insert(state.end(), {p.x, p.y, bodies[i]->GetComponent<Rigidbody2D>()->rotation(), v.x, v.y});
      // Step numbers are part of the text, so a message that arrives one step early or late makes
      // the runs differ.
      for (const auto& h : logs[i]->heard) heard += h.kind + h.other + std::to_string(h.step) + ";";
    }
    return std::pair{state, heard};
  };
  const auto first = run();
  const auto second = run();
  // memcmp reads as many bytes from the second buffer as the first one holds, so the sizes must
  // match.
  ASSERT_EQ(first.first.size(), second.first.size());
  // Compares bits, not values: 0 and -0 count as different here, though == would call them equal.
  EXPECT_EQ(std::memcmp(first.first.data(), second.first.data(), first.first.size() * sizeof(float)), 0);
  EXPECT_EQ(first.second, second.second);
  // Two silent runs would also be equal; this shows that triggers were really exercised.
  EXPECT_NE(first.second.find("TriggerEnter"), std::string::npos);
}

}  // namespace
}  // namespace engine
