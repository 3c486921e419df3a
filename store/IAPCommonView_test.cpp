/*
 * Checks the item views against a small catalogue with one sale, and draws one bundle tile to
 * examine its pixels. The fixture puts the tables, the catalogue and hand-made price records into
 * the hub, where PopulateView finds them; the view tests then instantiate a registered template,
 * fill it and read the texts and active flags of its widgets. The coupon and countdown tests also
 * move the runtime's clock and run frames, since those effects come from routines.
 */
#include "store/IAPCommonView.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/engine/Templates.h"
#include "session/hub/GameManager.h"
#include "store/CurrencyFormatter.h"
#include "store/PurchaseTemplates.h"
#include "store/testing/StoreTestFixture.h"

namespace {

using PlayFab::ClientModels::CatalogItem;
using StoreTesting::StoreTest;

// The id doubles as the class, so the views recognise these items as boosters. A count with no
// period makes a counted item, a period with no count a timed one.
CatalogItem Item(const std::string& id, uint32_t uses, uint32_t seconds) {
  CatalogItem item;
  item.ItemId = item.ItemClass = id;
  item.Consumable.emplace();
  item.Consumable->UsageCount = uses;
  item.Consumable->UsagePeriod = seconds;
  return item;
}

// Without coins the CO entry is left out rather than set to 0, so such a pack has no coin amount
// at all.
CatalogItem Pack(const std::string& id, uint32_t coins, std::vector<std::string> items = {}) {
  CatalogItem item;
  item.ItemId = id;
  item.Bundle.emplace();
  item.Bundle->BundledItems = std::move(items);
  if (coins > 0) item.Bundle->BundledVirtualCurrencies["CO"] = coins;
  return item;
}

StoreManager::ProductData Product(const std::string& id, const std::string& price, double amount) {
  StoreManager::ProductData product(id, Harrowind::IAP::ProductType::Consumable);
  Vendors::TestStore::Product record;
  record.definition.id = id;
  record.metadata.localizedPriceString = price;
  record.metadata.localizedPrice = amount;
  record.metadata.isoCurrencyCode = "USD";
  product.SetProductData(record);
  return product;
}

class ItemViews : public StoreTest {
 protected:
  ItemViews() {
    // The sale replaces coins by coins.sale, while other takes part in no sale and so serves the
    // tests of plain, coupon and percentage prices.
    Load({{"SalesCalendar", R"({"Sales": [{"Id": "spring", "StartDate": "2027-02-01T00:00:00", "EndDate": "2027-03-10T00:00:00",
        "Items": [{"ItemId": "coins.sale", "OriginalItemId": "coins", "CatalogVersion": "1"}]}]})"},
          {"StarterPackList", R"({"ItemIds": []})"}});
    hub->StoreManager = std::make_shared<StoreManager>();
    PlayFab::ClientModels::GetCatalogItemsResult catalog;
    catalog.Catalog = {Pack("coins", 12500), Pack("coins.sale", 15000), Pack("other", 12500),
                       Item("AreaBombsBooster", 0, 3600), Item("ColorBombBooster", 0, 7200),
                       Item("RowColumnHomingBombsBooster", 0, 1800), Item("UnlimitedLivesBooster", 0, 3600),
                       Item("HammerBooster", 3, 0)};
    hub->StoreManager->LoadCatalog("1", catalog);
    for (const auto& product : {Product("coins", "$3.99", 3.99), Product("coins.sale", "$2.99", 2.99), Product("other", "$3.99", 3.99)})
      hub->StoreManager->iapProducts[product.productID] = product;
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    PurchaseTemplates::Register(popups);
    // The formatter's state is static, so it is reset before and after each test to keep the tests
    // independent.
    CurrencyFormatter::Reset();
  }
  ~ItemViews() override { CurrencyFormatter::Reset(); }

  template <typename T>
  T* Make(const char* name) {
    return Engine::Object::Instantiate(name)->template GetComponent<T>();
  }
  const Bundle& BundleOf(const std::string& id) { return *hub->StoreManager->GetBundleByItemId(id); }
  // A hidden strike-through gives no value, so a test can tell it from one that is shown with an
  // empty text.
  static std::optional<std::string> Strike(const Engine::Ref<PriceStrikeThroughView>& view) {
    if (!view->gameObject()->activeSelf()) return std::nullopt;
    return view->priceText->text;
  }

  GameManager* app = nullptr;
  PrefabGroup popups;
};

