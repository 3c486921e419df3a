// The offers around the store: the coin pot's widget on the menu, its popup with the bar between
// the threshold and the capacity, its fill after a win and its how-to-play, and the coins
// coupon's tile in the shop and its hint; the featured sale in two themes, one item marked
// bought, and the weekend sale with its previous price.
#include <string>

#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/system/RecordJson.h"
#include "platform/engine/Object.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "store/MagicPotHandler.h"
#include "store/SalePopups.h"
#include "store/StorePopup.h"
#include "records/store/CoinsCouponData.h"
#include "records/store/MagicPotPlayerData.h"
#include "tools/gallery/GalleryScreens.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "store/StoreManager.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Dwimbles::Gallery {

namespace {

using KTZ::TQV::MagicPot::MagicPotHandler;

// May be null; FillPot and EmptyPot test for that before they refresh the widget.
MagicPotHandler* Handler() { return Engine::Object::FindObjectOfType<MagicPotHandler>(true); }

// A running pot holding the coins, its widget on show.
void FillPot(int32_t coins, int32_t streak) {
  PlayerData* player = GalleryStage::Player();
  if (player == nullptr) return;
  // The pot ends 2 days and 5 hours, or 53 hours, after the server's current time. Coins and
  // streak are written after Activate, so they hold whatever Activate does to them.
  player->MagicPot.Activate(AccountService::Instance().GetCurrentServerTime().AddDays(2).AddHours(5));
  player->MagicPot.CurrentCoins = coins;
  player->MagicPot.WinStreak = streak;
  if (MagicPotHandler* handler = Handler()) handler->UpdateWidgetState();
}

// Puts a default record in place of the whole pot, end time and streak included, and refreshes the
// widget so that it does not go on showing the old one.
void EmptyPot() {
  if (PlayerData* player = GalleryStage::Player()) player->MagicPot = {};
  if (MagicPotHandler* handler = Handler()) handler->UpdateWidgetState();
}

ArgBundle WithHandler() {
  ArgBundle args;
  // The handler goes in as its interface type. If none was found, the cast leaves the pointer null
  // and the popup is still opened with it.
  args.PutObject(MagicPotHandler::ArgKey_Handler, static_cast<KTZ::TQV::MagicPot::IMagicPotHandler*>(Handler()));
  return args;
}

// A player on level 13 whose coupon may show.
void CouponDue() {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->levelInfo || !hub->playerData) return;
  GalleryStage::PlayAsPast(12);
  // Must follow PlayAsPast, which swaps in a copy of the progress: the choice is then written to
  // the copy and goes away with it. Twelve levels done are indexes 0 to 11, so index 12 is the
  // thirteenth.
  hub->levelInfo->selectedLevelIndex = 12;
  hub->playerData->GetCoinsCoupon() = {};
}

// RestoreProgress also brings back the earlier selected level. The coupon's record belongs to the
// player, not to the progress, so it is reset separately.
void LeaveCoupon() {
  GalleryStage::RestoreProgress();
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->playerData) hub->playerData->GetCoinsCoupon() = {};
}

// The calendar's featured sales of two themes, their bundle bought or not.
constexpr const char* kChristmasSale = "christmas_featured_2026";
constexpr const char* kValentinesSale = "valentines_featured_2027";
constexpr const char* kChristmasItem = "dwimbles.bundle.christmas";
constexpr const char* kCalendar = "SalesCalendar";

// The gallery's clock stands before the built-in calendar: the sale is shown a day into its own
// length, its dates moved to the clock, and the calendar goes back afterwards.
ArgBundle FeaturedSale(const char* saleId) {
  // Each call starts from the built-in text, so the shifts of several calls do not add up.
  const auto text = Harrowind::TQV::TuningResources::LoadText("Tuning/json/SalesCalendar");
  // With exceptions turned off, text that does not parse gives a value that is not an object. The
  // calendar is then left alone, and the sale's id is still returned for the popup.
  System::Json calendar = text ? System::Json::parse(*text, nullptr, false) : System::Json();
  if (calendar.is_object() && calendar.contains("Sales") && calendar["Sales"].is_array()) {
    const System::DateTime start = StoreManager::GetSalesNow().AddDays(-1.0);
    for (System::Json& sale : calendar["Sales"]) {
      if (!sale.contains("Id") || sale["Id"] != saleId) continue;
      // The length is taken before either date is overwritten. A ten-day sale thus started one day
      // ago and has nine days left; a sale of one day or less would already be over.
      const System::TimeSpan length = DateUtils::ParseIso(sale["EndDate"].get<std::string>()) -
                                      DateUtils::ParseIso(sale["StartDate"].get<std::string>());
      sale["StartDate"] = DateUtils::IsoDateString(start);
      sale["EndDate"] = DateUtils::IsoDateString(start + length);
    }
    // The whole calendar is loaded again with only the matching sale moved. This has to happen
    // before the popup opens, so callers build the bundle first.
    Harrowind::TQV::TuningData::Instance().Load(Harrowind::TQV::TitleDataMap{{kCalendar, calendar.dump()}}, false);
  }
  ArgBundle args;
  args.PutString(Harrowind::TQV::FeatureSalePopup::ArgKey_SaleId, saleId);
  return args;
}

