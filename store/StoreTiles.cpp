/*
 * Wires the store's tiles to the popups and ports behind them. The sale, starter-pack and
 * remove-ads tiles show their banner in Start and give the view button one handler that opens a
 * popup. Where a tile has an end time, it goes to the shared CountDown as seconds left, and the
 * banner hides when the panel reports that time is over. The advert tile hands its two outcome
 * methods to the adverts port and closes the store popup after a reward, while the offer-wall tile
 * logs an analytics event. Hub, app, store manager and popup manager are looked up at the moment
 * of use and checked for null.
 */
#include "store/StoreTiles.h"

#include <map>

#include "events/engine/TQVTimeBaseEvent.h"
#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "session/account/FunctionModels.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/AnalyticsPort.h"
#include "store/StoreManager.h"
#include "store/StorePopup.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/RewardList.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

using Harrowind::TQV::TuningData;

// Null when there is no hub or the hub holds no store manager, so callers test the result.
StoreManager* Store() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->StoreManager.get() : nullptr;
}

void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args = nullptr) {
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(popupClass, nullptr, std::move(args), false);
}

// Turns the zero-based index into the number shown to players: index 41 gives 42. Without a hub or
// level info the answer is 0.
int32_t SelectedLevelNumber() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 0;
}

// Empty entries in the list are skipped. Without a game manager the texts keep what they already
// show.
void Localize(const std::vector<Engine::Ref<Engine::Text>>& texts, const std::string& id) {
  const GameManager* app = GameManager::Instance();
  if (app == nullptr) return;
  for (const auto& text : texts)
    if (text) app->LocalizeText(id, text.get());
}

}  // namespace

// The panel stays hidden while the callback and the duration are set, then shows again, so an old
// time is not seen during a restart. The callback goes in before StartTimer, so it is in place
// from the first tick.
void StorePackBanner::CountDown(int64_t seconds) {
  if (!timerPanel) return;
  timerPanel->gameObject()->SetActive(false);
  // The callback outlives this call, so it holds a Ref and tests it when time is over.
  Engine::Ref<StorePackBanner> self(this);
  timerPanel->SetTimeOverCallback([self] {
    if (self) self->ShowBanner(false);
  });
  timerPanel->StartTimer(seconds, true);
  timerPanel->gameObject()->SetActive(true);
}

void StorePackBanner::WireView(std::function<void()> onClick) {
  if (!viewButton) return;
  // Clearing first means a second wiring replaces the handler, and one click opens one popup. It
  // also drops listeners that others added to this button in code.
  viewButton->onClick.RemoveAllListeners();
  viewButton->onClick.AddListener(std::move(onClick));
}

// --- featured sale

void StorePackFeatureSale::Start() {
  ShowBanner(true);
  // The handler reads sale and theme when clicked, not when wired, so SetTheme may run before or
  // after Start.
  WireView([this] {
    auto args = std::make_shared<ArgBundle>();
    if (sale != nullptr) args->PutString("SaleId", sale->Id.value_or(""));
    OpenPopup(theme.popup, args);
  });
}

// Keeps a copy of the theme but only the pointer to the sale, which must stay valid as long as the
// button can be clicked. With null details the theme is still set, but title and timer are left
// alone.
void StorePackFeatureSale::SetTheme(const Harrowind::TQV::ThemeData::ThemeContents& contents,
                                    const Harrowind::TQV::SaleDetails* details) {
  theme = contents;
  sale = details;
  if (sale == nullptr) return;
  if (!titleTextList.empty() && !sale->TitleLocKey.empty()) Localize(titleTextList, sale->TitleLocKey);
  // The difference of the two timestamps is the seconds left: an end two hours after the sales
  // clock gives 7200.
  CountDown(TimestampHelper::GetTimestamp(sale->EndDate) - TimestampHelper::GetTimestamp(StoreManager::GetSalesNow()));
}

// --- remove ads

void StorePackRemoveAds::Start() {
  ShowBanner(true);
  WireView([] { OpenPopup("RemoveAdsPopup"); });
}

// --- starter pack

void StorePackStarterPackSale::Start() {
  ShowBanner(true);
  const StoreManager* store = Store();
  // A returning player gets the special-offer title. With no store manager the ordinary title is
  // used.
  Localize(titleTextList, store != nullptr && store->IsReactivatedUser() ? "id_iap_specialoffer" : "id_dodididu_word_22");
  WireView([] { OpenPopup("StarterPackMultiPopup"); });
  SetTimer();
}

