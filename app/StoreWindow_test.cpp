// The shop in the offscreen window over the game's own menu: its first page and its page after
// "more" checked by pixel; the one-time offer and its are-you-sure box checked by pixel; and the
// road from the menu's shop button through a coin pack bought from the test store back to the
// menu with the coins risen, by mouse and in a second run by touch. Around the shop: the menu's
// starter-pack alert and coin-pot widget, a featured sale's bought mark, and the pot bought from
// its widget, its popup's bar checked by pixel, its coins paid once into the header; the gold cart
// before purchase checked by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/testing/GameOnMenu.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Image.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/vendors/TestStore.h"
#include "rewards/CurrencyHeader.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/account/AccountService.h"
#include "session/player/PlayerData.h"
#include "store/GoldCartPopup.h"
#include "store/MagicPotHandler.h"
#include "store/MagicPotPopups.h"
#include "store/SalePopups.h"
#include "store/SalesAlerts.h"
#include "store/IAPCommonView.h"
#include "store/OfferPopups.h"
#include "store/PurchasePopups.h"
#include "store/StoreManager.h"
#include "store/StorePopup.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::MainMenuPopup;
using Harrowind::TQV::OneTimeOfferPopup;
using Harrowind::TQV::StorePopup;
using Tap = std::function<void(Engine::Vector2)>;

constexpr uint32_t kBuyGreen = 0x3FAE49;
constexpr uint32_t kMoreOrange = 0xE67E22;

// Colours far enough apart to be two different things drawn.
bool Distinct(Engine::Color32 a, Engine::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= 60; }

class StoreWindow : public Testing::GameOnMenu {
 protected:
  // The menu of a player past the first levels' short shop list.
  MainMenuPopup* StartToMenu() {
    MainMenuPopup* menu = GameOnMenu::StartToMenu();
    if (menu != nullptr)
      for (int32_t i = 0; i < 12; ++i) GameData::Instance()->levelInfo->IncrementLevelNumOfTimesCompleted(i);
    return menu;
  }
  static int64_t Coins() { return GameData::Instance()->GetPlayerData()->TotalCoins(); }
  static Harrowind::TQV::CurrencyHeader* Header() {
    for (auto* header : Engine::Object::FindObjectsOfType<Harrowind::TQV::CurrencyHeader>())
      if (header->gameObject()->activeInHierarchy() && header->totalCoins) return header;
    return nullptr;
  }
  // The first coin pack of the page whose buy button stands wholly on the screen.
  CoinPackView* VisibleCoinPack(StorePopup* store) {
    for (Engine::Transform* child : store->ItemContainer->children()) {
      auto* pack = child->gameObject()->GetComponent<CoinPackView>();
      if (pack == nullptr || !pack->buyButton) continue;
      const Engine::Rect r = ScreenRectOf(pack->buyButton.get());
      if (r.y > 0.0f && r.y + r.height < 1920.0f) return pack;
    }
    return nullptr;
  }

