// The skin shop played through the shipped scene: opening it from the home screen, selecting,
// buying and equipping skins, the not-enough-coins notice, the free coins, and the bought skin
// on the next round.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/player_prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/progress/pref_info.h"
#include "game/round/level_generator.h"
#include "game/scenarios/testing/played_game.h"
#include "game/services/desktop_ads_service.h"
#include "game/services/headless_advert_presenter.h"
#include "game/shop/shop_panel.h"

namespace game {
namespace {

using testing::Game;
using testing::Ints;

// Each grid has a single button that serves for buying and equipping. Its State and Price texts
// are children of these paths.
constexpr const char* kBallUse = "Canvas/Shop/Balls/UseButton";
constexpr const char* kCupUse = "Canvas/Shop/Cups/UseButton";

// Turns a skin id counted from 0 into a path counted from 1, with nine slots to a page. Id 5 gives
// Page 1/Slot 6, and id 17 gives 17 / 9 + 1 = 2 and 17 % 9 + 1 = 9, so Page 2/Slot 9.
std::string Slot(const char* grid, int id) {
  return std::string("Canvas/Shop/") + grid + "/Viewport/Pages/Page " + std::to_string(id / 9 + 1) + "/Slot " +
         std::to_string(id % 9 + 1);
}

// Opens the shop in the constructor, so coins and owned skins must be passed in as prefs. The shop
// opens on the balls; tests of the cups press their tab first.
struct ShopGame : Game {
  explicit ShopGame(const ReplayPrefs& prefs = {}) : Game(prefs) { Press("HomeController.OnClickShopBtn"); }

