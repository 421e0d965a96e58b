/*
 * Stands in for the application by turning the round's calls into data a test can read. Most
 * commands are added to a list of strings, while screens, the back key and the revive action go
 * into plain fields. The queries answer from fields the test sets beforehand.
 */
#pragma once
// An application for the round's tests: it keeps what the round tells it and starts nothing.
#include <string>
#include <vector>

#include "game/round/round_host.h"

namespace game::testing {

class FakeRoundHost final : public RoundHost {
  PARABOLA_COMPONENT(FakeRoundHost, RoundHost)
 public:
  // The level number is part of the entry: level 3 is stored as "ActiveGame 3".
  void ActiveGame(const LevelData& levelData) override { calls.push_back("ActiveGame " + std::to_string(levelData.level)); }
  void PrepareGame(const LevelData& levelData) override { calls.push_back("PrepareGame " + std::to_string(levelData.level)); }
  void NextLevel() override { calls.push_back("NextLevel"); }
  void PrepareMenu(bool toMenu) override { calls.push_back(toMenu ? "PrepareMenu level page" : "PrepareMenu"); }
  bool IsWinScreenOpen() const override { return winScreenOpen; }
  bool IsGameOverScreenOpen() const override { return gameOverScreenOpen; }
  // Nothing here closes a screen again, so a test that goes on to another round must clear the
  // flag itself.
  void OpenWinScreen() override { winScreenOpen = true; }
  void OpenGameOverScreen() override { gameOverScreenOpen = true; }
  // Only records the offer and gives the preset answer; the win screen stays as it was even when
  // the answer is true.
  bool OfferThirdStar(int star) override {
    calls.push_back("OfferThirdStar " + std::to_string(star));
    return offersThirdStar;
  }
  void ShowTopBar() override { calls.push_back("ShowTopBar"); }
  void OpenContinuePanel() override { calls.push_back("OpenContinuePanel"); }
  // Kept and not called, so the test decides when the revive happens.
  void SetReviveAction(std::function<void()> action) override { revive = std::move(action); }
  void HideBackgroundAnimation() override {}
  void SetCurrentScreen(screen value) override { current = value; }
  void SetCanBack(bool value) override { canBack = value; }
  void SetRewardUser() override { calls.push_back("SetRewardUser"); }
  bool IsTest() const override { return isTest; }
  int CurrentChapter() const override { return currentChapter; }

  // Counts exact matches, numbers included: "OfferThirdStar" alone does not match "OfferThirdStar
  // 2".
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  std::vector<std::string> calls;  // in order, with the level number where there is one
  bool winScreenOpen = false;
  bool gameOverScreenOpen = false;
  screen current = screen::shop;
  bool canBack = true;
  bool isTest = false;
  std::function<void()> revive;
  bool offersThirdStar = false;
  // Chapters count from 1, so a test that depends on the chapter must set this first.
  int currentChapter = 0;
};

}  // namespace game::testing
