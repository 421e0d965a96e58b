/*
 * Checks the rope's collision rule twice, first as plain index arithmetic and then on a built rope
 * read back after one step. The scene leaves both ends untied: neither the peg's joint nor the
 * first link's joint has a connected body, so the links to peg and weight that the tests find are
 * made by the rope's own start. The rope's fields are therefore filled in before the first step.
 * Links are stored bottom first, so the front one carries the weight and the back one meets the
 * peg.
 */
#include "game/mechanisms/rope.h"

#include <gtest/gtest.h>

#include "engine/physics/test_scene.h"

namespace game {
namespace {

TEST(RopeTest, FiveLinksAtEitherEndStayLooseSoARopeOfTenOrFewerNeverCollides) {
  struct Case {
    int count;
    std::vector<int> colliding;
  };
  // A link collides when at least five links lie on both sides of it. With 11 links only index 5
  // qualifies, having 0 to 4 before it and 6 to 10 after it; with 13 the range is 5 to 7.
  for (const Case& c : {Case{1, {}}, Case{9, {}}, Case{10, {}}, Case{11, {5}}, Case{13, {5, 6, 7}}}) {
    std::vector<int> colliding;
    for (int i = 0; i < c.count; ++i)
      if (Rope::SegmentCollides(i, c.count, true)) colliding.push_back(i);
    EXPECT_EQ(colliding, c.colliding) << c.count << " links";
    for (int i = 0; i < c.count; ++i) EXPECT_FALSE(Rope::SegmentCollides(i, c.count, false));
  }
}

// A rope of `links` links hanging from a peg at the origin, laid bottom first, each tied to the
// one below; a weight under the first link; the top link carries a spare joint.
struct RopeScene : engine::testing::TestScene {
  engine::GameObject* peg = nullptr;
  engine::GameObject* weight = nullptr;
  std::vector<engine::GameObject*> links;
  Rope* rope = nullptr;

  RopeScene(int count, bool withRopePhysic) {
    // The peg and the weight sit beside the links, not under the rope's own object.
    engine::GameObject* root = Place("Links", {0, 0});
    peg = Place("Peg", {0, 0});
    peg->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    peg->AddComponent<engine::HingeJoint2D>();
    for (int k = 0; k < count; ++k) {
      engine::GameObject* link = Place("Link " + std::to_string(k + 1), {0, -0.2f - 0.4f * static_cast<float>(count - 1 - k)},
                                       root->transform());
      link->AddComponent<engine::Rigidbody2D>()->SetMass(0.2f);
      link->AddComponent<engine::BoxCollider2D>()->SetSize({0.14f, 0.4f});
      auto* joint = link->AddComponent<engine::HingeJoint2D>();
      joint->SetAnchor({0, -0.2f});
      // The new link is not stored yet, so the back of the list is still the link below it.
      if (k > 0) joint->SetConnectedBody(links.back()->GetComponent<engine::Rigidbody2D>());
      links.push_back(link);
    }
    links.back()->AddComponent<engine::HingeJoint2D>();  // the spare
    // Twelve links of 0.4 end at -4.8, and half the weight's height puts its centre at -5.05, just
    // touching the lowest link.
    weight = Box("Weight", {0, -0.4f * static_cast<float>(count) - 0.25f}, {0.5f, 0.5f}, false, true);
    rope = root->AddComponent<Rope>();
    rope->topHook = peg->GetComponent<engine::HingeJoint2D>();
    rope->belowHook = weight->GetComponent<engine::Rigidbody2D>();
    rope->withRopePhysic = withRopePhysic;
  }
};

TEST(RopeTest, HangsTheWeightFromThePegWithTheMiddleLinksOnTheRopeLayer) {
  RopeScene scene(12, true);
  scene.Steps(1);
  std::vector<int> layers;
  for (engine::GameObject* link : scene.links) layers.push_back(link->layer());
  EXPECT_EQ(layers, (std::vector<int>{12, 12, 12, 12, 12, 8, 8, 12, 12, 12, 12, 12}));
  EXPECT_EQ(scene.links.back()->GetComponents<engine::HingeJoint2D>().size(), 1u) << "the spare joint is gone";
  EXPECT_EQ(scene.peg->GetComponent<engine::HingeJoint2D>()->connectedBody(),
            scene.links.back()->GetComponent<engine::Rigidbody2D>());
  EXPECT_EQ(scene.links.front()->GetComponent<engine::HingeJoint2D>()->connectedBody(),
            scene.weight->GetComponent<engine::Rigidbody2D>());
  // Time for the rope to settle, so that a joint which failed to hold would show as a fallen
  // weight.
  scene.Steps(150);
  const glm::vec2 at = scene.weight->GetComponent<engine::Rigidbody2D>()->position();
  EXPECT_NEAR(at.x, 0, 0.05f);
  EXPECT_NEAR(at.y, -5.05f, 0.3f) << "held at the rope's length below the peg";
}

TEST(RopeTest, WithoutRopePhysicsEveryLinkIsLoose) {
  RopeScene scene(12, false);
  scene.Steps(1);
  for (engine::GameObject* link : scene.links) EXPECT_EQ(link->layer(), Rope::kLooseRopeLayer) << link->name();
}

}  // namespace
}  // namespace game