  // Plays a click on the object at the path, where Press names a handler instead, then waits 0.3
  // seconds so that its effects are in place before the checks.
  void Click(const std::string& path) { Play({ReplayClick{path}, ReplayWait{0.3}}); }
  ShopPanel& shop() const { return *Controller::Instance->shopPanel; }
  // An object under the canvas, shown or not ("Shop/Noticoin").
  engine::GameObject& Object(const std::string& path) const {
    // The path must begin with "Canvas/": its length is cut off without a comparison, so
    // "Canvas/Shop/Noticoin" is looked up as "Shop/Noticoin".
    const std::string under = path.substr(std::string("Canvas/").size());
    engine::Transform* found = session->world().Find("Canvas")->transform()->Find(under);
    EXPECT_NE(found, nullptr) << path;
    return *found->gameObject();
  }
  bool Tappable(const std::string& path) const { return Object(path).GetComponent<engine::Button>()->interactable; }
  bool Shown(const std::string& path) const { return Object(path).activeInHierarchy(); }
  std::string State(const char* use) const { return Text(std::string(use) + "/State"); }
  // Counts the entries of the dump's analytics list with exactly this name, so a check can demand
  // one event or none. The dump is kept in a local because the loop walks a list inside it.
  int Events(const std::string& name) const {
    int count = 0;
    const nlohmann::json dump = Dump();
    for (const auto& entry : dump["analytics"]) count += entry.value("name", "") == name ? 1 : 0;
    return count;
  }
  // Gives -1 for a key that was never stored, which lets a test tell an untouched skin from one
  // stored as 0.
  int Int(const char* key) const { return engine::PlayerPrefs::GetInt(key, -1); }
};

TEST(ShopTest, AFreshInstallHasSkinZeroOfEachKindEquippedAndEveryOtherLocked) {
  ShopGame game;
  EXPECT_EQ(game.Dump()["screen"], "shop");
  for (const char* grid : {"Balls", "Cups"}) {
    // Shown needs the parents to be active too, so the cups tab must be open before its slots are
    // checked. It is still open after the loop, where the cup button is read.
    if (std::string(grid) == "Cups") game.Press("ShopPanel.OnClickCupBtn");
    const auto& list = std::string(grid) == "Balls" ? game.shop().listBB : game.shop().listCB;
    ASSERT_EQ(list.size(), 18u) << grid;
    EXPECT_TRUE(game.Shown(Slot(grid, 0) + "/Equipped")) << grid;
    EXPECT_FALSE(game.Shown(Slot(grid, 0) + "/Locked")) << grid;
    for (int id = 1; id < 18; ++id) {
      EXPECT_TRUE(game.Shown(Slot(grid, id) + "/Locked")) << grid << " " << id;
      EXPECT_FALSE(game.Shown(Slot(grid, id) + "/Equipped")) << grid << " " << id;
    }
  }
  EXPECT_EQ(game.State(kCupUse), "USING");
  EXPECT_FALSE(game.Tappable(kCupUse));
}

// Exactly enough coins buys the skin, leaves nothing and equips it; the event names the id with
// the ball prefix for both grids.
TEST(ShopTest, APurchaseWithExactlyEnoughCoinsLeavesNoneAndEquipsTheSkin) {
  struct Case {
    const char* grid;
    const char* use;
    const char* owned;
    const char* equipped;
  };
  for (const Case& c : {Case{"Balls", kBallUse, "Skin5", "CurrentSkin"}, Case{"Cups", kCupUse, "SkinCup5", "CurrentSkinCup"}}) {
    // A new game for each case, so the second purchase starts again from 300 coins and no bought
    // skin.
    ShopGame game(Ints({{"Coin", 300}}));
    if (std::string(c.grid) == "Cups") game.Press("ShopPanel.OnClickCupBtn");
    game.Click(Slot(c.grid, 5));
    EXPECT_EQ(game.Text(std::string(c.use) + "/Price"), "300") << c.grid;
    EXPECT_TRUE(game.Tappable(c.use)) << c.grid;
    game.Click(c.use);
    EXPECT_EQ(game.Int("Coin"), 0) << c.grid;
    EXPECT_EQ(game.Int(c.owned), 1) << c.grid;
    EXPECT_EQ(game.Int(c.equipped), 5) << c.grid;
    EXPECT_EQ(game.Events("shop_ball_5"), 1) << c.grid;
    EXPECT_EQ(game.State(c.use), "USING") << c.grid;
    EXPECT_FALSE(game.Tappable(c.use)) << c.grid;
    EXPECT_TRUE(game.Shown(Slot(c.grid, 5) + "/Equipped")) << c.grid;
    EXPECT_FALSE(game.Shown(Slot(c.grid, 5) + "/Locked")) << c.grid;
    EXPECT_FALSE(game.Shown(Slot(c.grid, 0) + "/Equipped")) << c.grid;
    // The count in the top bar must follow the purchase while the shop is still open.
    EXPECT_EQ(game.Text("Canvas/TopUI/HomeBar/Coins/Count"), "0") << c.grid;
  }
}

TEST(ShopTest, OneCoinShortShowsTheNoticeAndChangesNothingAndItsButtonLeadsToTheCoinsTab) {
  // One coin below the price of 300, the other side of the boundary from the purchase test.
  ShopGame game(Ints({{"Coin", 299}}));
  game.Click(Slot("Balls", 5));
  game.Click(kBallUse);
  EXPECT_TRUE(game.Shown("Canvas/Shop/Noticoin"));
  EXPECT_EQ(game.Int("Coin"), 299);
  // -1 rather than 0: the refused purchase must not write the owned or equipped keys at all. The
  // selection stays on skin 5.
  EXPECT_EQ(game.Int("Skin5"), -1);
  EXPECT_EQ(game.Int("CurrentSkin"), -1);
  EXPECT_EQ(game.Events("shop_ball_5"), 0);
  EXPECT_EQ(game.shop().currentSelectButton, 5);
  game.Click("Canvas/Shop/Noticoin/Card/OK");
  game.session->RunSeconds(0.5f);
  EXPECT_FALSE(game.Shown("Canvas/Shop/Noticoin"));
  EXPECT_TRUE(game.Shown("Canvas/Shop/Coins"));
  EXPECT_FALSE(game.Shown("Canvas/Shop/Balls"));
}

TEST(ShopTest, TheEquippedSkinReadsUsingAndAnOwnedOneIsEquippedWithoutCoinsOrEvent) {
  // No equipped skin is stored, so skin 0 counts as equipped. Skin 3 is owned, and 50 coins are
  // too few for a price such as 300, so equipping it cannot pass for a purchase.
  ShopGame game(Ints({{"Coin", 50}, {"Skin3", 1}}));
  game.Click(Slot("Balls", 0));
  EXPECT_EQ(game.State(kBallUse), "USING");
  EXPECT_FALSE(game.Tappable(kBallUse));
  EXPECT_FALSE(game.Tappable(Slot("Balls", 0)));
  game.Click(Slot("Balls", 3));
  EXPECT_EQ(game.State(kBallUse), "USE");
  EXPECT_FALSE(game.Shown(std::string(kBallUse) + "/Price"));
  game.Click(kBallUse);
  EXPECT_EQ(game.Int("CurrentSkin"), 3);
  EXPECT_EQ(game.Int("Coin"), 50);
  EXPECT_EQ(game.Events("shop_ball_3"), 0);
  EXPECT_EQ(game.State(kBallUse), "USING");
  EXPECT_FALSE(game.Tappable(kBallUse));
  // Selecting another skin keeps the equipped skin's mark.
  game.Click(Slot("Balls", 7));
  // Selecting only moves the choice; the mark stays with skin 3 while the button already offers
  // skin 7 at 400.
  EXPECT_TRUE(game.Shown(Slot("Balls", 3) + "/Equipped"));
  EXPECT_EQ(game.Text(std::string(kBallUse) + "/Price"), "400");
}

TEST(ShopTest, FreeCoinsNeedACompletedAdvertOrTheTestSwitch) {
  ShopGame game(Ints({{"Coin", 20}}));
  game.Press("ShopPanel.OnClickCoinBtn");
  HeadlessAdvertPresenter presenter;
  auto* ads = dynamic_cast<DesktopAdsService*>(AdsService::Instance());
  ASSERT_NE(ads, nullptr);
  ads->SetPresenter(&presenter);
  // The three presses cover a refused advert (20 coins stay 20), a completed one (20 + 100 = 120)
  // and a refused one with the test switch on (120 + 100 = 220), so the switch pays without a
  // completed advert.
  presenter.AnswerAtOnce(false);
  game.Press("ButtonShop.FreeCoinRewrad");
  EXPECT_EQ(game.Int("Coin"), 20);
  presenter.AnswerAtOnce(true);
  game.Press("ButtonShop.FreeCoinRewrad");
  EXPECT_EQ(game.Int("Coin"), 120);
  EXPECT_EQ(game.Text("Canvas/TopUI/HomeBar/Coins/Count"), "120");
  game.app().isTest = true;
  presenter.AnswerAtOnce(false);
  game.Press("ButtonShop.FreeCoinRewrad");
  EXPECT_EQ(game.Int("Coin"), 220);
  // The presenter is a local declared after the game and is destroyed before it, so the service
  // must let go of the pointer here.
  ads->SetPresenter(nullptr);
}

TEST(ShopTest, ThePlusOfTheCoinsOpensTheCoinsTabAndBackGoesHome) {
  ShopGame game;
  // The constructor has already opened the shop, so the test goes back home first; the plus must
  // open the shop by itself, straight on the coins tab.
  game.Back();
  game.Press("Controller.OnClickPlusCoin");
  EXPECT_EQ(game.Dump()["screen"], "shop");
  EXPECT_TRUE(game.Shown("Canvas/Shop/Coins"));
  game.Back();
  EXPECT_EQ(game.Dump()["screen"], "home");
  EXPECT_FALSE(game.Shown("Canvas/Shop"));
  EXPECT_TRUE(game.Shown("Canvas/Home"));
}

TEST(ShopTest, ABoughtSkinIsOnTheNextRoundsBallAndCups) {
  // The coins have to cover both purchases, since each Use click buys the skin before it equips
  // it.
  ShopGame game(Ints({{"Coin", 1000}}));
  game.Click(Slot("Balls", 2));
  game.Click(kBallUse);
  game.Press("ShopPanel.OnClickCupBtn");
  game.Click(Slot("Cups", 4));
  game.Click(kCupUse);
  game.Back();
  game.Press("HomeController.OnClickPlayNowBtn");
  game.session->RunSeconds(0.5f);
  ASSERT_TRUE(game.Playing(1));
  EXPECT_EQ(game.round().currentSkin, 2);
  EXPECT_EQ(game.round().currentSkinCup, 4);
  int balls = 0, cups = 0, otherCups = 0;
  for (const engine::SpriteRenderer* sprite : game.round().levelHolder->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
    balls += sprite->sprite == "balls/ball_basketball" ? 1 : 0;
    // rfind with position 0 matches only at the start of the name, so it tests for a prefix and
    // counts the cup's separate sprites together. The classic count must be 0, or some cup kept a
    // different skin from the one equipped.
    cups += sprite->sprite.rfind("cups/cup_polka_", 0) == 0 ? 1 : 0;
    otherCups += sprite->sprite.rfind("cups/cup_classic_", 0) == 0 ? 1 : 0;
  }
  EXPECT_GE(balls, 1);
  EXPECT_GE(cups, 2) << "the cup's back and front";
  EXPECT_EQ(otherCups, 0);
}

}  // namespace
}  // namespace game
