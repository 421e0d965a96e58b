#pragma once
// Sits on the root of every level template. Keeps the template map inactive and makes the
// playable copy of it (and, for undo, a one-step snapshot of that copy).
//
// Template layout: root child 0 is the template map; its child "Dynamic" is the moving part,
// whose child 1 holds the five ball slots; template-map child 3 holds the stickman; timed maps
// also have "BallPosition" and "CheckPoint" (the spawn points).
#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/character/stick_anim_controller.h"
#include "game/character/stick_anim_controller2.h"
#include "game/round/level_data.h"

namespace game {

class IOnLevelFinished;

class LevelMap : public engine::Behaviour {
  PARABOLA_COMPONENT(LevelMap, engine::Behaviour)
 public:
  static constexpr int kBallSlots = 5;
  // Seconds of real time that a level stays frozen when it starts.
  static constexpr float kStartFreezeSeconds = 0.2f;

  void Visit(engine::FieldVisitor& v) override;
  // A level hidden during its start freeze takes the freeze away with it: the routine that would
  // end it stops with the level.
  void OnDisable() override;

  void SetUp(const LevelData& levelData, IOnLevelFinished* listener);
  void Init();
  // Makes the playable copy of the template map.
  void Attach();
  // Shows the level and freezes it for a moment of real time.
  void Active();
  void Deactive();
  // Leaves the round: the copy goes, the pools are cleared, the level is hidden.
  void HideLevel();
  void Clean();
  void OnClean();
  void MakeClone();
  // Puts the snapshot back in place of the copy; false when there is none.
  bool ReverseStep();
  // Stars from the balls used: none used gives 1, one gives 2, more give 3.
  void Finish();
  // Whether the level has a stickman scene: its copy's stickman, or before the copy is made
  // (a level only created, not yet set up), the first child of the template's stickman holder.
  bool HasStickman() const;

  // Authored.
  MODE gamemode = MODE::MODE1;
  int numberOfCup = 0;
  int numberOfStar = 0;
  float Challenge_totalTime = 0;
  int Challenge_TotalTargetBall = 0;
  int Challenge_TotalTargetBottle = 0;
  engine::Ref<engine::GameObject> ballPosition;
  engine::Ref<engine::GameObject> checkPoint;
  LevelData levelData{0};
  int numberOfBall = 1;
  int numberOfGlass = 0;
  std::vector<engine::Ref<engine::GameObject>> balls;
  std::vector<engine::Ref<engine::GameObject>> listBall = std::vector<engine::Ref<engine::GameObject>>(kBallSlots);
  std::vector<std::string> listImgOutSide, listImgInside;  // sprite names
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> templateMap;
  engine::Ref<engine::GameObject> cloneMap;
  engine::Ref<engine::GameObject> dynamicObj;
  engine::Ref<engine::GameObject> dynamicContent;
  engine::Ref<engine::GameObject> cloneDynamicObj;
  IOnLevelFinished* listener = nullptr;
  bool isInit = false;
  bool isAttached = false;
  int totalEarnedStar = 0;
  engine::Ref<engine::GameObject> stickMan;
  engine::Ref<StickAnimController> stickAnim;
  engine::Ref<StickAnimController2> stickAnim2;
  std::string levelSub;
  int waterColor = 0;
  // Where the camera's centre may go on a follow-the-ball map (it stays at the origin elsewhere).
  glm::vec2 cameraMin{0, 0}, cameraMax{0, 0};
  float posX = 0, posArrow = 0;
  bool isTut = false;
  bool rot = false;
  std::string tutImg, arrowTut;  // sprite names
  bool useBottle = false;
  int t = 0;
  int currentTarget = 0;
  bool cleaning = false;
  int random = 0;

 private:
  engine::Routine StartFreeze();
  bool freezing_ = false;
  void FindTemplateMap();
  // Numbers the spawn points of a timed map in child order and marks them all free.
  void NumberSpawnPoints();
  engine::GameObject* CopyUnderRoot(engine::GameObject* original);
};

}  // namespace game