TEST_F(ItemViews, CoinAmountsGroupWithSpacesAndTheCouponDoublesThem) {
  auto* view = Make<CoinPackView>(PurchaseTemplates::CoinPackViewTemplate);
  IAPCommonView::IAPCommonViewModel model;
  model.ItemId = "other";
  view->PopulateView(BundleOf("other"), model, false);
  EXPECT_EQ(view->CoinAmountText->text, "12 500");
  EXPECT_EQ(Strike(view->coinStrikeThrough), std::nullopt);
  EXPECT_EQ(view->PriceText->text, "$3.99");

  // The same view is filled again: 12 500 doubles to 25 000, and the plain amount moves to the
  // strike-through.
  app->CoinCoupon = true;
  view->PopulateView(BundleOf("other"), model, false);
  EXPECT_EQ(view->CoinAmountText->text, "25 000");
  EXPECT_EQ(Strike(view->coinStrikeThrough), "12 500");
  // The effect's delay is drawn between 1 and 2 seconds, so 2.1 lies beyond any draw; the frames
  // then let the waiting routine go on.
  runtime.AdvanceTime(2.1f);
  runtime.RunFrames(2);
  EXPECT_TRUE(view->coinCouponAnimation->activeSelf());
}

TEST_F(ItemViews, ASaleReplacementIsBoughtInsteadWithTheRegularValuesStruckThrough) {
  auto* view = Make<CoinPackView>(PurchaseTemplates::CoinPackViewTemplate);
  IAPCommonView::IAPCommonViewModel model;
  model.ItemId = "coins";
  view->PopulateView(BundleOf("coins"), model, true);
  EXPECT_EQ(view->ItemId, "coins.sale");
  EXPECT_EQ(view->OriginalItemId, "coins");
  EXPECT_EQ(view->PriceText->text, "$2.99");
  EXPECT_EQ(Strike(view->priceStrikeThrough), "$3.99");
  EXPECT_EQ(view->CoinAmountText->text, "15 000");
  EXPECT_EQ(Strike(view->coinStrikeThrough), "12 500");

  // Same price text: nothing struck through.
  hub->StoreManager->iapProducts["coins.sale"] = Product("coins.sale", "$3.99", 3.99);
  view->PopulateView(BundleOf("coins"), model, true);
  EXPECT_EQ(Strike(view->priceStrikeThrough), std::nullopt);

  // Without the sale flag the entry stays itself.
  auto* plain = Make<CoinPackView>(PurchaseTemplates::CoinPackViewTemplate);
  // A new view starts with an empty OriginalItemId, which only a swap fills.
  plain->PopulateView(BundleOf("coins"), model, false);
  EXPECT_EQ(plain->ItemId, "coins");
  EXPECT_TRUE(plain->OriginalItemId.empty());
}

TEST_F(ItemViews, ASalePercentShowsThePreviousPriceInTheCurrencysFormat) {
  auto* view = Make<CoinPackView>(PurchaseTemplates::CoinPackViewTemplate);
  IAPCommonView::IAPCommonViewModel model;
  model.ItemId = "other";
  model.SalePercent = 0.25f;
  view->PopulateView(BundleOf("other"), model, false);
  // The first check ties the text to the formatter, the second fixes the amount: 3.99 / 0.75 =
  // 5.32.
  EXPECT_EQ(Strike(view->priceStrikeThrough), CurrencyFormatter::FormatCurrency(3.99 / 0.75, "USD"));
  EXPECT_EQ(Strike(view->priceStrikeThrough), "$5.32");

  // No store record: the "id_ui_85" text and no previous price.
  hub->StoreManager->iapProducts.erase("other");
  // SalePercent is still 0.25, but without a record the local price is 0 and fails the 0.1 limit,
  // so nothing is calculated.
  view->PopulateView(BundleOf("other"), model, false);
  EXPECT_EQ(view->PriceText->text, "id_ui_85");
  EXPECT_EQ(Strike(view->priceStrikeThrough), std::nullopt);
}

TEST(CurrencyFormatter, FormatsByTheCurrencysLocaleAndFallsBackToTwoDecimals) {
  const auto map = CurrencyFormatter::Build("de-DE");
  EXPECT_EQ(map.at("EUR"), "de_DE");  // the player's own locale wins for its currency
  EXPECT_EQ(map.count("JPY"), 1u);
  CurrencyFormatter::Reset();
  // The currency code is accepted in lower case; XXQ falls back to the bare number.
  EXPECT_EQ(CurrencyFormatter::FormatCurrency(5.32, "usd"), "$5.32");
  EXPECT_EQ(CurrencyFormatter::FormatCurrency(5.32, "XXQ"), "5.32");
  // 1234.6 rounds up to 1,235. Only the digits are searched for, so the check does not depend on
  // the form or place of the symbol.
  EXPECT_NE(CurrencyFormatter::FormatCurrency(1234.6, "JPY").find("1,235"), std::string::npos);  // yen have no decimals
}

