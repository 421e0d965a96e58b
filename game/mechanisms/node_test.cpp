/*
 * Checks the sampled path by calling LayPath directly with a fixed height, then the motion by
 * running frames with a random one. NodeScene supplies the mover and six markers.
 */
#include "game/mechanisms/node.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {
namespace {

struct NodeScene {
  engine::World world;
  engine::GameObject* mover = world.CreateObject("Mover");
  Node* node = nullptr;

  NodeScene() {
    node = mover->AddComponent<Node>();
    // In marker order: the first arc spans x from -4 to 0, the second from 0 to 4.
    const float xs[] = {-4, -2, 0, 0, 2, 4};
    engine::Ref<engine::Transform>* markers[] = {&node->start1, &node->start2, &node->start3,
                                                 &node->end1,   &node->end2,   &node->end3};
    engine::GameObject* holder = world.CreateObject("Markers");
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* marker = world.CreateObject("Marker", holder->transform());
      // The y of 7 would show up in the samples if LayPath used more than a marker's x.
      marker->transform()->SetLocalPosition({xs[i], 7, 0});
      *markers[i] = marker->transform();
    }
    node->time = 2;
  }
};

TEST(NodeTest, ThePathIsTwoArcsThroughTheMarkersXAtTheChosenHeight) {
  NodeScene scene;
  scene.node->LayPath(1.5f);
  const auto& p = scene.node->position;
  EXPECT_EQ(p[49], glm::vec3(0, 1.5f, 1)) << "the first arc ends on its third control point";
  EXPECT_EQ(p[99], glm::vec3(4, -1.5f, 1));
  EXPECT_EQ(p[0], Node::Bezier({-4, 1.5f, 1}, {-2, -1.5f, 1}, {0, 1.5f, 1}, 1.0f / 50));
  EXPECT_EQ(p[50], Node::Bezier({0, -1.5f, 1}, {2, 1.5f, 1}, {4, -1.5f, 1}, 1.0f / 50));
}

TEST(NodeTest, MovesAlongItsPathInItsTimeAndResetPutsItBack) {
  NodeScene scene;
  // 130 frames at 1/60 s are about 2.17 s, enough to finish the 2 s path. Heights stay within 2
  // because a Bézier point never leaves the span of its control points.
  for (int frame = 0; frame < 130; ++frame) {
    scene.world.Frame(1.0f / 60);
    EXPECT_LE(std::abs(scene.mover->transform()->position().y), Node::kMaxHeight + 1e-4f) << frame;
  }
  EXPECT_EQ(scene.mover->transform()->position(), scene.node->position.back());
  scene.node->Reset();
  EXPECT_EQ(scene.mover->transform()->localPosition(), glm::vec3(0));
}

}  // namespace
}  // namespace game
