/*
 * Leads from the notice to buying: OnClose, also reached through ClosePanel, opens the shop's
 * coins tab if there is a shop, then hides the notice.
 */
#include "game/shop/noticoin.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/shop/shop_panel.h"

namespace game {

PARABOLA_REGISTER_COMPONENT(Noticoin);

bool Noticoin::CallMethod(std::string_view method) {
  if (method == "OnClose") OnClose();
  else return Base::CallMethod(method);
  return true;
}

void Noticoin::OnClose() {
  if (ShopPanel* shop = ShopPanel::Instance) shop->OnClickCoinBtn();
  gameObject()->SetActive(false);
}

}  // namespace game