// Hides the timer first, so a starter pack without an end date shows its banner with no countdown.
// A repeated call works out the remaining time afresh from the sales clock.
void StorePackStarterPackSale::SetTimer() {
  if (timerPanel) timerPanel->gameObject()->SetActive(false);
  const StoreManager* store = Store();
  const auto end = store != nullptr ? store->StarterPackEndDate() : std::nullopt;
  if (!end) return;
  CountDown(TimestampHelper::GetTimestamp(*end) - TimestampHelper::GetTimestamp(StoreManager::GetSalesNow()));
}

// --- weekend sale

void StorePackWeekendSale::Start() {
  ShowBanner(true);
  namespace Events = Harrowind::TQV::EventSystem;
  const auto* weekend = Events::TQVEventManager::Get<Events::TQVTimeBaseEvent>(Events::TQVEventType::WeekendSale);
  const auto sales = TuningData::Instance().Get<Harrowind::TQV::SaleEvents>();
  // The countdown needs the registered event, a WeekendSale entry in the sales table and a panel.
  // If one is missing, the tile still shows and its button still opens the popup.
  if (weekend != nullptr && sales && sales->Sales.contains("WeekendSale") && timerPanel) CountDown(weekend->TimeSeconds());
  WireView([] { OpenPopup("WeekendSalePopup"); });
}

// --- rewarded advert

void StorePackAdWatch::Awake() {
  if (banner) banner->SetActive(false);
}

void StorePackAdWatch::Start() {
  if (!adWatchButton) return;
  adWatchButton->onClick.RemoveAllListeners();
  adWatchButton->onClick.AddListener([this] { OnWatchVideoClick(); });
}

void StorePackAdWatch::OnWatchVideoClick() {
  Ports::Adverts().WatchForReward("StoreAdWatch", "StorePackAdWatch", *this, &StorePackAdWatch::OnRewardSuccess,
                                   &StorePackAdWatch::OnRewardFailure);
}

void StorePackAdWatch::OnRewardSuccess() {
  const auto rewards = TuningData::Instance().Get<Harrowind::TQV::RewardList>("adWatchReward");
  if (!rewards || rewards->items.empty()) {
    // An empty table has no index to draw: nothing is granted.
    Engine::Debug::LogWarning("StoreAdWatchReward has no entry: the advert grants nothing");
  } else {
    // The index must stay below the size: with three entries it is 0, 1 or 2.
    const int32_t index = Engine::Random::Range(0, static_cast<int32_t>(rewards->items.size()));
    const auto& reward = rewards->items[static_cast<size_t>(index)];
    using ::TQV::PlayFabService::Api::Models::ClaimEventRewardRequest;
    // The claim carries both the index and the reward id, so both have to come from the same draw.
    Harrowind::TQV::RewardHelper::ShowEventBundleReward(ClaimEventRewardRequest::RewardKey_StoreAdWatch, index,
                                                        reward.RewardId.value_or(""), nullptr, {}, {});
  }
  // Reached with or without a grant, so the store closes in both cases.
  const GameManager* app = GameManager::Instance();
  if (app == nullptr || !app->storePopup) return;
  // Invoking the close button runs the same listeners as a player's press, so closing by code and
  // by hand take one path.
  if (auto* popup = app->storePopup->GetComponent<Harrowind::TQV::StorePopup>(); popup != nullptr && popup->closeButton)
    popup->closeButton->onClick.Invoke();
}

// Passes an empty bundle instead of the default null, and leaves the store popup open.
void StorePackAdWatch::OnRewardFailure() { OpenPopup("NoAdAvailablePopup", std::make_shared<ArgBundle>()); }

// --- offer wall

void StorePackOfferwall::Start() {
  if (!adWatchButton) return;
  adWatchButton->onClick.RemoveAllListeners();
  adWatchButton->onClick.AddListener([this] { OnOfferwallClick(); });
}

void StorePackOfferwall::OnOfferwallClick() {
  // The order follows the values of OfferWallPlacement. A new placement needs its name at the same
  // position and a larger bound in the check below.
  static const char* names[] = {"None", "Home", "Store"};
  std::map<std::string, std::string> properties;
  const auto constants = TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  const int32_t level = SelectedLevelNumber();
  // The level is sent only below the cap: with a cap of 100, level 99 is logged and level 100 is
  // left out. It is also left out when the constants are not loaded.
  if (constants && level < constants->LevelCap) properties["level_id"] = std::to_string(level);
  // The unsigned cast turns a negative value into a huge one, so the single upper check catches
  // both ends.
  const auto index = static_cast<size_t>(placementType);
  properties["Placement"] = index < 3 ? names[index] : "None";
  Ports::Analytics().LogEventWithinSession("Offerwall", properties);
}
