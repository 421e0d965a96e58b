/*
 * Drives a World through its frames and checks it from outside, by the order of logged callbacks
 * or by the state of objects, references and transforms afterwards. Probe components write to one
 * shared log, which the fixture clears before each of its tests. The fixture's World is current
 * from its construction, so GameObject::Create, Instantiate and Destroy act on it. Most lifecycle
 * tests use frames of 0.02 seconds, which give one fixed step each.
 */
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"

namespace engine {
namespace {

std::vector<std::string> g_log;

// Logs every lifecycle call as "name:Event".
class Probe : public Behaviour {
  PARABOLA_COMPONENT(Probe, Behaviour)
  std::string label;
  // Set this while the object is inactive: on an active object AddComponent has already run Awake
  // by the time it returns.
  bool deactivateInAwake = false;
  // Queues the probe's whole object, so its children go with it at the end of the frame.
  bool destroySelfInUpdate = false;
  // Hands over the label but not the two flags, so a visitor never sees those.
  void Visit(FieldVisitor& v) override {
    Base::Visit(v);
    v.Field("label", label);
  }
  void Awake() override {
    Log("Awake");
    if (deactivateInAwake) gameObject()->SetActive(false);
  }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override {
    Log("Update");
    if (destroySelfInUpdate) Destroy(gameObject());
  }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  // The label wins over the object's name: a probe labelled "leaf" on an object named "Leaf" logs
  // "leaf:Awake", and one without a label logs "Leaf:Awake".
  void Log(const char* what) { g_log.push_back((label.empty() ? gameObject()->name() : label) + ":" + what); }
};
PARABOLA_REGISTER_COMPONENT(Probe)

// Holds references for the copy tests.
class Linker : public Behaviour {
  PARABOLA_COMPONENT(Linker, Behaviour)
  Ref<GameObject> target;
  Ref<Probe> probe;
  std::vector<Ref<Transform>> list;
  int number = 0;
  void Visit(FieldVisitor& v) override {
    Base::Visit(v);
    v.Field("target", target);
    v.Field("probe", probe);
    v.Field("list", list);
    v.Field("number", number);
  }
};
// The registry test creates a Linker by this name.
PARABOLA_REGISTER_COMPONENT(Linker)

// Overrides one physics message.
class TriggerListener : public Behaviour {
  // Overriding the message is what counts for the masks, so the body can stay empty.
  PARABOLA_COMPONENT(TriggerListener, Behaviour)
  void OnTriggerEnter2D(Collider2D&) override {}
};

class WorldTest : public ::testing::Test {
 protected:
  // The log is global, so entries from an earlier test, its world's teardown included, would
  // otherwise show up in this one.
  void SetUp() override { g_log.clear(); }
  World world;
};

TEST_F(WorldTest, LifecycleOrderOverFirstFrames) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Probe>();
  // Awake and OnEnable were logged by AddComponent already. This frame adds Start, once, ahead of
  // the first FixedUpdate.
  world.Frame(0.02f);
  world.Frame(0.02f);
  const std::vector<std::string> expected = {"A:Awake",       "A:OnEnable",  "A:Start",
                                             "A:FixedUpdate", "A:Update",    "A:LateUpdate",
                                             "A:FixedUpdate", "A:Update",    "A:LateUpdate"};
  EXPECT_EQ(g_log, expected);
  Destroy(go);
  EXPECT_TRUE(go->IsAlive()) << "destroy waits for the end of the frame";
  g_log.clear();
  // The queued object still gets a full frame; OnDisable and OnDestroy follow its LateUpdate.
  world.Frame(0.02f);
  const std::vector<std::string> last = {"A:FixedUpdate", "A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"};
  EXPECT_EQ(g_log, last);
}

TEST_F(WorldTest, InactiveObjectsWakeOnlyWhenActivated) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent->transform());
  // Switched off before the probe is added, so that AddComponent has nothing to wake.
  child->SetActive(false);
  child->AddComponent<Probe>();
  EXPECT_TRUE(g_log.empty());
  child->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"C:Awake", "C:OnEnable"}));
  g_log.clear();
  // The parent's state changes the child's activeInHierarchy but not its activeSelf, which is how
  // the child knows to come back with the parent.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"C:OnDisable", "C:OnEnable"})) << "Awake runs once";
}

