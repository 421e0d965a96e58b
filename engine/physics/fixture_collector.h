#pragma once
// Inside the physics bridge: a Box2D box query that keeps every fixture whose box meets the
// query box, in a buffer the caller keeps between queries.
#include <box2d/box2d.h>

#include <vector>

namespace engine {

class FixtureCollector final : public b2QueryCallback {
 public:
  explicit FixtureCollector(std::vector<b2Fixture*>& out) : found(out) { found.clear(); }
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*>& found;
};

}  // namespace engine