  // Menu, shop button, a coin pack bought and confirmed, the shop closed: back on the menu with
  // the coins risen in the balance and in the header.
  void BuyACoinPack(const Tap& tap, const std::string& shot) {
    MainMenuPopup* menu = StartToMenu();
    ASSERT_NE(menu, nullptr);
    const int64_t before = Coins();
    tap(CentreOf(menu->shopButton.get()));
    StorePopup* store = WaitForTop<StorePopup>();
    ASSERT_NE(store, nullptr) << "the shop button opened no shop";
    KeepShot(canvas, shot + "_store.png");
    CoinPackView* pack = VisibleCoinPack(store);
    ASSERT_NE(pack, nullptr);
    // The first page: its coin packs' green price buttons and the orange "more" below them.
    EXPECT_TRUE(Near(canvas.PixelAt(LeftOf(pack->buyButton.get())), kBuyGreen)) << "the coin pack's price";
    EXPECT_TRUE(Near(canvas.PixelAt(LeftOf(store->moreButton.get())), kMoreOrange)) << "the more button";
    const std::string item = pack->ItemId;
    tap(CentreOf(pack->buyButton.get()));
    // The test store's own confirmation, drawn over everything, and its Buy.
    ASSERT_TRUE(runtime.RunUntil([] { return Vendors::TestStore::IsConfirming(); }, 300)) << "the store asked nothing";
    runtime.RunFrames(2);
    KeepShot(canvas, shot + "_confirm.png");
    tap({360.0f, 740.0f});
    auto* result = WaitForTop<PurchaseConfirmationPopup>(600);
    ASSERT_NE(result, nullptr) << "no purchase result for " << item;
    ASSERT_TRUE(result->successContainer && result->successContainer->activeSelf()) << "the purchase of " << item << " failed";
    KeepShot(canvas, shot + "_bought.png");
    tap(CentreOf(result->YesButton.get()));
    // The coins fly into the header; the shop stays until it is closed.
    runtime.AdvanceTime(4.0);
    runtime.RunFrames(120);
    EXPECT_GT(Coins(), before);
    store = WaitForTop<StorePopup>(120);
    ASSERT_NE(store, nullptr);
    // "More" shows every offer: the button goes and the list holds more tiles than fit.
    const int firstPage = store->ItemContainer->childCount();
    const Engine::Vector2 more = LeftOf(store->moreButton.get());
    tap(CentreOf(store->moreButton.get()));
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    KeepShot(canvas, shot + "_all.png");
    EXPECT_FALSE(store->moreButton->gameObject()->activeSelf());
    EXPECT_GT(store->ItemContainer->childCount(), firstPage);
    EXPECT_FALSE(Near(canvas.PixelAt(more), kMoreOrange)) << "the more button is still drawn";
    tap(CentreOf(store->closeButton.get()));
    runtime.AdvanceTime(2.0);
    runtime.RunFrames(10);
    EXPECT_EQ(Popups()->getTopMostPopup(false), nullptr);
    EXPECT_TRUE(menu->IsMainMenuInputEnabled());
    auto* header = Header();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->totalCoins->text.find_first_not_of("0123456789 "), std::string::npos) << header->totalCoins->text;
    std::string digits;
    for (char c : header->totalCoins->text)
      if (c >= '0' && c <= '9') digits += c;
    EXPECT_EQ(digits, std::to_string(Coins())) << "the header shows the risen coins";
    KeepShot(canvas, shot + "_menu.png");
  }

  // The one-time offer over the menu: its bundle and price after the close button's wait, then the
  // are-you-sure box, whose No keeps the offer and whose Yes closes it.
  void OfferAndItsQuestion(const Tap& tap, const std::string& shot) {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("ObjBundle", StoreManager::OneTimeOfferPopupParams{0, "off1"});
    Popups()->ShowPopup("OneTimeOfferPopup", nullptr, args, false);
    OneTimeOfferPopup* offer = WaitForTop<OneTimeOfferPopup>(300);
    ASSERT_NE(offer, nullptr);
    runtime.AdvanceTime(5.5);  // the spinner stands in for the close button
    runtime.RunFrames(3);
    KeepShot(canvas, shot + "_offer.png");
    ASSERT_TRUE(offer->bundleView && offer->bundleView->buyButton);
    EXPECT_TRUE(Near(canvas.PixelAt(LeftOf(offer->bundleView->buyButton.get())), kBuyGreen)) << "the offer's price";
    ASSERT_TRUE(offer->closeButton->gameObject()->activeInHierarchy());
    const auto question = [&]() -> MessageBox* {
      tap(CentreOf(offer->closeButton.get()));
      runtime.AdvanceTime(1.0);
      runtime.RunFrames(3);
      return Engine::Object::FindObjectOfType<MessageBox>();
    };
    MessageBox* box = question();
    ASSERT_NE(box, nullptr);
    KeepShot(canvas, shot + "_offer_question.png");
    EXPECT_EQ(box->title->text, "Are you sure?");
    EXPECT_TRUE(Near(canvas.PixelAt(LeftOf(box->YesButton.get())), kBuyGreen)) << "the box's Close";
    EXPECT_TRUE(Near(canvas.PixelAt(LeftOf(box->NoButton.get())), kMoreOrange)) << "the box's Back";
    tap(CentreOf(box->NoButton.get()));
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    EXPECT_EQ(Engine::Object::FindObjectOfType<MessageBox>(), nullptr);
    ASSERT_EQ(WaitForTop<OneTimeOfferPopup>(10), offer) << "No closed the offer";
    box = question();
    ASSERT_NE(box, nullptr);
    tap(CentreOf(box->YesButton.get()));
    runtime.AdvanceTime(2.0);
    runtime.RunFrames(10);
    EXPECT_EQ(Popups()->getTopMostPopup(false), nullptr);
  }

  // A running pot holding the coins, as the account stores it, its widget on the menu.
  KTZ::TQV::MagicPot::MagicPotHandler* FillPot(int32_t coins) {
    PlayerData* player = GameData::Instance()->GetPlayerData().get();
    player->MagicPot.Activate(AccountService::Instance().GetCurrentServerTime().AddDays(2));
    player->MagicPot.CurrentCoins = coins;
    player->SaveMagicPot();
    auto* handler = Engine::Object::FindObjectOfType<KTZ::TQV::MagicPot::MagicPotHandler>(true);
    if (handler != nullptr) handler->UpdateWidgetState();
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(5);
    return handler;
  }
  std::string HeaderDigits() {
    auto* header = Header();
    std::string digits;
    if (header != nullptr)
      for (char c : header->totalCoins->text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
  }

  // The menu with its alert and widget; the pot's popup from the widget, its bar filled to the
  // coins; bought from the test store; its coins once in the balance and the header.
  void BuyThePot(const Tap& tap, const std::string& shot) {
    MainMenuPopup* menu = StartToMenu();
    ASSERT_NE(menu, nullptr);
    auto* handler = FillPot(130);
    ASSERT_NE(handler, nullptr);
    KTZ::TQV::MagicPot::WidgetMagicPot* widget = handler->_widgetMagicPot.get();
    ASSERT_TRUE(widget != nullptr && widget->gameObject()->activeInHierarchy()) << "the pot's widget";
    auto* alerts = Engine::Object::FindObjectOfType<Harrowind::TQV::SalesAlertController>();
    ASSERT_NE(alerts, nullptr);
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    KeepShot(canvas, shot + "_menu_offers.png");
    ASSERT_TRUE(alerts->StarterPackContainer->activeInHierarchy()) << "the starter pack's alert";
    // Each picture stands out from the menu just beside it.
    for (const Engine::Component* picture : {static_cast<const Engine::Component*>(alerts->StarterPackButton.get()),
                                             static_cast<const Engine::Component*>(widget->_button.get())}) {
      const Engine::Rect r = ScreenRectOf(picture);
      EXPECT_TRUE(Distinct(canvas.PixelAt(r.center()), canvas.PixelAt({r.x - 12.0f, r.y + r.height * 0.5f})))
          << picture->gameObject()->name << " is not drawn";
    }
    EXPECT_NE(alerts->StarterPackTimerText->text.find_first_of("0123456789"), std::string::npos) << "its countdown";

    const int64_t before = Coins();
    tap(CentreOf(widget->_button.get()));
    auto* popup = WaitForTop<KTZ::TQV::MagicPot::MagicPotPopup>();
    ASSERT_NE(popup, nullptr) << "the widget opened no pot";
    KeepShot(canvas, shot + "_pot.png");
    const Engine::Rect bar = ScreenRectOf(popup->_progressBar.get());
    const Engine::Color32 filled = canvas.PixelAt({bar.x + bar.width * 0.1f, bar.y + bar.height * 0.5f});
    const Engine::Color32 empty = canvas.PixelAt({bar.x + bar.width * 0.95f, bar.y + bar.height * 0.5f});
    EXPECT_TRUE(Distinct(filled, empty)) << "the bar shows no fill";
    EXPECT_TRUE(Near(canvas.PixelAt(LeftOf(popup->_buyButton.get())), kBuyGreen)) << "the pot's buy button";

    tap(CentreOf(popup->_buyButton.get()));
    ASSERT_TRUE(runtime.RunUntil([] { return Vendors::TestStore::IsConfirming(); }, 300)) << "the store asked nothing";
    runtime.RunFrames(2);
    tap({360.0f, 740.0f});
    auto* result = WaitForTop<PurchaseConfirmationPopup>(600);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->successContainer && result->successContainer->activeSelf()) << "the pot's purchase failed";
    tap(CentreOf(result->YesButton.get()));
    runtime.AdvanceTime(4.0);
    runtime.RunFrames(180);
    runtime.AdvanceTime(4.0);
    runtime.RunFrames(60);
    EXPECT_EQ(Coins(), before + 130) << "the pot's coins, once";
    EXPECT_EQ(HeaderDigits(), std::to_string(Coins())) << "the header shows them";
    EXPECT_FALSE(widget->gameObject()->activeInHierarchy()) << "a bought pot leaves the menu";
    KeepShot(canvas, shot + "_pot_bought.png");
  }
};

