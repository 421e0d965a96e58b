/*
 * Runs the skin shop from stored state: PrefInfo holds the coins, PrefInfo1 which skins are owned,
 * and PlayerPrefs the equipped ids. Opening a tab loads the equipped id, lays out the grid and
 * marks that skin. A tap goes through SelectButton, which copies the skin's id, price and
 * ownership into the grid's action button; UseSelected later works from that copy, stores the
 * result and refreshes the grid from the stores. Both grids share this code, with Kind choosing
 * the fields.
 */
#include "game/shop/shop_panel.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "game/media/sound_manager.h"
#include "game/progress/pref_info.h"
#include "game/progress/pref_info1.h"
#include "game/progress/pref_keys.h"
#include "game/screens/controller.h"
#include "game/screens/ui_manager.h"
#include "game/services/ads_service.h"
#include "game/shop/sprite_manager.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ShopPanel);

namespace {
constexpr int kButtonsPerPage = 9;
// These values index the two arrays in ShowTab, so their order must match.
constexpr int kBallTab = 0, kCupTab = 1, kCoinTab = 2;
}  // namespace

void ShopPanel::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("listBallButton", listBallButton);
  v.Field("listCupButton", listCupButton);
  // listCB holds the cup buttons and listBB the ball buttons. DisplayButtons empties and refills
  // them, so what is loaded here lasts only until the shop is set up.
  v.Field("listCB", listCB);
  v.Field("listBB", listBB);
  v.Field("listBuyCoinButton", listBuyCoinButton);
  v.Field("totalSkinBall", totalSkinBall);
  v.Field("totalSkinCup", totalSkinCup);
  v.Field("currentSkin", currentSkin);
  v.Field("currentSkinCup", currentSkinCup);
  v.Field("priceSkin", priceSkin);
  v.Field("shopBall", shopBall);
  v.Field("shopCup", shopCup);
  v.Field("shopCoin", shopCoin);
  v.Field("ballButton", ballButton);
  v.Field("cuppButton", cuppButton);
  v.Field("coinButton", coinButton);
  v.Field("notiCoin", notiCoin);
  v.Field("currentSelectButton", currentSelectButton);
  v.Field("currentSelectButtonCup", currentSelectButtonCup);
  v.Field("normalImgTab", normalImgTab);
  v.Field("currentTab", currentTab);
  v.Field("useButtonBall", useButtonBall);
  v.Field("useButtonCup", useButtonCup);
}

bool ShopPanel::CallMethod(std::string_view method) {
  if (method == "OnClickBallBtn") OnClickBallBtn();
  else if (method == "OnClickCupBtn") OnClickCupBtn();
  else if (method == "OnClickCoinBtn") OnClickCoinBtn();
  else return Base::CallMethod(method);
  return true;
}

void ShopPanel::Awake() { Instance = this; }

void ShopPanel::SetUp() {
  // The panel wakes (and its grids' buttons with it) when first shown.
  Active();
  Instance = this;
  OnClickBallBtn();
  if (Controller* app = Controller::Instance) app->current = screen::shop;
  // DisplayButtons reads the equipped ids from these fields, not from the store, so both are
  // loaded before the grids are laid out.
  currentSkin = StoredEquipped(Kind::Ball);
  currentSkinCup = StoredEquipped(Kind::Cup);
  DisplayButtonBall();
  DisplayButtonCup();
  for (size_t i = 0; i < listBuyCoinButton.size(); ++i)
    if (ButtonShop* button = listBuyCoinButton[i]) button->id = static_cast<int>(i);
}

void ShopPanel::Close() {
  if (Controller* app = Controller::Instance) app->OnClickButtonHome();
  else Deactive();
}

// The stored id is loaded before the grid is drawn. Opening a tab also makes the equipped skin the
// selected one, dropping a selection that was not used.
void ShopPanel::OnClickBallBtn() {
  SelectEquipped(Kind::Ball);
  ShowTab(kBallTab);
  DisplayButtonBall();
}

void ShopPanel::OnClickCupBtn() {
  SelectEquipped(Kind::Cup);
  ShowTab(kCupTab);
  DisplayButtonCup();
}

void ShopPanel::OnClickCoinBtn() {
  ShowTab(kCoinTab);
  for (size_t i = 0; i < listBuyCoinButton.size(); ++i)
    if (ButtonShop* button = listBuyCoinButton[i]) button->id = static_cast<int>(i);
}

void ShopPanel::SelectEquipped(Kind kind) {
  Equipped(kind) = StoredEquipped(kind);
  Selected(kind) = Equipped(kind);
}

