// The offline answers to the grants from outside the levels: support containers with the news
// gifts, and the welcome-back and promotion-code rows. The account checks every claim against its
// own records, so a claim for something it does not hold, or for a longer absence than it saw,
// grants nothing beyond what is due.
#include <algorithm>
#include <set>

#include "backend/offline/CollectibleDatasource.h"
#include "backend/offline/InventoryDatasource.h"
#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/OfflineAnswer.h"
#include "backend/requests/CloudFunctions.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/system/RecordJson.h"
#include "session/player/PlayerData.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/TitleNews.h"

namespace Harrowind::LocalFileService {

using namespace PlayFab::ClientModels;
using namespace ::TQV::PlayFabService;
using namespace ::TQV::PlayFabService::Api::Models;
using Harrowind::TQV::TuningData;

namespace {

constexpr const char* SupportKeyHead = "cs.";

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// Grants a container's contents to the player: its items and its currencies.
void OpenContainer(const CatalogItemContainerInfo& container, PlayerData& player) {
  InventoryDatasource inventory;
  inventory.GrantItemsToUser(container.ItemContents, player.UserInventory, &player);
  for (const auto& [code, amount] : container.VirtualCurrencyContents)
    if (player.Currencies.count(code)) player.AddCurrency(code, static_cast<int32_t>(amount));
}

const Harrowind::TQV::TitleNews::Data* FindNews(const Harrowind::TQV::TitleNews* table, const std::string& newsId) {
  if (table == nullptr) return nullptr;
  for (const auto& item : table->News)
    if (item.NewsId == newsId) return &item;
  return nullptr;
}

}  // namespace

void LocalFileAccountService::ClaimSupportItems(const ClaimSupportItemsRequest& request,
                                                Callback<ClaimSupportItemsResult> onResponse) {
  ClaimSupportItemsResult result;
  PlayerData* player = SessionPlayer();
  if (player == nullptr) {
    Succeed(onResponse, std::move(result));
    return;
  }

  std::set<std::string> namedAvatars;
  std::optional<bool> premiumSticker;
  for (const std::string& instanceId : request.ContainerIds) {
    const auto& items = player->UserInventory.Items;
    const auto held = std::find_if(items.begin(), items.end(), [&](const InventoryItem& item) {
      return item.InstanceId == instanceId && item.ItemId.rfind(SupportKeyHead, 0) == 0;
    });
    if (held == items.end()) {
      Engine::Debug::LogWarning("Support claim: no support item " + instanceId);
      continue;
    }
    const std::string itemId = held->ItemId;
    const CatalogItem* catalogItem = InventoryDatasource::GetCatalogItem(itemId);
    if (catalogItem == nullptr || !catalogItem->Container) {
      Engine::Debug::LogWarning("Support claim: " + itemId + " is no container");
      continue;
    }
    const CatalogItemContainerInfo contents = *catalogItem->Container;
    player->UserInventory.RemoveInventoryItemByInstanceId(instanceId);
    OpenContainer(contents, *player);
    if (Contains(itemId, "Avatar")) {
      const size_t dot = itemId.find('.');
      namedAvatars.insert(itemId.substr(dot + 1));
    }
    if (Contains(itemId, "premiumsticker") || Contains(itemId, "regularsticker")) {
      if (!premiumSticker) premiumSticker = !Contains(itemId, "regularsticker");
    } else if (Contains(itemId, "sticker")) {
      Engine::Debug::LogWarning("Support claim: " + itemId + " names no known sticker kind");
    }
  }

  std::map<std::string, std::string> userData;
  std::map<std::string, std::string> readOnlyData;

  bool avatarsChanged = false;
  for (const std::string& avatar : request.Avatars) {
    if (!namedAvatars.count(avatar)) continue;
    if (std::find(player->AvatarsUnlocked.begin(), player->AvatarsUnlocked.end(), avatar) != player->AvatarsUnlocked.end()) continue;
    player->AvatarsUnlocked.push_back(avatar);
    avatarsChanged = true;
  }
  if (avatarsChanged || !namedAvatars.empty()) userData[PlayerData::DataKey_AvatarsUnlocked] = System::ToJsonText(player->AvatarsUnlocked);

  if (!request.NewsIds.empty()) {
    const auto table = TuningData::Instance().Get<Harrowind::TQV::TitleNews>();
    Harrowind::TQV::TitleNewsGifts gifts = player->TitleNewsGifts;
    std::map<std::string, std::string> viewed = player->NewsViewed;
    const std::string now = DateUtils::IsoDateString(System::DateTime::UtcNow());
    for (const std::string& newsId : request.NewsIds) {
      const auto* news = FindNews(table.get(), newsId);
      if (news == nullptr) {
        Engine::Debug::LogWarning("Support claim: no news " + newsId);
        continue;
      }
      viewed[newsId] = now;
      if (news->Item.empty() || gifts.Gifts.count(newsId)) continue;
      InventoryDatasource().GrantItemsToUser({news->Item}, player->UserInventory, player);
      gifts.Gifts[newsId] = Harrowind::TQV::TitleNewsGifts::Gift{news->Item};
    }
    userData[PlayerData::DataKey_NewsViewed] = System::ToJsonText(viewed);
    readOnlyData[PlayerData::DataKey_NewsGift] = System::ToJsonText(gifts);
  }

  if (request.Collectible && premiumSticker) {
    if (const auto table = TuningData::Instance().Get<Harrowind::TQV::Collectibles>()) {
      const std::vector<float> weights = *premiumSticker ? std::vector<float>{0.0f, 1.0f} : std::vector<float>{1.0f, 0.0f};
      result.Collectibles = CollectibleDatasource(table).CollectItem({weights}, *this);
    }
  }

  const System::DateTime t = System::DateTime::UtcNow();
  for (const auto& [key, value] : userData) _saveData.userData.Data[key] = UserDataRecord{t, value};
  for (const auto& [key, value] : readOnlyData) _saveData.ReadOnlyUserData.Data[key] = UserDataRecord{t, value};
  if (!userData.empty()) result.UserData = ModifiedUserDataResult{userData};
  if (!readOnlyData.empty()) result.ReadOnlyUserData = ModifiedUserDataResult{readOnlyData};
  Save();
  Succeed(onResponse, std::move(result));
}

void LocalFileAccountService::ClaimWelcomeBackRewards(const ClaimWelcomeBackRewardsRequest& request, FlagCallback onResponse) {
  const auto answer = RunGrantRule("ClaimWelcomeBackRewards", Api::ClaimWelcomeBackRewards(request, {}).Parameters());
  if (answer.error) return Refuse(onResponse, "ClaimWelcomeBackRewards", answer.error->message);
  Save();
  Succeed<bool>(onResponse, true);
}

int32_t LocalFileAccountService::AccountAbsenceDays() const {
  if (!_previousLoginDate) return 0;
  const double days = (_playerCurrLoginTime - *_previousLoginDate).TotalDays();
  return days > 0 ? static_cast<int32_t>(days) : 0;
}

}  // namespace Harrowind::LocalFileService