TEST_F(WorldTest, DeactivatingInsideAwakeSkipsOnEnable) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  go->AddComponent<Probe>()->deactivateInAwake = true;
  // Awake switches the object off again in the middle of this call, so the activation must notice
  // that before it goes on to OnEnable.
  go->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A:Awake"}));
  EXPECT_FALSE(go->activeSelf());
  world.Frame(0.02f);
  EXPECT_EQ(g_log.size(), 1u) << "no Start or Update while inactive";
}

TEST_F(WorldTest, DisabledBehaviourAwakesButDoesNotStart) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  Probe* p = go->AddComponent<Probe>();
  // Being disabled does not hold back Awake, which follows the object's activation; OnEnable and
  // Start wait for the behaviour itself.
  p->SetEnabled(false);
  go->SetActive(true);
  world.Frame(0.02f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A:Awake"}));
  p->SetEnabled(true);
  world.Frame(0.02f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "A:Start", "A:FixedUpdate", "A:Update",
                                             "A:LateUpdate"}));
}

TEST_F(WorldTest, DestroyInsideUpdateIsSafeAndHandlesReadNull) {
  GameObject* go = GameObject::Create("A");
  GameObject* child = GameObject::Create("B", go->transform());
  child->AddComponent<Probe>();
  Probe* p = go->AddComponent<Probe>();
  p->destroySelfInUpdate = true;
  // The raw pointers dangle once the frame has freed the objects, so the checks after it go
  // through Refs.
  Ref<GameObject> ref(go);
  Ref<Probe> childProbe(child->GetComponent<Probe>());
  world.Frame(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childProbe) << "children go with their parent";
  EXPECT_EQ(world.roots().size(), 0u);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(WorldTest, InstantiateRewiresInsideReferencesAndKeepsOutsideOnes) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root->transform());
  GameObject* leaf = GameObject::Create("Leaf", mid->transform());
  Probe* leafProbe = leaf->AddComponent<Probe>();
  leafProbe->label = "leaf";
  Linker* link = root->AddComponent<Linker>();
  link->target = leaf;
  link->probe = leafProbe;
  // One entry inside the copied hierarchy and one outside it, so each element has to be mapped on
  // its own.
  link->list = {mid->transform(), outside->transform()};
  link->number = 7;
  Linker* back = leaf->AddComponent<Linker>();
  back->target = outside;

  // Adding the probe to an active object has logged its waking; what is left after this comes from
  // the copy.
  g_log.clear();
  GameObject* copy = Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Root(Clone)");
  Linker* copiedLink = copy->GetComponent<Linker>();
  // Only the copied root gets the "(Clone)" suffix, so the path below it is unchanged.
  GameObject* copiedLeaf = copy->transform()->Find("Mid/Leaf")->gameObject();
  EXPECT_EQ(copiedLink->target.get(), copiedLeaf);
  EXPECT_EQ(copiedLink->probe.get(), copiedLeaf->GetComponent<Probe>());
  EXPECT_EQ(copiedLink->probe->label, "leaf");
  ASSERT_EQ(copiedLink->list.size(), 2u);
  EXPECT_EQ(copiedLink->list[0].get(), copy->transform()->Find("Mid"));
  EXPECT_EQ(copiedLink->list[1].get(), outside->transform());
  EXPECT_EQ(copiedLink->number, 7);
  EXPECT_EQ(copiedLeaf->GetComponent<Linker>()->target.get(), outside);
  // The lower-case "leaf" is the label, not the object's name, so the fields were in place before
  // Awake ran.
  EXPECT_EQ(g_log, (std::vector<std::string>{"leaf:Awake", "leaf:OnEnable"})) << "the copy wakes before return";
}