TEST_F(ItemViews, BundleSlotsFollowTheTemplatesRule) {
  auto* view = Make<BundleRegularView>(PurchaseTemplates::BundleRegularViewTemplate);
  const auto shown = [](const std::vector<Engine::Ref<StorePackItemView>>& slots) {
    std::vector<size_t> out;
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i]->gameObject()->activeSelf()) out.push_back(i);
    return out;
  };
  // The usage rule over five timed slots and no "any" slot.
  view->preLevelBoosterViews.clear();
  // PopulateStorePacks takes the fixed rule only if both rows have slots. The null lives view set
  // next sends unlimited lives into the timed row like the other classes.
  view->levelBoosterViews.clear();
  view->unlimitedLivesView = nullptr;
  std::vector<Engine::Ref<StorePackItemView>> timed;
  for (int i = 0; i < 5; ++i) {
    // These slots have a text but no icon or sprites, so SetItemClass does nothing and only the
    // amount can be checked.
    auto* slot = Engine::GameObject::Create("Slot")->AddComponent<StorePackItemView>();
    slot->amountText = slot->gameObject()->AddComponent<Engine::Text>();
    timed.emplace_back(slot);
  }
  view->timedBoosterViews = timed;
  const BundleItem area{"a", "AreaBombsBooster", 0, 3600}, color{"c", "ColorBombBooster", 0, 7200},
      homing{"h", "RowColumnHomingBombsBooster", 0, 1800}, lives{"l", "UnlimitedLivesBooster", 0, 3600};
  view->PopulateStorePacks({area, color, homing});
  EXPECT_EQ(shown(timed), (std::vector<size_t>{1, 3, 4}));
  // The same view filled again with four items: slot 1 must go dark while 0 and 2 light up. Lives
  // are given last, yet the class order puts them in slot 0.
  view->PopulateStorePacks({area, color, homing, lives});
  EXPECT_EQ(shown(timed), (std::vector<size_t>{0, 2, 3, 4}));
  EXPECT_EQ(timed[0]->amountText->text, "<sprite=7>1h");  // lives first in class order
  EXPECT_EQ(timed[2]->amountText->text, "<sprite=7>1h");
  EXPECT_EQ(timed[3]->amountText->text, "<sprite=7>2h");
  EXPECT_EQ(timed[4]->amountText->text, "<sprite=7>30m");

  // The fixed-slot rule of the shipped template: classes in order, counts as "x".
  auto* fixed = Make<BundleRegularView>(PurchaseTemplates::BundleRegularViewTemplate);
  // Given as hammer, colour, area, lives, so filling in input order would put the colour bomb in
  // slot 0 and fail the 1h check.
  fixed->PopulateStorePacks({BundleItem{"x", "HammerBooster", 3, 0}, color, area, lives});
  EXPECT_EQ(shown(fixed->preLevelBoosterViews), (std::vector<size_t>{0, 1}));
  EXPECT_EQ(fixed->preLevelBoosterViews[0]->amountText->text, "<sprite=7>1h");  // AreaBombs first
  EXPECT_EQ(fixed->levelBoosterViews[0]->amountText->text, "x3");
  EXPECT_TRUE(fixed->unlimitedLivesContainer->activeSelf());
}

TEST_F(ItemViews, BoughtMarksAndGivesBackAndAnEndedCountdownTellsItsResponderOnce) {
  auto* view = Make<BundleRegularView>(PurchaseTemplates::BundleRegularViewTemplate);
  view->SetPurchased(true);
  EXPECT_TRUE(view->purchasedView->activeSelf());
  EXPECT_FALSE(view->priceButtonContainer->activeSelf());
  EXPECT_FALSE(view->buyButton->interactable());
  view->SetPurchased(false);
  EXPECT_FALSE(view->purchasedView->activeSelf());
  EXPECT_TRUE(view->priceButtonContainer->activeSelf());
  EXPECT_TRUE(view->buyButton->interactable());

  struct Responder : IBundleRegularViewTimerResponder {
    int ended = 0;
    void OnTimerComplete(BundleRegularView*) override { ++ended; }
  } responder;
  view->timerResponder = &responder;
  // Three seconds by the same clock that Countdown reads. The ten one-second steps run well past
  // the end, which gives a repeated report time to appear.
  view->SetEndDate(StoreManager::GetSalesNow().AddSeconds(3));
  runtime.RunFrames(2);
  EXPECT_TRUE(view->saleTimerContainer->activeSelf());
  EXPECT_FALSE(view->saleTimerText->text.empty());
  for (int i = 0; i < 10; ++i) {
    runtime.AdvanceTime(1.0f);
    runtime.RunFrames(2);
  }
  EXPECT_FALSE(view->saleTimerContainer->activeSelf());
  EXPECT_EQ(responder.ended, 1);
  // The view holds a raw pointer to this local responder, which ends with the test.
  view->timerResponder = nullptr;
}


