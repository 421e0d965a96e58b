#include "game/mechanisms/path_platform.h"

#include <span>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace game {

void PathPlatform::Visit(engine::FieldVisitor& v) {
  engine::Behaviour::Visit(v);
  v.Field("wayPoints", wayPoints);
  v.Field("wayPointHolder", wayPointHolder);
  v.Field("speed", speed);
  v.Field("carriedObject", carriedObject);
  v.Field("pathType", pathType);
  v.Field("time", time);
  v.Field("carriedObjOffset", carriedObjOffset);
  v.Field("init", init);
  v.Field("canMove", canMove);
  v.Field("lastPos", lastPos);
}

bool PathPlatform::CallMethod(std::string_view method) {
  if (method == "Active") Active();
  else if (method == "Stop") Stop();
  else return engine::Behaviour::CallMethod(method);
  return true;
}

void PathPlatform::OnDisable() { t.Kill(); }

// The follower lives at the scene root, outside the level: it goes with its platform.
void PathPlatform::OnDestroy() {
  if (engine::GameObject* follower = _target) gameObject()->world()->Destroy(follower);
}

void PathPlatform::Active() {
  if (!_target) _target = gameObject()->world()->CreateObject(gameObject()->name() + " Path Follower");
  _target->transform()->SetPosition(transform()->position());
  if (carriedObject)
    carriedObjOffset = glm::vec2(_target->transform()->position() - carriedObject->transform()->position());
  if (wayPointHolder) BuildPath();
  canMove = false;
  StartCoroutine(WakeWhenTimeIsNormal());
}

// Entry 0 is where the platform starts, then one entry per holder child. The lap time covers
// the open path only: the closing segment back to the start is travelled in the same time.
void PathPlatform::BuildPath() {
  wayPoints.assign(1, _target->transform()->position());
  for (engine::Transform* point : wayPointHolder->transform()->children()) wayPoints.push_back(point->position());
  float length = 0;
  for (size_t i = 1; i < wayPoints.size(); ++i) length += glm::distance(wayPoints[i - 1], wayPoints[i]);
  time = speed > 0 ? length / speed : 0;
  init = true;
  const bool startsLeftwards = wayPoints.size() > 1 && wayPoints[0].x > wayPoints[1].x;
  lastPos = {startsLeftwards ? 1000.f : -1000.f, 0, 0};
}

engine::Routine PathPlatform::WakeWhenTimeIsNormal() {
  co_await engine::WaitUntil([] { return engine::Time::timeScale() == 1; });
  // A path needs somewhere to go and time to get there.
  if (wayPoints.size() < 2 || time <= 0 || !_target) co_return;
  t = engine::Tween::Path(_target->transform(), std::span<const glm::vec3>(wayPoints).subspan(1), time, pathType);
  t.SetClosed(true).SetSamplesPerSegment(engine::Path::kDefaultSamplesPerSegment).SetLookAhead(kLookAhead);
  t.SetEase(engine::Ease::Linear).SetLoops(kLaps, engine::LoopType::Restart);
  OnPathStarted();
}

glm::vec3 PathPlatform::FollowerPosition() const {
  return _target ? _target->transform()->position() : transform()->position();
}

void PathPlatform::MoveToFollower() {
  if (!rb) return;
  const glm::vec3 to = FollowerPosition();
  rb->MovePosition({to.x, to.y});
  rb->SetVelocity({0, 0});
}

// The object goes where the body is going in this step, so the two move together instead of
// the object trailing a step behind.
void PathPlatform::CarryObject() {
  if (!carriedObject) return;
  const glm::vec2 at = glm::vec2(FollowerPosition()) - carriedObjOffset;
  carriedObject->transform()->SetPosition({at.x, at.y, 0});
}

}  // namespace game