TEST_F(WorldTest, InstantiateKeepsInactiveChildrenAsleep) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  child->AddComponent<Probe>();
  child->SetActive(false);
  g_log.clear();
  // The original probe has been awake before, but the copy has not: it stays silent here and gets
  // an Awake of its own when first activated.
  GameObject* copy = Instantiate(root);
  EXPECT_TRUE(g_log.empty());
  GameObject* copiedChild = copy->transform()->Find("Child")->gameObject();
  EXPECT_FALSE(copiedChild->activeSelf());
  copiedChild->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Child:Awake", "Child:OnEnable"}));
}

TEST_F(WorldTest, FindByNameAndPathSeesOnlyActiveObjects) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* ui = GameObject::Create("GameUI", canvas->transform());
  GameObject::Create("Level", ui->transform());
  EXPECT_EQ(GameObject::Find("Canvas/GameUI/Level"), ui->transform()->Find("Level")->gameObject());
  // A bare name matches below the roots too, while the path above starts from a root.
  EXPECT_EQ(GameObject::Find("GameUI"), ui);
  // Level stays active in itself but is hidden by its parent, so both the path and the bare name
  // stop finding it.
  ui->SetActive(false);
  EXPECT_EQ(GameObject::Find("Canvas/GameUI/Level"), nullptr);
  EXPECT_EQ(GameObject::Find("Level"), nullptr);
  EXPECT_NE(canvas->transform()->Find("GameUI/Level"), nullptr) << "Transform::Find sees inactive children";
}

TEST_F(WorldTest, ComponentLookupsAcrossTheHierarchy) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root->transform());
  GameObject* leaf = GameObject::Create("Leaf", mid->transform());
  Probe* p = leaf->AddComponent<Probe>();
  Linker* l = root->AddComponent<Linker>();
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), p);
  EXPECT_EQ(leaf->GetComponentInParent<Linker>(), l);
  EXPECT_EQ(root->GetComponentByName("Linker"), l);
  // The leaf is now inactive through its parent. The default search skips it, and passing true
  // includes it.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), p);
  leaf->SetTag("Ball");
  EXPECT_TRUE(p->CompareTag("Ball"));
}

TEST_F(WorldTest, RegistryCreatesComponentsByName) {
  GameObject* go = GameObject::Create("A");
  EXPECT_NE(go->AddComponentByName("Linker"), nullptr);
  // An unknown name gives null and adds nothing that a caller could use.
  EXPECT_EQ(go->AddComponentByName("NoSuchThing"), nullptr);
  EXPECT_TRUE(ComponentRegistry::Has("Transform"));
}

TEST_F(WorldTest, FixedStepsFollowScaledTime) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Probe>();
  // Gets Start over with while adding no time to the fixed-step carry, so the counts below begin
  // from zero.
  world.Frame(0.0f);
  auto fixedCount = [] { return std::count(g_log.begin(), g_log.end(), "A:FixedUpdate"); };
  g_log.clear();
  world.Frame(0.05f);  // two steps, 0.01 carried
  EXPECT_EQ(fixedCount(), 2);
  g_log.clear();
  world.Frame(0.01f);  // the carry completes a third
  EXPECT_EQ(fixedCount(), 1);
  g_log.clear();
  Time::SetTimeScale(0);
  // At scale 0 the half second of real time becomes 0 of scaled time, so there is nothing to step
  // through.
  world.Frame(0.5f);
  EXPECT_EQ(fixedCount(), 0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
  Time::SetTimeScale(1);
  g_log.clear();
  // Without a bound, 5 seconds at 0.02 a step would mean 250 steps in this one frame.
  world.Frame(5.0f);  // a stall: catch-up is bounded
  EXPECT_LE(fixedCount(), 17);
  EXPECT_GT(fixedCount(), 0);
}

TEST_F(WorldTest, DestroyAfterDelayInScaledTime) {
  GameObject* go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  Destroy(go, 0.1f);
  // 0.05 is short of the 0.1 delay; the next frame brings the total to 0.11 and the object goes.
  world.Frame(0.05f);
  EXPECT_TRUE(ref);
  world.Frame(0.06f);
  EXPECT_FALSE(ref);
}

