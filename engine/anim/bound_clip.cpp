/*
 * Binds a clip's curves to scene objects once, then writes their values at any time asked for. The
 * constructor resolves each path into a target, gathers tints for colour and alpha curves, and
 * drops curves whose path finds nothing. Apply evaluates the remaining curves in clip order and
 * hands each value to the transform, tints or active flag. Targets hold raw pointers into the
 * clip's curve list, so the clip must outlive this object and keep that list unchanged.
 */
#include "engine/anim/bound_clip.h"

#include "engine/core/color_target.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Records each tint's current alpha as the base that alpha curves scale. Alpha curves pass
// `subtree` as true and so fade the descendants too; colour curves stay on the one object.
void CollectTints(GameObject& object, bool subtree, std::vector<std::pair<Ref<Component>, float>>& out) {
  for (const auto& component : object.components())
    if (auto* tint = dynamic_cast<ColorTarget*>(component.get())) out.emplace_back(component.get(), tint->color().a);
  if (!subtree) return;
  for (Transform* child : object.transform()->children()) CollectTints(*child->gameObject(), true, out);
}

ColorTarget* TintOf(const Ref<Component>& component) { return dynamic_cast<ColorTarget*>(component.get()); }

}  // namespace

BoundClip::BoundClip(const AnimationClip& clip, Transform& root, const std::string& owner) : clip_(&clip) {
  for (const ClipCurve& curve : clip.curves) {
    Transform* transform = curve.path.empty() ? &root : root.Find(curve.path);
    if (!transform) {
      LogWarning(owner + ": clip '" + clip.name + "' animates '" + curve.path + "', which is not under '" +
                 root.gameObject()->name() + "'; that curve is skipped");
      continue;
    }
    Target target{&curve, transform, {}};
    if (curve.property == ClipProperty::Color || curve.property == ClipProperty::Alpha)
      CollectTints(*transform->gameObject(), curve.property == ClipProperty::Alpha, target.tints);
    targets_.push_back(std::move(target));
  }
}

void BoundClip::Apply(float time) const {
  for (const Target& target : targets_)
    if (target.transform) ApplyCurve(target, time);
}

void BoundClip::ApplyCurve(const Target& target, float time) {
  const std::array<float, 4> v = target.curve->curve.Evaluate(time);
  const int count = target.curve->curve.components();
  Transform& t = *target.transform;
  switch (target.curve->property) {
    case ClipProperty::Position: {
      const glm::vec3 p = t.localPosition();
      // A two-component curve leaves z as it stands, so animating x and y does not disturb depth.
      t.SetLocalPosition({v[0], v[1], count > 2 ? v[2] : p.z});
      break;
    }
    case ClipProperty::Rotation:
      t.SetLocalRotation(glm::angleAxis(glm::radians(v[0]), glm::vec3(0, 0, 1)));
      break;
    case ClipProperty::Scale: {
      const glm::vec3 s = t.localScale();
      t.SetLocalScale({v[0], v[1], count > 2 ? v[2] : s.z});
      break;
    }
    case ClipProperty::Color:
      for (const auto& [component, alpha] : target.tints)
        if (ColorTarget* tint = TintOf(component))
          tint->SetColor({v[0], v[1], v[2], count > 3 ? v[3] : tint->color().a});
      break;
    case ClipProperty::Alpha:
      for (const auto& [component, alpha] : target.tints)
        if (ColorTarget* tint = TintOf(component)) tint->SetColor(tint->color().WithAlpha(alpha * v[0]));
      break;
    case ClipProperty::Active:
      t.gameObject()->SetActive(v[0] > 0.5f);
      break;
  }
}

}  // namespace engine