TEST_F(StoreWindow, AMouseBuysTheCoinPotFromItsWidget) {
  BuyThePot(MouseTaps(canvas, runtime), "pot_mouse");
}

TEST_F(StoreWindow, AFingerBuysTheCoinPotFromItsWidget) {
  BuyThePot(FingerTaps(canvas, runtime), "pot_touch");
}

// The gold cart before purchase: the offer's side shown and the running purchase's hidden, its
// buy button drawn green with its price and its instant and daily coins written beside their coins.
TEST_F(StoreWindow, TheGoldCartBeforePurchaseShowsItsOffer) {
  ASSERT_NE(StartToMenu(), nullptr);
  Popups()->ShowPopup("Harrowind.TQV.GoldCartPopup", nullptr, nullptr, true);
  auto* popup = WaitForTop<Harrowind::TQV::GoldCartPopup>();
  ASSERT_NE(popup, nullptr);
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  KeepShot(canvas, "goldcart_offer.png");
  ASSERT_TRUE(popup->prePurchaseContent && popup->prePurchaseContent->activeInHierarchy());
  EXPECT_FALSE(popup->postPurchaseContent && popup->postPurchaseContent->activeInHierarchy());
  ASSERT_TRUE(popup->bundleView && popup->bundleView->buyButton);
  EXPECT_TRUE(Near(canvas.PixelAt(LeftOf(popup->bundleView->buyButton.get())), kBuyGreen)) << "the cart's price";
  // The offer's own panel is filled: its title and its price on the button.
  ASSERT_TRUE(popup->bundleView->PriceText && popup->bundleView->TitleText);
  EXPECT_NE(popup->bundleView->PriceText->text.find_first_of("0123456789"), std::string::npos);
  EXPECT_FALSE(popup->bundleView->TitleText->text.empty());
  for (const Engine::Text* amount : {popup->InstantCoinAmountText.get(), popup->DailyRewardCoinAmountText.get()}) {
    ASSERT_NE(amount, nullptr);
    EXPECT_NE(amount->text.find_first_of("123456789"), std::string::npos) << amount->gameObject()->name;
    // Dark digits on the light panel.
    const Engine::Rect box = ScreenRectOf(amount);
    bool written = false;
    for (float x = box.xMin(); x < box.xMax() && !written; x += 1.0f)
      written = Distinct(canvas.PixelAt({x, box.center().y}), canvas.PixelAt({box.xMin() - 4.0f, box.center().y}));
    EXPECT_TRUE(written) << amount->gameObject()->name << " is not drawn";
  }
}