TEST_F(WorldTest, TransformWorldAndLocalValues) {
  GameObject* parent = GameObject::Create("P");
  parent->transform()->SetLocalPosition({1, 2, 0});
  parent->transform()->SetLocalEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("C", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  // Scale first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), the quarter turn makes
  // it (0, 2, 0), and adding (1, 2, 0) gives (1, 4, 0).
  const glm::vec3 p = child->transform()->position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-3);
  child->transform()->SetPosition({0, 0, 0});
  EXPECT_NEAR(child->transform()->position().x, 0, 1e-5);
  EXPECT_NEAR(child->transform()->position().y, 0, 1e-5);
  // Reparenting keeps the world pose.
  child->transform()->SetParent(nullptr);
  // With no parent the local values are the world ones, so the former parent's turn of 90 and
  // scale of 2 now show up in the child's own.
  EXPECT_NEAR(child->transform()->localPosition().x, 0, 1e-5);
  EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-3);
  EXPECT_NEAR(child->transform()->localScale().x, 2, 1e-5);
}

// The world matrix by walking the chain of local values, as a reference for the kept one.
glm::mat4 ChainMatrix(const Transform* t) {
  glm::mat4 m(1);
  // Walks from the object up to its root and puts each parent's matrix on the left, so a child C
  // under P ends as P * C.
  for (; t; t = t->parent())
    m = glm::translate(glm::mat4(1), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
        glm::scale(glm::mat4(1), t->localScale()) * m;
  return m;
}

TEST_F(WorldTest, KeptWorldValuesFollowEveryChangeAboveThem) {
  Transform* top = GameObject::Create("Top")->transform();
  Transform* middle = GameObject::Create("Middle", top)->transform();
  Transform* leaf = GameObject::Create("Leaf", middle)->transform();
  Transform* other = GameObject::Create("Other")->transform();
  other->SetLocalPosition({-3, 1, 0});
  leaf->SetLocalPosition({1, 0, 0});
  // Run in this order on one hierarchy, each change starting from what the last one left; moving
  // an entry changes what the later ones test.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"the top moves", [&] { top->SetLocalPosition({2, 3, 0}); }},
      {"the middle turns", [&] { middle->SetLocalEulerAngles({0, 0, 30}); }},
      {"the top grows", [&] { top->SetLocalScale({2, 1.5f, 1}); }},
      {"the leaf moves to another parent", [&] { leaf->SetParent(other, false); }},
      {"that parent moves", [&] { other->Translate({0, 5, 0}); }},
      {"the leaf comes back", [&] { leaf->SetParent(middle); }},
      {"the middle leaves the top", [&] { middle->SetParent(nullptr, false); }},
  };
  for (const auto& [what, change] : changes) {
    (void)leaf->localToWorldMatrix();  // read, so a kept value exists to go stale
    change();
    // The reference is rebuilt from local values alone, so a stale kept matrix cannot slip into
    // both sides of the comparison.
    const glm::mat4 expected = ChainMatrix(leaf), kept = leaf->localToWorldMatrix();
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(kept[c][r], expected[c][r], 1e-4) << what;
    const glm::vec3 p = leaf->position();
    EXPECT_NEAR(p.x, expected[3].x, 1e-4) << what;
    EXPECT_NEAR(p.y, expected[3].y, 1e-4) << what;
  }
  // A copy's fields are written after it is made; its world values are its own.
  GameObject* copy = Instantiate(top->gameObject());
  copy->transform()->SetLocalPosition({10, 0, 0});
  EXPECT_NEAR(copy->transform()->position().x, 10, 1e-5);
  // Still the x of 2 set by the first change: moving the copy must not reach the original.
  EXPECT_NEAR(top->position().x, 2, 1e-5);
}

TEST_F(WorldTest, DestroyImmediateOfAQueuedObjectLeavesTheQueueSafe) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent->transform());
  child->AddComponent<Probe>();
  Destroy(child);
  world.DestroyImmediate(parent);  // frees the queued child too
  world.Frame(0.02f);  // the flush must not touch the freed child
  EXPECT_EQ(world.objectCount(), 0u);
  // Once exactly: the immediate destroy calls it, and the later flush must not call it again.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Child:OnDestroy"), 1);
}