// Clears the purchase records of both sales, whichever was shown, so one routine can serve both
// states. Otherwise the item marked as bought would still be recorded later in the run.
void ForgetFeaturedSale() {
  if (PlayerData* player = GalleryStage::Player())
    for (const char* sale : {kChristmasSale, kValentinesSale}) player->SalesTracking.Sales.erase(sale);
  if (const auto text = Harrowind::TQV::TuningResources::LoadText("Tuning/json/SalesCalendar"))
    Harrowind::TQV::TuningData::Instance().Load(Harrowind::TQV::TitleDataMap{{kCalendar, *text}}, false);
}

// A weekend event an hour from its end with nothing bought.
class GalleryWeekend : public Harrowind::TQV::IWeekendSaleEvent {
 public:
  bool HasPurchasedItem(const std::string&) const override { return false; }
  void PurchaseItem(const std::string&) override {}
  // A fixed 5100 seconds, 1 hour and 25 minutes: it does not run down between reads, so the
  // picture does not depend on when it is taken.
  int64_t TimeSeconds() const override { return 3600 + 25 * 60; }
};

void StartWeekend() {
  // Static, because the finder hands out its address and may be called after this function has
  // returned.
  static GalleryWeekend weekend;
  Harrowind::TQV::WeekendSalePopup::EventFinder() = [] { return &weekend; };
}

// Drops the finder but not the event object, which a later StartWeekend can hand out again.
void EndWeekend() { Harrowind::TQV::WeekendSalePopup::EventFinder() = nullptr; }

// Looks for the component only on the topmost popup's own object. Null means no manager, no popup
// or no such component there, so callers test the result.
template <typename T>
T* TopPopup() {
  UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Current();
  UISystem::UIBasePopup* top = manager != nullptr ? manager->getTopMostPopup(false) : nullptr;
  return top != nullptr ? top->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// States that change the pot, the progress, the calendar or the weekend's finder carry a leave
// routine that undoes it. The how-to-play and hint states only open a popup and have none.
void AddStoreOfferScreens(GalleryScreens& screens) {
  screens.Add({"magic_pot_widget", "The menu with the coin pot's widget and its countdown", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The purchase states before leave the one-time offer asking whether to miss it.
                 if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current()) popups->dismissAllOpenPopups();
                 FillPot(130, 3);
                 co_await stage.Seconds(1.0f);
               },
               EmptyPot});
  screens.Add({"magic_pot_popup", "The coin pot past its threshold: bar, marker, discounts, countdown and buy button",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The pot is filled before the popup opens, so the popup finds the coins and the
                 // end time already in the player's record.
                 FillPot(130, 3);
                 co_await stage.OpenPopup("MagicPotPopup", WithHandler());
               },
               EmptyPot});
  screens.Add({"magic_pot_popup_locked", "The coin pot below its threshold: the marker locked, the buy button off",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The two popup states differ only in these values: 40 coins stand for a pot
                 // below the threshold and 130 for one past it. A threshold outside that range
                 // would put both pictures on the same side.
                 FillPot(40, 1);
                 co_await stage.OpenPopup("MagicPotPopup", WithHandler());
               },
               EmptyPot});
  screens.Add({"magic_pot_fill", "A first-time win counting its coins into the pot", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 FillPot(100, 2);
                 co_await stage.OpenPopup("MagicPotFillPopup");
                 // Comes on top of the settling second in OpenPopup, so the coins have about 2.4
                 // seconds to count up after the popup appears.
                 co_await stage.Seconds(1.4f);
               },
               EmptyPot});
  screens.Add({"magic_pot_how_to_play", "How the coin pot fills and when it can be bought", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("HowToPlayPopup", GalleryStage::Arg("EventName", "MagicPot"));
               }});
  screens.Add({"coins_coupon_hint", "The coins coupon's hint, leading to the shop", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("CoinsCouponHintPopup"); }});
  screens.Add({"store_coins_coupon", "The shop with the coins coupon's tile and its claim countdown", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The progress and coupon are changed before the shop opens, so it is built for
                 // the thirteenth level.
                 CouponDue();
                 co_await stage.OpenPopup("StorePopup");
                 if (auto* popup = TopPopup<Harrowind::TQV::StorePopup>()) popup->OnMoreButtonClick();
                 co_await stage.Seconds(1.0f);
               },
               LeaveCoupon});
  screens.Add({"featured_sale_christmas_bought", "A featured sale in the Christmas theme, its item bought in this sale",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle sale = FeaturedSale(kChristmasSale);
                 // Recorded before the popup opens, so that the popup finds the item already
                 // bought. The sale id must be the one in the bundle, as the purchase is tracked
                 // per sale.
                 if (PlayerData* player = GalleryStage::Player()) player->SalesTracking.TrackFeatureSaleItemPurchase(kChristmasSale, kChristmasItem);
                 co_await stage.OpenPopup("ChristmasSalePopup", sale);
               },
               ForgetFeaturedSale});
  screens.Add({"featured_sale_valentines", "A featured sale in the Valentine's Day theme with its countdown", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("ValentinesDaySalePopup", FeaturedSale(kValentinesSale)); },
               ForgetFeaturedSale});
  screens.Add({"weekend_sale_popup", "The weekend sale's pack with its listed price struck through and its countdown",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The finder must be in place before the popup is opened, since that is where the
                 // popup gets its event from.
                 StartWeekend();
                 co_await stage.OpenPopup("WeekendSalePopup");
               },
               EndWeekend});
}

}  // namespace Dwimbles::Gallery
