/*
 * Passes taps on a shop button to ShopPanel and gives the panel small setters for the button's
 * look. A tap decides nothing here: SelectButton gets the button and its grid, then calls
 * ResetLook and ShowSelected back on the buttons. Linked objects are tested before use, so a
 * button without a price text or lock simply lacks that part.
 */
#include "game/shop/button_shop.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/screens/controller.h"
#include "game/services/ads_service.h"
#include "game/shop/shop_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(ButtonShop);

void ButtonShop::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("backGroundBtn", backGroundBtn);
  v.Field("lockImg", lockImg);
  v.Field("currentImg", currentImg);
  v.Field("currentSelectedImg", currentSelectedImg);
  v.Field("skinImg", skinImg);
  v.Field("skinBackImg", skinBackImg);
  v.Field("priceText", priceText);
  v.Field("id", id);
  v.Field("price", price);
  v.Field("isCurrentSelect", isCurrentSelect);
}

bool ButtonShop::CallMethod(std::string_view method) {
  if (method == "OnClick") OnClick();
  else if (method == "OnClickCup") OnClickCup();
  else if (method == "FreeCoinRewrad") FreeCoinRewrad();
  else return Base::CallMethod(method);
  return true;
}

void ButtonShop::OnClick() {
  if (ShopPanel* shop = ShopPanel::Instance) shop->SelectButton(ShopPanel::Kind::Ball, *this);
}

void ButtonShop::OnClickCup() {
  if (ShopPanel* shop = ShopPanel::Instance) shop->SelectButton(ShopPanel::Kind::Cup, *this);
}

// In test mode the coins come at once without an advert. Otherwise nothing is granted here: the
// grant waits for the advert's callback and needs `completed` to be true.
void ButtonShop::FreeCoinRewrad() {
  const Controller* app = Controller::Instance;
  if (app && app->isTest) {
    if (ShopPanel* shop = ShopPanel::Instance) shop->GrantFreeCoins();
    return;
  }
  AdsService* ads = AdsService::Instance();
  if (!ads) return;
  // The advert ends later, when this button may be gone, so the callback holds a Ref it can test
  // instead of a bare `this`, and looks the shop up again.
  ads->ShowRewardedVideo([button = engine::Ref<ButtonShop>(this)](bool completed) {
    if (!completed || !button) return;
    if (ShopPanel* shop = ShopPanel::Instance) shop->GrantFreeCoins();
  });
}

void ButtonShop::ResetLook() {
  if (backGroundBtn) backGroundBtn->SetActive(true);
  if (currentSelectedImg) currentSelectedImg->SetActive(false);
  isCurrentSelect = false;
  SetTappable(true);
}

// The equipped skin is shown with `tappable` false, a skin the player has just tapped with true.
void ButtonShop::ShowSelected(bool tappable) {
  if (backGroundBtn) backGroundBtn->SetActive(false);
  if (currentSelectedImg) currentSelectedImg->SetActive(true);
  isCurrentSelect = true;
  SetTappable(tappable);
}

void ButtonShop::ShowEquippedMark(bool shown) {
  if (currentImg) currentImg->SetActive(shown);
}

void ButtonShop::ShowLock(bool shown) {
  if (lockImg) lockImg->SetActive(shown);
}

void ButtonShop::SetPrice(int value) {
  price = value;
  if (engine::Text* text = priceText) text->text = std::to_string(value);
}

void ButtonShop::ShowSkin(const std::string& sprite, const std::string& backSprite) {
  if (engine::Image* image = skinImg) image->sprite = sprite;
  // A ball passes an empty back sprite, which switches the whole layer object off instead of
  // leaving a blank image.
  if (engine::Image* back = skinBackImg) {
    back->sprite = backSprite;
    back->gameObject()->SetActive(!backSprite.empty());
  }
}

void ButtonShop::SetTappable(bool tappable) {
  if (auto* button = GetComponent<engine::Button>()) button->interactable = tappable;
}

}  // namespace game