void ShopPanel::ShowTab(int tab) {
  if (SoundManager* sounds = SoundManager::Instance) sounds->ButtonSfx();
  engine::GameObject* contents[] = {shopBall.get(), shopCup.get(), shopCoin.get()};
  engine::Image* tabs[] = {ballButton.get(), cuppButton.get(), coinButton.get()};
  for (int i = 0; i < 3; ++i) {
    if (contents[i]) contents[i]->SetActive(i == tab);
    if (tabs[i]) tabs[i]->sprite = i == tab ? currentTab : normalImgTab;
  }
}

// The position in the result is the skin id, so a slot without a ButtonShop stays in as null
// instead of shifting later ids. This needs full pages before the last: slot 2 of page 1 is index
// 9 + 2 = 11.
std::vector<ButtonShop*> ShopPanel::GridButtons(Kind kind) const {
  std::vector<ButtonShop*> buttons;
  const engine::Transform* pages = kind == Kind::Ball ? listBallButton.get() : listCupButton.get();
  if (!pages) return buttons;
  for (int page = 0; page < pages->childCount(); ++page) {
    const engine::Transform* slots = pages->GetChild(page);
    for (int slot = 0; slot < slots->childCount() && slot < kButtonsPerPage; ++slot)
      buttons.push_back(slots->GetChild(slot)->gameObject()->GetComponent<ButtonShop>());
  }
  return buttons;
}

// Rebuilds the grid's list from all its buttons. The action button then stands for the equipped
// skin, which can't be used again, so it is not tappable.
void ShopPanel::DisplayButtons(Kind kind) {
  LayButtons(kind, -1, true);
  MarkEquipped(kind);
  if (UseButton* use = Use(kind)) {
    use->idOfButton = Equipped(kind);
    use->ShowState(UseButton::kUsing);
    use->SetTappable(false);
  }
}

// Refreshes after a purchase or a change of skin. The equipped id is read again because
// UseSelected writes only the store, and the list is kept as it is.
void ShopPanel::UpdateButtons(Kind kind) {
  Equipped(kind) = StoredEquipped(kind);
  LayButtons(kind, kind == Kind::Ball ? totalSkinBall : totalSkinCup, false);
  MarkEquipped(kind);
}

void ShopPanel::LayButtons(Kind kind, int count, bool rebuild) {
  std::vector<engine::Ref<ButtonShop>>& list = List(kind);
  if (rebuild) list.clear();
  const SpriteManager* sprites = SpriteManager::Instance;
  const std::vector<ButtonShop*> buttons = GridButtons(kind);
  for (size_t i = 0; i < buttons.size(); ++i) {
    // A count of 18 lays out ids 0 to 17; later buttons keep their look.
    if (count >= 0 && static_cast<int>(i) >= count) break;
    ButtonShop* button = buttons[i];
    if (!button) continue;
    const int id = static_cast<int>(i);
    button->id = id;
    button->ResetLook();
    button->ShowEquippedMark(false);
    button->ShowLock(!Owned(kind, id));
    button->SetPrice(PriceOf(id));
    if (!sprites) {
    } else if (kind == Kind::Ball) {
      // The empty back name hides the layer behind the ball.
      button->ShowSkin(sprites->BallSprite(id), "");
    } else if (const std::string cup = sprites->CupSprite(id); !cup.empty()) {
      // A cup is drawn from its back and front layers.
      button->ShowSkin(cup + "_front", cup + "_back");
    }
    if (rebuild) list.emplace_back(button);
  }
}

// Has to follow LayButtons, which takes frame and mark off the buttons it lays out. A stored id
// outside the list marks nothing.
void ShopPanel::MarkEquipped(Kind kind) {
  const std::vector<engine::Ref<ButtonShop>>& list = List(kind);
  const int equipped = Equipped(kind);
  if (equipped < 0 || equipped >= static_cast<int>(list.size())) return;
  if (ButtonShop* button = list[static_cast<size_t>(equipped)]) {
    button->ShowSelected(false);
    button->ShowEquippedMark(true);
  }
}

