/*
 * Measures how high the colliders under a level's "Dynamic" object reach and reports what it finds
 * on the checked template. Run finds that object and starts a PropScan, which walks the tree,
 * reports each object that enters the HUD band and remembers the highest top edge. Only after the
 * whole walk can Run decide whether everything sits low, because one high prop is enough to
 * prevent the warning.
 */
#include "tools/parabola_tool/play_area_check.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "game/round/level_map.h"
#include "tools/parabola_tool/checked_template.h"

namespace tool {
namespace {
// A prop's top edge closer to the band than this already covers its bottom pixels.
constexpr float kTouching = 1e-3f;

// Starts inverted, bottom above top, so the first Add sets both edges whatever its values.
struct VerticalExtent {
  float bottom = std::numeric_limits<float>::max();
  float top = std::numeric_limits<float>::lowest();
  void Add(float low, float high) {
    bottom = std::min(bottom, low);
    top = std::max(top, high);
  }
};

// The world heights the object's colliders cover, or nothing when it has none.
std::optional<VerticalExtent> ColliderExtent(const engine::GameObject& object) {
  const engine::Transform& transform = *object.transform();
  const glm::vec3 scale = transform.lossyScale();
  // A circle has one radius, so the larger axis scale is used: a scale of (1, -2) doubles it. The
  // absolute values keep mirrored objects from giving a negative radius.
  const float radiusScale = std::max(std::abs(scale.x), std::abs(scale.y));
  std::optional<VerticalExtent> extent;
  for (const engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
    std::vector<engine::Collider2D::Shape> shapes;
    if (!collider->BuildShapes(shapes).empty()) continue;  // a broken shape is reported by the loader
    for (const engine::Collider2D::Shape& shape : shapes) {
      if (!extent) extent.emplace();
      // A shape without points is treated as a circle around its centre.
      if (shape.points.empty()) {
        const float y = transform.TransformPoint({shape.center, 0}).y;
        const float r = shape.radius * radiusScale;
        extent->Add(y - r, y + r);
      }
      for (const glm::vec2& point : shape.points) {
        // Points are transformed before their heights are taken, since a rotation can make a
        // different corner the highest.
        const float y = transform.TransformPoint({point, 0}).y;
        extent->Add(y, y);
      }
    }
  }
  return extent;
}

// Two decimals for messages. snprintf cuts a longer text to fit the buffer and still terminates
// it.
std::string Height(float y) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(y));
  return text;
}

class PropScan {
 public:
  explicit PropScan(CheckedTemplate& checked) : checked_(checked) {}

  // Skipping an object leaves out its whole subtree. A null `skip` matches nothing, so then
  // everything is visited.
  void Visit(const engine::GameObject& object, const engine::GameObject* skip) {
    if (&object == skip) return;
    if (const std::optional<VerticalExtent> extent = ColliderExtent(object)) {
      highestTop_ = std::max(highestTop_, extent->top);
      // The limit is 7.6 - 0.001 = 7.599: a top at exactly 7.6 is reported, one at 7.59 is not.
      if (extent->top > PlayAreaCheck::kHudBandBottom - kTouching)
        checked_.ReportAt(object, "\"" + object.name() + "\" reaches up to y = " + Height(extent->top) +
                                      ", into the HUD band (keep props below y = " + Height(PlayAreaCheck::kHudBandBottom) + ")");
    }
    const engine::Transform& transform = *object.transform();
    for (int i = 0; i < transform.childCount(); ++i) Visit(*transform.GetChild(i)->gameObject(), skip);
  }

  // The starting value doubles as the mark for "no collider seen yet".
  bool foundAny() const { return highestTop_ > std::numeric_limits<float>::lowest(); }
  float highestTop() const { return highestTop_; }

 private:
  CheckedTemplate& checked_;
  float highestTop_ = std::numeric_limits<float>::lowest();
};

const engine::GameObject* Child(const engine::GameObject& parent, int index) {
  const engine::Transform* child = parent.transform()->GetChild(index);
  return child ? child->gameObject() : nullptr;
}
}  // namespace

void PlayAreaCheck::Run(CheckedTemplate& checked) {
  const game::LevelMap* levelMap = checked.levelMap();
  // Without a LevelMap the mode is unknown and the check goes ahead.
  if (levelMap && levelMap->gamemode == game::MODE::MODE6) return;
  const engine::GameObject* map = Child(checked.root(), 0);
  const engine::GameObject* dynamic = map ? Child(*map, 0) : nullptr;
  if (!dynamic || dynamic->name() != "Dynamic") return;  // the layout check reports it
  PropScan scan(checked);
  // The second child of "Dynamic" holds the ball slots, which are not props.
  scan.Visit(*dynamic, Child(*dynamic, 1));
  // Without foundAny an empty map would warn too, as its starting value lies below every height.
  // The limit is a third of the 19.2 units up from the bottom: -9.6 + 6.4 = -3.2.
  if (scan.foundAny() && scan.highestTop() < kBottomThirdTop)
    checked.WarnAt(*dynamic, "every prop sits in the bottom third of the screen (the highest reaches y = " +
                                 Height(scan.highestTop()) + "); raise a goal or hang an obstacle to use the height");
}

}  // namespace tool
