/*
 * Sorts title news by player, time and application version. Each public question takes a Context,
 * a snapshot of the news table, the player's records and the clocks, and passes it to static tests
 * that read nothing else, so a replaced context function changes all their answers. CorrectVersion
 * and GetNewsExpiration serve both IsAvailable and IsUpcoming, on which the two list builders
 * rest.
 */
#include "ui/mainmenu/news/TitleNewsManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/system/Version.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/StorePort.h"


TitleNewsManager::Context TitleNewsManager::LiveContext() {
  Context c;
  // Without tuning data news stays null, and both list builders then give an empty list.
  if (const Harrowind::TQV::TuningData* tuning = Harrowind::TQV::TuningData::InstanceOrNull()) c.news = tuning->Get<Harrowind::TQV::TitleNews>();
  if (const GameData* hub = GameData::Instance(); hub != nullptr && hub->playerData) {
    c.newsViewed = hub->playerData->NewsViewed;
    c.gifts = hub->playerData->TitleNewsGifts;
  }
  AccountService& account = AccountService::Instance();
  if (account.Implementation() != nullptr) {
    c.firstLogin = account.playerFirstLoginTime();
    c.now = account.GetCurrentServerTime();
  }
  c.appVersion = Engine::Application::version();
  c.kidSafe = AccountService::KidSafeActive();
  return c;
}

bool TitleNewsManager::CorrectVersion(const Harrowind::TQV::TitleNews::Data& item, const Context& c) {
  // An item without limits passes before the version is parsed, so an unreadable version only
  // blocks items that set one.
  if (!item.MinVersion && !item.MaxVersion) return true;
  System::Version version;
  if (!System::Version::TryParse(c.appVersion, version)) {
    Engine::Debug::LogWarning("Title news: the application version '" + c.appVersion + "' does not read");
    return false;
  }
  // Both limits are inclusive: with a minimum of 1.4.0, version 1.4.0 passes and 1.3.9 does not.
  if (item.MinVersion && version < *item.MinVersion) return false;
  if (item.MaxVersion && version > *item.MaxVersion) return false;
  return true;
}

// The item's own expiry wins. The default lifetime applies only to items that carry a gift:
// published at 12:00 with 3600 seconds, one ends at 13:00. An empty result means the item does not
// expire.
std::optional<System::DateTime> TitleNewsManager::GetNewsExpiration(const Harrowind::TQV::TitleNews::Data& item, const Context& c) {
  if (item.ExpireTimestamp) return item.ExpireTimestamp;
  if (item.Item.empty() || !c.news || c.news->DefaultItemTimeSeconds < 1) return std::nullopt;
  return item.Timestamp.AddSeconds(c.news->DefaultItemTimeSeconds);
}

bool TitleNewsManager::IsAvailable(const Harrowind::TQV::TitleNews::Data& item, const Context& c) {
  // News published before the player's first login is left out. The publishing moment itself
  // counts as available, the expiry moment no longer does.
  if (!CorrectVersion(item, c) || c.firstLogin > item.Timestamp || c.now < item.Timestamp) return false;
  const std::optional<System::DateTime> expiry = GetNewsExpiration(item, c);
  return !expiry || c.now < *expiry;
}

bool TitleNewsManager::IsUpcoming(const Harrowind::TQV::TitleNews::Data& item, const Context& c) {
  if (!CorrectVersion(item, c) || c.firstLogin > item.Timestamp || !(c.now < item.Timestamp)) return false;
  const std::optional<System::DateTime> expiry = GetNewsExpiration(item, c);
  // Drops an item whose own expiry has already passed although its publishing time is still ahead.
  return !expiry || c.now < *expiry;
}

bool TitleNewsManager::HasViewed(const Harrowind::TQV::TitleNews::Data& item, const Context& c) {
  // A claimed gift counts as seen even if the news itself was not recorded as viewed.
  if (!item.Item.empty() && !item.NewsId.empty() && c.gifts && c.gifts->Gifts.count(item.NewsId) > 0) return true;
  return c.newsViewed.count(item.NewsId) > 0;
}

void TitleNewsManager::ProcessUnseenNews() {
  // Cleared before the early return, so a switch to kid-safe mode also removes items found
  // earlier.
  UnseenNewsData.clear();
  const Context c = context();
  if (c.kidSafe || !c.news) return;
  for (const Harrowind::TQV::TitleNews::Data& item : c.news->News)
    if (IsAvailable(item, c) && !HasViewed(item, c)) UnseenNewsData.push_back(item);
}

const Bundle* TitleNewsManager::GetUnclaimedBundle(const Harrowind::TQV::TitleNews::Data& newsItem) const {
  const Context c = context();
  // Without gift records nothing can be called unclaimed, so the answer is none.
  if (newsItem.Item.empty() || !c.gifts || c.gifts->Gifts.count(newsItem.NewsId) > 0) return nullptr;
  return Ports::Store().GetBundleByItemId(newsItem.Item);
}

std::vector<Harrowind::TQV::TitleNews::Data> TitleNewsManager::GetUpcomingNotificationNewsItems() const {
  std::vector<Harrowind::TQV::TitleNews::Data> items;
  const Context c = context();
  if (c.kidSafe || !c.news) return items;
  for (const Harrowind::TQV::TitleNews::Data& item : c.news->News)
    if (!item.Notification.empty() && IsUpcoming(item, c)) items.push_back(item);
  return items;
}

