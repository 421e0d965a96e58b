/*
 * Builds the playable copy of a level from its inactive template, freezes time briefly at the
 * start, keeps a one-step snapshot for undo and works out the stars at the end. SetUp drives the
 * order: it cleans away the old copy, finds the template, attaches a new copy, readies the first
 * ball and then activates the level. Because play happens in the copy, the template stays
 * unchanged and can be attached again. MakeClone and ReverseStep swap whole copies, and Finish
 * passes the result to the listener.
 */
#include "game/round/level_map.h"
#include "game/round/spawn_position.h"

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/round/game_controller.h"
#include "game/round/i_on_level_finished.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(LevelMap);

namespace {
// Passes a null parent through as null, so lookups such as child 0 of child 3 can be nested
// without a check at each step.
engine::GameObject* ChildObject(const engine::GameObject* parent, int index) {
  if (!parent) return nullptr;
  engine::Transform* child = parent->transform()->GetChild(index);
  return child ? child->gameObject() : nullptr;
}

engine::GameObject* NamedChild(engine::GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  engine::Transform* child = parent->transform()->Find(name);
  return child ? child->gameObject() : nullptr;
}

void DestroyIfPresent(engine::Ref<engine::GameObject>& target) {
  if (target) engine::Destroy(target.get());
}
}  // namespace

void LevelMap::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("gamemode", gamemode);
  v.Field("numberOfCup", numberOfCup);
  v.Field("numberOfStar", numberOfStar);
  v.Field("Challenge_totalTime", Challenge_totalTime);
  v.Field("Challenge_TotalTargetBall", Challenge_TotalTargetBall);
  v.Field("Challenge_TotalTargetBottle", Challenge_TotalTargetBottle);
  v.Field("ballPosition", ballPosition);
  v.Field("checkPoint", checkPoint);
  v.Field("numberOfBall", numberOfBall);
  v.Field("numberOfGlass", numberOfGlass);
  v.Field("balls", balls);
  v.Field("listBall", listBall);
  v.Field("listImgOutSide", listImgOutSide);
  v.Field("listImgInside", listImgInside);
  v.Field("content", content);
  v.Field("tempMap", templateMap);
  v.Field("cloneMap", cloneMap);
  v.Field("dynamicObj", dynamicObj);
  v.Field("dynamicContent", dynamicContent);
  v.Field("cloneDynamicObj", cloneDynamicObj);
  v.Field("isInit", isInit);
  v.Field("isAttached", isAttached);
  v.Field("totalEarnedStar", totalEarnedStar);
  v.Field("stickMan", stickMan);
  v.Field("stickAnim", stickAnim);
  v.Field("stickAnim2", stickAnim2);
  v.Field("levelSub", levelSub);
  v.Field("waterColor", waterColor);
  v.Field("cameraMin", cameraMin);
  v.Field("cameraMax", cameraMax);
  v.Field("posX", posX);
  v.Field("posArrow", posArrow);
  v.Field("isTut", isTut);
  v.Field("rot", rot);
  v.Field("tutImg", tutImg);
  v.Field("arrowTut", arrowTut);
  v.Field("useBottle", useBottle);
  v.Field("t", t);
  v.Field("currentTarget", currentTarget);
  v.Field("cleaning", cleaning);
  v.Field("random", random);
}

void LevelMap::SetUp(const LevelData& data, IOnLevelFinished* listener) {
  levelData = data;
  this->listener = listener;
  // Must come before Attach, which overwrites content and would otherwise lose the only reference
  // to the old copy.
  Clean();
  Init();
  GameController* round = GameController::Instance;
  if (round) round->CopySelectedSkins();
  Attach();
  engine::GameObject* firstBall = listBall.empty() ? nullptr : listBall[0].get();
  if (!firstBall) {
    engine::LogError("level \"" + gameObject()->name() + "\": the template has no ball slot 0");
    return;
  }
  // In MODE4 and MODE5 slot 0 is not switched on here, though it is still recorded as the round's
  // current ball below.
  if (gamemode != MODE::MODE4 && gamemode != MODE::MODE5) firstBall->SetActive(true);
  if (round) {
    round->currentBallObj = firstBall;
    const glm::vec3 p = firstBall->transform()->position();
    round->SaveTransformCurrentBall(p.x, p.y, p.z);
    if (round->challengeMode == ChallengeMode::HardestPuzzle || gamemode == MODE::MODE6) round->FollowWithCamera(firstBall);
  }
  Active();
}

void LevelMap::FindTemplateMap() {
  if (templateMap) return;
  // The template is found by position, so it has to remain the first child of the root, where the
  // copies are placed as well.
  templateMap = ChildObject(gameObject(), 0);
  if (!templateMap) return;
  templateMap->SetActive(false);
  dynamicObj = NamedChild(templateMap, "Dynamic");
}

void LevelMap::Init() {
  if (isInit) return;
  isInit = true;
  // A template map that is already assigned ends the work here; dynamicObj is then neither looked
  // up nor switched off.
  if (templateMap) return;
  FindTemplateMap();
  if (dynamicObj) dynamicObj->SetActive(false);
}

engine::GameObject* LevelMap::CopyUnderRoot(engine::GameObject* original) {
  return gameObject()->world()->Instantiate(original, transform());
}