// A bundle tile drawn offscreen: the green price button, the red line over the previous price
// and the pictures of its filled slots.
TEST_F(ItemViews, ABundleTileIsDrawnWithItsPriceStrikeAndSlots) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  if (!canvas.ok()) GTEST_SKIP() << "no SDL renderer here";
  // The device belongs to the local canvas, so it is taken out again at the end of the test,
  // before the canvas is destroyed.
  Engine::SetGraphicsDevice(canvas.device());
  Engine::RectTransform* root = Engine::CreateUiObject("Page");
  root->gameObject()->AddComponent<Engine::Canvas>();
  root->gameObject()->AddComponent<Engine::CanvasScaler>();
  auto* view = Make<BundleRegularView>(PurchaseTemplates::BundleRegularViewTemplate);
  view->transform()->SetParent(root, false);
  // A copy, so the items added here do not reach the store's own bundle.
  Bundle bundle = BundleOf("other");
  // One counted and one timed item, one for each fixed row; both land in slot 0 of their row, the
  // two slots examined below.
  bundle.Items = std::vector<BundleItem>{{"h", "HammerBooster", 3, 0}, {"a", "AreaBombsBooster", 0, 3600}};
  IAPCommonView::IAPCommonViewModel model;
  model.ItemId = "other";
  model.SalePercent = 0.25f;
  view->PopulateView(bundle, model, false);
  runtime.RunFrames(2);
  if (std::getenv("DW_KEEP_SHOTS") != nullptr) canvas.device()->SaveScreenshot("/tmp/dw_test_bundle_tile.png");

  const auto centre = [](const Engine::Component* c) {
    return Engine::RectTransformUtility::ScreenRect(static_cast<const Engine::RectTransform*>(c->transform()), nullptr).center();
  };
  // Counts the hits on a square grid with steps of 3 around a point; a half of 40 gives 27 by 27
  // samples.
  const auto count = [&](Engine::Vector2 at, float half, auto test) {
    int n = 0;
    for (float dx = -half; dx <= half; dx += 3.0f)
      for (float dy = -half; dy <= half; dy += 3.0f) n += test(canvas.PixelAt(at + Engine::Vector2(dx, dy))) ? 1 : 0;
    return n;
  };
  const auto price = canvas.PixelAt(centre(view->buyButton.get()) + Engine::Vector2(0.0f, 35.0f));
  EXPECT_GT(price.g, price.r + 50) << "the price button";
  // Takes 41 by 11 samples across the line; a pixel counts as red if its red exceeds both green
  // and blue by more than 40.
  int red = 0;
  for (float dx = -60.0f; dx <= 60.0f; dx += 3.0f)
    for (float dy = -5.0f; dy <= 5.0f; dy += 1.0f) {
      const auto c = canvas.PixelAt(centre(view->priceStrikeThrough.get()) + Engine::Vector2(dx, dy));
      red += c.r > c.g + 40 && c.r > c.b + 40 ? 1 : 0;
    }
  EXPECT_GT(red, 10) << "the strike line";
  EXPECT_GT(count(centre(view->priceStrikeThrough.get()), 40.0f, [](auto c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 5)
      << "the previous price";
  for (const auto& slot : {view->preLevelBoosterViews[0], view->levelBoosterViews[0]}) {
    ASSERT_TRUE(slot->gameObject()->activeSelf());
    const Engine::Vector2 at = centre(slot->icon.get());
    std::vector<Engine::Color32> drawn;
    for (float dx = -30.0f; dx <= 30.0f; dx += 3.0f)
      for (float dy = -30.0f; dy <= 30.0f; dy += 3.0f) drawn.push_back(canvas.PixelAt(at + Engine::Vector2(dx, dy)));
    // The picture is found by comparison: the same points are read again with the slot hidden, so
    // the test needs no knowledge of the sprite's colours.
    slot->gameObject()->SetActive(false);
    runtime.RunFrames(2);
    int differs = 0;
    // These loops must walk the points in the same order as the first reading, since k pairs each
    // pixel with its earlier colour.
    size_t k = 0;
    for (float dx = -30.0f; dx <= 30.0f; dx += 3.0f)
      for (float dy = -30.0f; dy <= 30.0f; dy += 3.0f) {
        const auto c = canvas.PixelAt(at + Engine::Vector2(dx, dy));
        const auto& d = drawn[k++];
        differs += std::abs(c.r - d.r) + std::abs(c.g - d.g) + std::abs(c.b - d.b) > 60 ? 1 : 0;
      }
    // The grid has 21 by 21 points, so more than 40 of 441 must have changed by over 60, summed
    // over the three channels.
    EXPECT_GT(differs, 40) << "a slot picture";
  }
  Engine::SetGraphicsDevice(nullptr);
  Engine::Debug::SetConsoleOutput(true);
}

}  // namespace