// A featured sale in its theme's popup: its item bought in this sale shows the bought mark where
// the green price would be.
TEST_F(StoreWindow, AFeaturedSaleShowsItsBoughtMark) {
  ASSERT_NE(StartToMenu(), nullptr);
  GameData::Instance()->GetPlayerData()->SalesTracking.TrackFeatureSaleItemPurchase("summer_featured_2027", "dwimbles.bundle.summer");
  auto args = std::make_shared<ArgBundle>();
  args->PutString(Harrowind::TQV::FeatureSalePopup::ArgKey_SaleId, "summer_featured_2027");
  Popups()->ShowPopup("ChristmasSalePopup", nullptr, args, false);
  auto* popup = WaitForTop<Harrowind::TQV::FeatureSalePopup>(300);
  ASSERT_NE(popup, nullptr);
  KeepShot(canvas, "featured_sale_bought.png");
  ASSERT_FALSE(popup->bundleViews.empty());
  BundleRegularView* view = popup->bundleViews[0].get();
  EXPECT_EQ(view->ItemId, "dwimbles.bundle.summer");
  ASSERT_TRUE(view->purchasedView->activeInHierarchy()) << "the bought mark";
  const Engine::Rect mark = ScreenRectOf(view->purchasedView->transform());
  EXPECT_FALSE(Near(canvas.PixelAt({mark.x + mark.width * 0.1f, mark.y + mark.height * 0.5f}), kBuyGreen)) << "the price is still drawn";
  // Its dark "Bought" across the middle of the light mark.
  int dark = 0;
  for (float x = mark.x + mark.width * 0.2f; x < mark.x + mark.width * 0.8f; x += 1.0f) {
    const Engine::Color32 pixel = canvas.PixelAt({x, mark.y + mark.height * 0.5f});
    dark += pixel.r + pixel.g + pixel.b < 250 ? 1 : 0;
  }
  EXPECT_GT(dark, 3) << "the bought mark's text is not drawn";
  EXPECT_TRUE(popup->timerPanel->gameObject()->activeInHierarchy() || popup->timerComplete);
}

TEST_F(StoreWindow, AMouseBuysACoinPackFromTheMenusShop) {
  BuyACoinPack(MouseTaps(canvas, runtime), "store_mouse");
}

TEST_F(StoreWindow, AFingerBuysACoinPackFromTheMenusShop) {
  const Tap touch = FingerTaps(canvas, runtime);
  BuyACoinPack(touch, "store_touch");
  OfferAndItsQuestion(touch, "store_touch");
}

}  // namespace
}  // namespace Dwimbles