TEST_F(WorldTest, PhysicsMessageMasksFollowComponentsComingAndGoing) {
  constexpr uint8_t kEnter = physics_message::kTriggerEnter;
  GameObject* a = world.CreateObject("A");
  GameObject* b = world.CreateObject("B");
  a->AddComponent<Probe>();
  EXPECT_EQ(world.physicsMessages(), 0) << "transforms and plain behaviours hear nothing";
  TriggerListener* onA = a->AddComponent<TriggerListener>();
  b->AddComponent<TriggerListener>();
  EXPECT_EQ(a->physicsMessages(), kEnter);
  EXPECT_EQ(world.physicsMessages(), kEnter);
  // Destroys the component alone. Object a lives on, and its mask drops when the queue is flushed
  // at the end of the frame.
  Destroy(onA);
  world.Frame(0.02f);
  EXPECT_EQ(a->physicsMessages(), 0);
  EXPECT_EQ(world.physicsMessages(), kEnter) << "B still has one";
  // The world counts listeners for each message: two at first, one after onA went, none after
  // this, and only then does its bit clear.
  world.DestroyImmediate(b);
  EXPECT_EQ(world.physicsMessages(), 0);
  GameObject* inactive = world.CreateObject("Inactive");
  // Switched off before the listener is added, so it never wakes; being added is enough to be
  // counted.
  inactive->SetActive(false);
  inactive->AddComponent<TriggerListener>();
  EXPECT_EQ(world.physicsMessages(), kEnter) << "a sleeping component counts as well";
}

TEST(WorldTeardown, DestroysThatNeverRanLeaveNothingBehind) {
  // Under the leak checker: a world ending with destroys still queued frees their bookkeeping.
  World world;
  // No frame runs in this test, so this one is still queued and the next still has its 5 seconds
  // to wait when the world ends.
  Destroy(GameObject::Create("Queued"));
  Destroy(GameObject::Create("Delayed"), 5);
}

TEST(EulerAngles, RoundTripInDegrees) {
  const glm::vec3 cases[] = {{0, 0, 0}, {0, 0, 45}, {0, 0, 270}, {10, 20, 30}, {0, 180, 0}};
  for (const glm::vec3& e : cases) {
    const glm::quat q = QuaternionFromEuler(e);
    const glm::quat back = QuaternionFromEuler(EulerFromQuaternion(q));
    // Different angles can describe the same rotation, and so can q and -q. Comparing the absolute
    // dot product with 1 accepts both.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5) << e.x << "," << e.y << "," << e.z;
  }
  // A negative angle comes back as its positive equivalent: -90 + 360 = 270.
  EXPECT_NEAR(EulerFromQuaternion(QuaternionFromEuler({0, 0, -90})).z, 270, 1e-3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A system that, on its first physics step, adds a second one (as a contact message that starts
// the world's first tween does); the newcomer runs from the next pass on.
struct CountingSystem : WorldSystem {
  int steps = 0;
  void FixedStep(float) override { ++steps; }
};
struct SpawningSystem : WorldSystem {
  World* world = nullptr;
  CountingSystem* spawned = nullptr;
  explicit SpawningSystem(World* w) : world(w) {}
  void FixedStep(float) override {
    // The pointer doubles as the "already done" mark, so later steps add nothing. Eight are added
    // at once to make the world's list of systems grow while a pass is walking it; only the last
    // is remembered.
    if (!spawned)
      for (int i = 0; i < 8; ++i) spawned = world->AddSystem<CountingSystem>();
  }
  // Sorts ahead of the counters' default 0, so they land behind this one, where a pass over the
  // live list would still reach them in the same step.
  int order() const override { return -1; }
};

TEST(WorldSystems, ASystemAddedDuringAPassRunsFromTheNextOne) {
  World world;
  auto* spawner = world.AddSystem<SpawningSystem>(&world);
  world.Frame(0.02f);
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(spawner->spawned->steps, 0);
  // A frame of 0.02 is one fixed step, so the count goes from 0 to exactly 1.
  world.Frame(0.02f);
  EXPECT_EQ(spawner->spawned->steps, 1);
}

}  // namespace
}  // namespace engine
