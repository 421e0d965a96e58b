/*
 * Checks that a recorded hierarchy can be built in other worlds with its values and references
 * intact. Source fills one world with a hierarchy whose references point inside it, at an outside
 * object and at one findable by name. Its Record() captures that, BuildIn() makes the copy in a
 * given world, and ExpectCopyOf() compares it with what Source set up. The receiving world needs a
 * "Shared" object with a child before the build, because one reference is resolved through it.
 */
#include "engine/core/blueprint.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A component with a value, a list and references, as authored components have.
class Wiring : public Behaviour {
  PARABOLA_COMPONENT(Wiring, Behaviour)
 public:
  float strength = 0;
  Ref<GameObject> target;
  Ref<Transform> anchor;
  std::vector<Ref<GameObject>> group;
  // FieldRecorder stores values in this order and drops the names, so the order is what ties a
  // recorded value to its field.
  void Visit(FieldVisitor& v) override {
    Base::Visit(v);
    v.Field("strength", strength);
    v.Field("target", target);
    v.Field("anchor", anchor);
    v.Field("group", group);
  }
};
PARABOLA_REGISTER_COMPONENT(Wiring)

struct Source {
  World world;
  GameObject* outside = nullptr;  // in the world, not in the recording
  GameObject* named = nullptr;    // not recorded either, but findable by name
  GameObject* root = nullptr;

  Source() {
    outside = world.CreateDetached("Outside");
    named = world.CreateDetached("Shared");
    world.Attach(world.CreateDetached("Shared Child"), named->transform());
    root = world.CreateDetached("Cup");
    root->SetTag("TrueCup");
    root->SetLayer(3);
    GameObject* rim = world.CreateDetached("Rim");
    GameObject* hidden = world.CreateDetached("Hidden");
    hidden->SetActive(false);
    world.Attach(rim, root->transform());
    world.Attach(hidden, root->transform());
    rim->transform()->SetLocalPosition({1, 2, 0});
    auto* wiring = root->AddComponent<Wiring>();
    wiring->strength = 2.5f;
    wiring->target = rim;
    wiring->anchor = hidden->transform();
    // One reference of each kind: inside the recording, outside without a name, and under the
    // named object. The middle one must come back null without shortening the list.
    wiring->group = {hidden, outside, named->transform()->GetChild(0)->gameObject()};
  }

  Blueprint Record() const {
    GameObject* roots[] = {root};
    // Shared is position 0, its transform 1 and Shared Child 2, so the third group entry becomes
    // {"Shared", 2}. For Outside, PositionOf() finds nothing and the reference stays unnamed.
    return Blueprint::Record(roots, [this](const Object* target) -> std::optional<NamedSlot> {
      if (auto position = Blueprint::PositionOf(*named, target)) return NamedSlot{"Shared", *position};
      return std::nullopt;
    });
  }
};

// The copy in `world`, with "Shared" found as that world's object of the name.
GameObject* BuildIn(World& world, const Blueprint& blueprint, GameObject* shared) {
  const std::vector<GameObject*> roots =
      blueprint.Build(world, [shared](const std::string& name) { return name == "Shared" ? shared : nullptr; });
  // Any count but one gives null, which the first assertion in ExpectCopyOf() reports before
  // anything is dereferenced.
  return roots.size() == 1 ? roots[0] : nullptr;
}

// Returns void because the ASSERT macros need it. A failed one leaves this function at once, which
// keeps the later lines from using missing children or list entries.
void ExpectCopyOf(GameObject* cup, GameObject* shared) {
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->name(), "Cup");
  EXPECT_EQ(cup->tag(), "TrueCup");
  EXPECT_EQ(cup->layer(), 3);
  ASSERT_EQ(cup->transform()->childCount(), 2);
  GameObject* rim = cup->transform()->GetChild(0)->gameObject();
  GameObject* hidden = cup->transform()->GetChild(1)->gameObject();
  EXPECT_EQ(rim->name(), "Rim");
  EXPECT_EQ(rim->transform()->localPosition(), glm::vec3(1, 2, 0));
  EXPECT_FALSE(hidden->activeSelf());
  const auto* wiring = cup->GetComponent<Wiring>();
  ASSERT_NE(wiring, nullptr);
  EXPECT_EQ(wiring->strength, 2.5f);
  EXPECT_EQ(wiring->target.get(), rim) << "a reference inside points at the copy";
  EXPECT_EQ(wiring->anchor.get(), hidden->transform());
  ASSERT_EQ(wiring->group.size(), 3u);
  EXPECT_EQ(wiring->group[0].get(), hidden);
  EXPECT_EQ(wiring->group[1].get(), nullptr) << "a reference outside that has no name reads null";
  EXPECT_EQ(wiring->group[2].get(), shared->transform()->GetChild(0)->gameObject()) << "found by name";
}

TEST(BlueprintTest, BuildsTheRecordedHierarchyInAnyWorldAfterItsSourceIsGone) {
  auto source = std::make_unique<Source>();
  const Blueprint blueprint = source->Record();
  // The source world goes before the first build, so the blueprint has to stand on its own data.
  source.reset();
  World here;
  GameObject* shared = here.CreateDetached("Shared");
  here.Attach(here.CreateDetached("Shared Child"), shared->transform());
  ExpectCopyOf(BuildIn(here, blueprint, shared), shared);
  EXPECT_TRUE(here.roots().empty()) << "built detached";
  // The same blueprint is built again on another thread, in a world made there. Joining before the
  // test ends keeps the captured reference valid.
  std::thread([&blueprint] {
    World there;
    GameObject* theirs = there.CreateDetached("Shared");
    there.Attach(there.CreateDetached("Shared Child"), theirs->transform());
    ExpectCopyOf(BuildIn(there, blueprint, theirs), theirs);
  }).join();
}

TEST(BlueprintTest, PositionsCountObjectsThenComponentsThenChildren) {
  Source source;
  GameObject* rim = source.root->transform()->GetChild(0)->gameObject();
  // Cup, its transform, its wiring, Rim, Rim's transform...
  EXPECT_EQ(Blueprint::PositionOf(*source.root, source.root), 0u);
  EXPECT_EQ(Blueprint::PositionOf(*source.root, source.root->GetComponent<Wiring>()), 2u);
  EXPECT_EQ(Blueprint::PositionOf(*source.root, rim->transform()), 4u);
  EXPECT_EQ(Blueprint::AtPosition(*source.root, 4), rim->transform());
  EXPECT_FALSE(Blueprint::PositionOf(*source.root, source.outside));
  // Cup takes positions 0 to 2, Rim 3 and 4, Hidden 5 and 6, so 99 lies past the end.
  EXPECT_EQ(Blueprint::AtPosition(*source.root, 99), nullptr);
}

}  // namespace
}  // namespace engine