void ShopPanel::SelectButton(Kind kind, ButtonShop& button) {
  UseButton* use = Use(kind);
  // The action button may still be disabled from showing the equipped skin.
  if (use) use->SetTappable(true);
  std::vector<engine::Ref<ButtonShop>>& list = List(kind);
  const int previous = Selected(kind);
  if (previous >= 0 && previous < static_cast<int>(list.size()))
    if (ButtonShop* old = list[static_cast<size_t>(previous)]) {
      // The old button is reset before the new one is framed at the end, so tapping the same
      // button twice leaves it selected. The reset also makes the equipped skin tappable, so the
      // player can return to it.
      old->ResetLook();
      // The equipped skin keeps its mark while another is selected.
      old->ShowEquippedMark(previous == Equipped(kind));
    }
  Selected(kind) = button.id;
  if (SoundManager* sounds = SoundManager::Instance) sounds->ButtonSfx();
  if (use) {
    use->price = button.price;
    use->idOfButton = button.id;
    use->isBought = Owned(kind, button.id);
    if (use->isBought) use->ShowState(UseButton::kUse);
    else use->ShowPrice();
    // Comes after the owned or price state so that it overrides it: an equipped skin is owned too,
    // and would otherwise offer to be used.
    if (button.id == Equipped(kind)) {
      use->ShowState(UseButton::kUsing);
      use->SetTappable(false);
    }
  }
  button.ShowSelected(true);
}

// Works on the id, price and ownership that SelectButton left in `use`. Skins already owned are
// equipped without charge; a negative id is ignored.
void ShopPanel::UseSelected(Kind kind, UseButton& use) {
  const int id = use.idOfButton;
  if (id < 0) return;
  if (!use.isBought) {
    // With 250 coins and a price of 300 the rest is -50: the notice opens and nothing is stored.
    // With exactly 300 the rest is 0 and the purchase goes through.
    const int rest = PrefInfo::GetCoin() - use.price;
    if (rest < 0) {
      if (Noticoin* notice = notiCoin) notice->Active();
      return;
    }
    PrefInfo::SetCoin(rest);
    if (PrefInfo1* store = PrefInfo1::Instance) {
      if (kind == Kind::Ball) store->SaveSkin(id);
      else store->SaveSkinCup(id);
    }
    use.isBought = true;
    // Ownership and the equipped id must both be stored before UpdateButtons, which reads them
    // back to draw locks and the mark.
    StoreEquipped(kind, id);
    ShowBalance(rest);
    UpdateButtons(kind);
    // Both grids log under one name; the analytics reports were set up that way.
    if (AdsService* ads = AdsService::Instance()) ads->LogEvent("shop_ball_" + std::to_string(id));
  } else {
    StoreEquipped(kind, id);
    UpdateButtons(kind);
  }
  use.ShowState(UseButton::kUsing);
  use.SetTappable(false);
}

void ShopPanel::GrantFreeCoins() {
  if (Controller* app = Controller::Instance) app->SetRewardUser();
  const int coins = PrefInfo::GetCoin() + kFreeCoins;
  PrefInfo::SetCoin(coins);
  ShowBalance(coins);
}

// One price list serves both grids, so ball 3 and cup 3 cost the same. An id past the list costs
// 0, which UseSelected accepts at any balance of zero or more.
int ShopPanel::PriceOf(int id) const {
  if (id >= 0 && id < static_cast<int>(priceSkin.size())) return priceSkin[static_cast<size_t>(id)];
  engine::LogWarning("shop \"" + gameObject()->name() + "\": no price for skin " + std::to_string(id) + " (" +
                     std::to_string(priceSkin.size()) + " listed); it is shown free");
  return 0;
}

// A skin is owned only when its stored value is exactly 1. Without the store just skin 0 counts as
// owned.
bool ShopPanel::Owned(Kind kind, int id) {
  const PrefInfo1* store = PrefInfo1::Instance;
  if (!store) return id == 0;
  return (kind == Kind::Ball ? store->GetSkin(id) : store->GetSkinCup(id)) == 1;
}

// When nothing has been stored yet, skin 0 is the equipped one.
int ShopPanel::StoredEquipped(Kind kind) {
  return engine::PlayerPrefs::GetInt(kind == Kind::Ball ? PrefKeys::kCurrentSkin : PrefKeys::kCurrentSkinCup, 0);
}

void ShopPanel::StoreEquipped(Kind kind, int id) {
  engine::PlayerPrefs::SetInt(kind == Kind::Ball ? PrefKeys::kCurrentSkin : PrefKeys::kCurrentSkinCup, id);
}

// Changes only what is shown. Both callers store the balance first, and UpdateCoin is passed no
// amount.
void ShopPanel::ShowBalance(int coins) {
  Controller* app = Controller::Instance;
  if (!app) return;
  if (engine::Text* text = app->coinText) text->text = std::to_string(coins);
  // Both variants of the top bar keep their count in step.
  if (engine::GameObject* bar = app->topUI)
    for (UIManager* counter : bar->GetComponentsInChildren<UIManager>(true)) counter->UpdateCoin();
}

}  // namespace game
