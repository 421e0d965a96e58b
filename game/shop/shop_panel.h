#pragma once
// The skin shop: three tabs (balls, cups, coins). Each skin grid is a row of pages of 9 skin
// buttons (button k of page p is skin 9p + k) with one action button below it that buys the
// selected skin, equips an owned one or shows that it is equipped. The coins tab offers free
// coins for a rewarded advert. The equipped ids are stored; the round reads them at set-up.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/world_ref.h"
#include "engine/ui/image.h"
#include "game/screens/panel.h"
#include "game/shop/button_shop.h"
#include "game/shop/noticoin.h"
#include "game/shop/use_button.h"

namespace game {

class ShopPanel final : public Panel {
  PARABOLA_COMPONENT(ShopPanel, Panel)
 public:
  static inline engine::WorldRef<ShopPanel> Instance;
  // What the free-coins advert gives.
  static constexpr int kFreeCoins = 100;

  enum class Kind { Ball, Cup };

  void Visit(engine::FieldVisitor& v) override;
  bool CallMethod(std::string_view method) override;
  void Awake() override;

  void Init() override { SetUp(); }
  void SetUp() override;
  // Leaves the shop for the home screen.
  void Close() override;

  void OnClickBallBtn();
  void OnClickCupBtn();
  void OnClickCoinBtn();

  void DisplayButtonBall() { DisplayButtons(Kind::Ball); }
  void DisplayButtonCup() { DisplayButtons(Kind::Cup); }
  void UpdateButtonBall() { UpdateButtons(Kind::Ball); }
  void UpdateButtonCup() { UpdateButtons(Kind::Cup); }

  // A skin button of `kind` was tapped.
  void SelectButton(Kind kind, ButtonShop& button);
  // The action button of `kind` was tapped: equip the owned skin or buy it.
  void UseSelected(Kind kind, UseButton& use);
  // Adds the free coins and shows the new balance.
  void GrantFreeCoins();

  engine::Ref<engine::Transform> listBallButton, listCupButton;
  std::vector<engine::Ref<ButtonShop>> listCB, listBB;
  std::vector<engine::Ref<ButtonShop>> listBuyCoinButton;
  int totalSkinBall = 18;
  int totalSkinCup = 18;
  int currentSkin = 0;
  int currentSkinCup = 0;
  std::vector<int> priceSkin;
  engine::Ref<engine::GameObject> shopBall, shopCup, shopCoin;
  engine::Ref<engine::Image> ballButton, cuppButton, coinButton;
  engine::Ref<Noticoin> notiCoin;
  int currentSelectButton = 0;
  int currentSelectButtonCup = 0;
  std::string normalImgTab, currentTab;
  engine::Ref<UseButton> useButtonBall, useButtonCup;

 private:
  // The three tabs: content and tab button, in tab order.
  void ShowTab(int tab);
  void SelectEquipped(Kind kind);
  void DisplayButtons(Kind kind);
  void UpdateButtons(Kind kind);
  // Step shared by building and refreshing: the plain look, lock and price of the first
  // `count` buttons of the grid (all when negative), appended to the grid's list when `rebuild`.
  void LayButtons(Kind kind, int count, bool rebuild);
  void MarkEquipped(Kind kind);
  // The buttons of a grid's pages, in id order.
  std::vector<ButtonShop*> GridButtons(Kind kind) const;
  std::vector<engine::Ref<ButtonShop>>& List(Kind kind) { return kind == Kind::Ball ? listBB : listCB; }
  int& Equipped(Kind kind) { return kind == Kind::Ball ? currentSkin : currentSkinCup; }
  int& Selected(Kind kind) { return kind == Kind::Ball ? currentSelectButton : currentSelectButtonCup; }
  UseButton* Use(Kind kind) const { return kind == Kind::Ball ? useButtonBall.get() : useButtonCup.get(); }
  int PriceOf(int id) const;
  static bool Owned(Kind kind, int id);
  static int StoredEquipped(Kind kind);
  static void StoreEquipped(Kind kind, int id);
  static void ShowBalance(int coins);
};

}  // namespace game
