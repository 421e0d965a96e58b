/*
 * Keeps level results, chapter locks, skip counts, sound switches and owned skins as integers in
 * the preference store. Several setters read the stored value first, so that a weaker result
 * cannot replace a better one. InitChapterState lays out all chapter locks from the first premium
 * chapter, and SetChapterState later opens single chapters and tells their buttons.
 */
#include "game/progress/pref_info1.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/field_visitor.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "game/progress/chapter_unlock_view.h"
#include "game/progress/pref_keys.h"

namespace game {

using engine::PlayerPrefs;

PARABOLA_REGISTER_COMPONENT(PrefInfo1)

void PrefInfo1::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("listChapterButton", listChapterButton);
}

void PrefInfo1::Awake() {
  Instance = this;
  // Marks id 0 as owned on each wake; writing it again does no harm, and the selected skin is not
  // touched.
  SaveSkin(0);
  SaveSkinCup(0);
}

void PrefInfo1::SetStarOfLevel(int level, int star) {
  const std::string key = PrefKeys::StarLevel(level);
  // With 2 stars stored, a result of 1 is dropped and a 3 is written. Without a stored key even 0
  // is saved.
  if (PlayerPrefs::HasKey(key) && star < PlayerPrefs::GetInt(key, 0)) return;
  PlayerPrefs::SetInt(key, star);
}

int PrefInfo1::GetStar(int level) const { return PlayerPrefs::GetInt(PrefKeys::StarLevel(level), 0); }

int PrefInfo1::GetChapterState(int x) const { return PlayerPrefs::GetInt(PrefKeys::Chapter(x), kChapterLocked); }

void PrefInfo1::SetChapterState(int x) {
  if (x > kChapterTotal) return;
  PlayerPrefs::SetInt(PrefKeys::Chapter(x), kChapterUnlocked);
  DisplayChapterUnlocked(x);
}

void PrefInfo1::DisplayChapterUnlocked(int x) const {
  // The menu may hold fewer buttons than there are chapters, so the index is checked against the
  // actual child count.
  if (!listChapterButton || x < 1 || x > listChapterButton->childCount()) return;
  engine::Transform* child = listChapterButton->GetChild(x - 1);
  if (auto* button = child->gameObject()->GetComponent<ChapterUnlockView>()) button->DisplayUnlock();
}

void PrefInfo1::InitChapterState(int x) {
  // Written before the loops, so that a premium start of 1 or less still finds chapter 1 unlocked
  // and leaves it open.
  PlayerPrefs::SetInt(PrefKeys::Chapter(1), kChapterUnlocked);
  // For x = 6 this covers chapters 2 to 5 and the next loop 6 to 15. Rewriting the lock also turns
  // a premium lock back into a normal one when the start has moved up.
  for (int i = 2; i <= x - 1 && i <= kChapterTotal; ++i) {
    if (GetChapterState(i) != kChapterUnlocked) PlayerPrefs::SetInt(PrefKeys::Chapter(i), kChapterLocked);
    PlayerPrefs::SetInt(PrefKeys::ChapterPremium(i), 0);
  }
  // A remotely tuned start below 1 makes every chapter premium; no keys for chapters that do
  // not exist are written.
  for (int i = std::max(x, 1); i <= kChapterTotal; ++i) {
    if (GetChapterState(i) != kChapterUnlocked) PlayerPrefs::SetInt(PrefKeys::Chapter(i), kChapterLockedPremium);
    PlayerPrefs::SetInt(PrefKeys::ChapterPremium(i), 1);
  }
  const int current = GetCurrentLevel();
  const int next = current / 12 + 1;
  // Has to follow the loops, because it reads the premium flags they write. Level 24 gives next =
  // 3, which opens if that chapter is not premium; level 25 opens nothing.
  if (current % 12 == 0 && PlayerPrefs::GetInt(PrefKeys::ChapterPremium(next), 0) == 0) {
    PlayerPrefs::SetInt(PrefKeys::Chapter(next), kChapterUnlocked);
  }
}

int PrefInfo1::GetCurrentLevel() const { return PlayerPrefs::GetInt(PrefKeys::kCurrentLevel, 0); }

void PrefInfo1::SetCurrentLevel(int x) {
  if (x > GetCurrentLevel()) PlayerPrefs::SetInt(PrefKeys::kCurrentLevel, x);
}

int PrefInfo1::GetCurrentPremiumChapter() const { return PlayerPrefs::GetInt(PrefKeys::kCurrentPremiumChapter, 6); }
void PrefInfo1::SetCurrentPremiumChapter(int x) { PlayerPrefs::SetInt(PrefKeys::kCurrentPremiumChapter, x); }

void PrefInfo1::IncreaseLevelFinished() { PlayerPrefs::SetInt(PrefKeys::kLevelFinished, GetLevelFinished() + 1); }
int PrefInfo1::GetLevelFinished() const { return PlayerPrefs::GetInt(PrefKeys::kLevelFinished, 0); }

// Adds to the stored count in spite of its name: with 3 stored, passing -1 leaves 2.
void PrefInfo1::SetTotalSkipLevel(int x) { PlayerPrefs::SetInt(PrefKeys::kTotalSkip, x + GetTotalSkipLevel()); }
int PrefInfo1::GetTotalSkipLevel() const { return PlayerPrefs::GetInt(PrefKeys::kTotalSkip, 0); }

void PrefInfo1::SaveStateLevel(int level, int state) {
  const int stored = GetStateLevel(level);
  // Leaving early also protects the skip count: a second win cannot subtract again. Storing a skip
  // does not change the count here.
  if (stored == kLevelWon) return;
  if (state == kLevelWon && stored == kLevelSkipped) SetTotalSkipLevel(-1);
  PlayerPrefs::SetInt(PrefKeys::LevelState(level), state);
}

int PrefInfo1::GetStateLevel(int level) const { return PlayerPrefs::GetInt(PrefKeys::LevelState(level), kLevelNone); }

void PrefInfo1::SaveSound(int x) { PlayerPrefs::SetInt(PrefKeys::kSound, x); }
// Both switches read as on until a value has been saved.
int PrefInfo1::GetSound() const { return PlayerPrefs::GetInt(PrefKeys::kSound, 1); }
void PrefInfo1::SaveSfx(int x) { PlayerPrefs::SetInt(PrefKeys::kSfx, x); }
int PrefInfo1::GetSfx() const { return PlayerPrefs::GetInt(PrefKeys::kSfx, 1); }

void PrefInfo1::SaveSkin(int x) { PlayerPrefs::SetInt(PrefKeys::Skin(x), 1); }
int PrefInfo1::GetSkin(int x) const { return PlayerPrefs::GetInt(PrefKeys::Skin(x), 0); }
int PrefInfo1::GetCurrentSkin() const { return PlayerPrefs::GetInt(PrefKeys::kCurrentSkin, 0); }
void PrefInfo1::SaveSkinCup(int x) { PlayerPrefs::SetInt(PrefKeys::SkinCup(x), 1); }
int PrefInfo1::GetSkinCup(int x) const { return PlayerPrefs::GetInt(PrefKeys::SkinCup(x), 0); }
int PrefInfo1::GetCurrentSkinCup() const { return PlayerPrefs::GetInt(PrefKeys::kCurrentSkinCup, 0); }

}  // namespace game