void LevelMap::Attach() {
  // Attach may be called without Init, so it looks for the template itself; the call does nothing
  // when the map is already known.
  FindTemplateMap();
  if (!templateMap) {
    engine::LogError("level \"" + gameObject()->name() + "\": the root has no template map (child 0)");
    return;
  }
  content = CopyUnderRoot(templateMap);
  // Any missing step gives a null stickMan, and both animation references then become null too.
  stickMan = ChildObject(ChildObject(content, 3), 0);
  stickAnim = stickMan ? stickMan->GetComponent<StickAnimController>() : nullptr;
  stickAnim2 = stickMan ? stickMan->GetComponent<StickAnimController2>() : nullptr;
  content->SetName("map" + std::to_string(t));
  // FindTemplateMap finds the moving part by its name, but here it is taken by position, so
  // "Dynamic" has to stay child 0 of the map.
  dynamicContent = ChildObject(content, 0);
  if (dynamicContent) dynamicContent->SetActive(true);
  engine::GameObject* ballHolder = ChildObject(dynamicContent, 1);
  listBall.resize(kBallSlots);  // an authored list may be shorter than the template's slots
  // A slot that the holder lacks becomes null, so SetUp checks slot 0 before using it.
  for (int i = 0; i < kBallSlots; ++i) listBall[static_cast<size_t>(i)] = ChildObject(ballHolder, i);
  ++t;
  // The template is kept inactive, so its copy has to be switched on explicitly.
  content->SetActive(true);
  if (dynamicContent) dynamicContent->SetActive(true);
  isAttached = true;
  if (gamemode == MODE::MODE4 || gamemode == MODE::MODE5) {
    ballPosition = NamedChild(content, "BallPosition");
    checkPoint = NamedChild(content, "CheckPoint");
    NumberSpawnPoints();
  }
}

void LevelMap::NumberSpawnPoints() {
  const engine::GameObject* points = checkPoint;
  if (!points) return;
  const auto& children = points->transform()->children();
  for (size_t i = 0; i < children.size(); ++i) {
    SpawnPosition* point = children[i]->gameObject()->GetComponent<SpawnPosition>();
    // A plain object under CheckPoint is enough for a spawn point, as the component is added when
    // absent.
    if (!point) point = children[i]->gameObject()->AddComponent<SpawnPosition>();
    point->Index = static_cast<int>(i);
    // False is the value that marks a point as free.
    point->isCanSpawn = false;
  }
}

bool LevelMap::HasStickman() const {
  if (stickMan) return true;
  // On a level that was only created, templateMap may still be unset; root child 0 is the place
  // where FindTemplateMap would look.
  const engine::GameObject* map = templateMap ? templateMap.get() : ChildObject(gameObject(), 0);
  return ChildObject(ChildObject(map, 3), 0) != nullptr;
}

void LevelMap::Active() {
  // The object is switched on first because the freeze routine runs on this level and stops when
  // it is hidden.
  gameObject()->SetActive(true);
  StartCoroutine(StartFreeze());
}

engine::Routine LevelMap::StartFreeze() {
  engine::Time::SetTimeScale(0);
  // Tells OnDisable that this level is the one holding time still, so a level disabled at another
  // moment leaves the time scale alone.
  freezing_ = true;
  // The wait has to use real time: at time scale 0, a wait in game time would never end.
  co_await engine::WaitRealtime(kStartFreezeSeconds);
  freezing_ = false;
  engine::Time::SetTimeScale(1);
}

void LevelMap::OnDisable() {
  if (!freezing_) return;
  freezing_ = false;
  engine::Time::SetTimeScale(1);
}

void LevelMap::Deactive() { gameObject()->SetActive(false); }

void LevelMap::HideLevel() {
  DestroyIfPresent(content);
  if (GameController* round = GameController::Instance) round->CleanPool();
  // If the start freeze is still running, OnDisable now sets the time scale back to 1.
  gameObject()->SetActive(false);
}

void LevelMap::Clean() {
  DestroyIfPresent(content);
  // After Attach this is a child of content, but after ReverseStep it is a separate object
  // directly under the root, so it needs its own destroy.
  DestroyIfPresent(dynamicContent);
  if (cloneMap) {
    engine::Destroy(cloneMap.get());
    cloneMap = nullptr;
  }
  isAttached = false;
  currentTarget = 0;
  OnClean();
}

void LevelMap::OnClean() {
  cleaning = true;
  GameController* round = GameController::Instance;
  if (!round) return;
  round->ResetCamera();
  // MODE6 is the mode in which SetUp makes the camera follow the ball; other modes keep the
  // boundary on.
  if (engine::GameObject* boundary = round->boundary) boundary->SetActive(gamemode != MODE::MODE6);
}

void LevelMap::MakeClone() {
  // Only one step of undo is kept, so a new snapshot replaces the previous one.
  DestroyIfPresent(cloneMap);
  DestroyIfPresent(cloneDynamicObj);
  if (!content || !dynamicContent) return;
  cloneMap = CopyUnderRoot(content);
  cloneDynamicObj = CopyUnderRoot(dynamicContent);
  cloneMap->SetActive(false);
  cloneDynamicObj->SetActive(false);
}

bool LevelMap::ReverseStep() {
  DestroyIfPresent(content);
  DestroyIfPresent(dynamicContent);
  if (!cloneMap) return false;
  content = cloneMap;
  content->SetName("REVERSE MAP ");
  content->SetActive(true);
  // The snapshot itself becomes the playable copy, so it serves one undo; another needs a new
  // MakeClone.
  cloneMap = nullptr;
  dynamicContent = cloneDynamicObj;
  if (dynamicContent) {
    dynamicContent->SetName("REVERSE DYNAMIC ");
    dynamicContent->SetActive(true);
  }
  cloneDynamicObj = nullptr;
  StartCoroutine(StartFreeze());
  return true;
}

void LevelMap::Finish() {
  const int used = GameController::Instance ? GameController::Instance->currentBall : 0;
  // With no round controller the count is 0, which gives one star; a currentBall of 2 or more
  // gives three.
  totalEarnedStar = used <= 0 ? 1 : used == 1 ? 2 : 3;
  if (listener) listener->OnFinished(this, totalEarnedStar, false);
}

}  // namespace game
