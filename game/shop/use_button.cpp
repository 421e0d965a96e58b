/*
 * Turns taps on a shop button into a call to ShopPanel and swaps the button's face between a price
 * and a state. CallMethod maps a handler's name to OnClickBall or OnClickCup, and both pass this
 * button and the kind of skin to UseSelected, so what a tap does is decided there and not here.
 * ShowState and ShowPrice mirror each other: each hides the parts the other shows, so calls in
 * either order leave just one face showing.
 */
#include "game/media/language_manager.h"
#include "game/shop/use_button.h"

#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/shop/shop_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(UseButton);

void UseButton::Visit(engine::FieldVisitor& v) {
  Base::Visit(v);
  v.Field("price", price);
  v.Field("coinImg", coinImg);
  v.Field("priceText", priceText);
  v.Field("stateText", stateText);
  v.Field("isBought", isBought);
  v.Field("idOfButton", idOfButton);
}

bool UseButton::CallMethod(std::string_view method) {
  if (method == "OnClickBall") OnClickBall();
  else if (method == "OnClickCup") OnClickCup();
  else return Base::CallMethod(method);
  return true;
}

void UseButton::OnClickBall() {
  if (ShopPanel* shop = ShopPanel::Instance) shop->UseSelected(ShopPanel::Kind::Ball, *this);
}

void UseButton::OnClickCup() {
  if (ShopPanel* shop = ShopPanel::Instance) shop->UseSelected(ShopPanel::Kind::Cup, *this);
}

void UseButton::ShowState(const char* state) {
  if (engine::Text* text = stateText) {
    // "USE" and "USING" are the keys shop_use and shop_using.
    text->text = LanguageManager::Translate("shop_" + std::string(state), state);
    text->gameObject()->SetActive(true);
  }
  if (engine::Text* text = priceText) text->gameObject()->SetActive(false);
  if (coinImg) coinImg->SetActive(false);
}

void UseButton::ShowPrice() {
  if (engine::Text* text = stateText) text->gameObject()->SetActive(false);
  if (engine::Text* text = priceText) {
    text->text = std::to_string(price);
    text->gameObject()->SetActive(true);
  }
  if (coinImg) coinImg->SetActive(true);
}

// Without a Button component the call changes nothing, and Tappable then reports false.
void UseButton::SetTappable(bool tappable) {
  if (auto* button = GetComponent<engine::Button>()) button->interactable = tappable;
}

bool UseButton::Tappable() const {
  const auto* button = GetComponent<engine::Button>();
  return button && button->interactable;
}

}  // namespace game
