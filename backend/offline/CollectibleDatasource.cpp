#include "backend/offline/CollectibleDatasource.h"

#include <exception>
#include <utility>

#include "backend/offline/LocalFileAccountService.h"
#include "platform/engine/Debug.h"
#include "platform/system/RecordJson.h"
#include "session/hub/NotificationBadgeData.h"

namespace Harrowind::LocalFileService {

namespace {

const std::string kBadges = "Badges";
const std::string kCollectibleRewards = "CollectibleRewards";

using Rewards = CollectibleProgress::CollectedRewards;

const std::string* StoredText(const PlayFab::ClientModels::GetUserDataResult& read, const std::string& key) {
  const auto it = read.Data.find(key);
  return it == read.Data.end() ? nullptr : &it->second.Value;
}

void Write(LocalFileAccountService& service, std::map<std::string, std::string> data, bool readOnly) {
  ::TQV::PlayFabService::UpdateUserDataRequestArgs args;
  args.PlayFabRequest.Data = std::move(data);
  if (readOnly) {
    service.UpdateUserReadOnlyData(args);
  } else {
    service.UpdateUserData(args, {});
  }
}

}  // namespace

std::map<std::string, std::string> CollectibleDatasource::GetModifiedUserData(
    CollectibleProgress& progress, const Harrowind::TQV::Collectibles& tuning,
    const std::optional<CollectibleProgress::ItemResult>& item) {
  std::map<std::string, std::string> changed;
  if (!item) return changed;
  const auto book = progress.Progress.find(item->collectionId);
  const auto* collection = tuning.GetCollectibleData(item->collectionId);
  if (book == progress.Progress.end() || !collection || collection->userkey.empty()) return changed;
  book->second.items[item->id] = CollectibleProgress::Item{item->tier};
  book->second.lastItem = item->id;
  changed[collection->userkey] = System::ToJsonText(book->second);
  return changed;
}

std::optional<CollectibleProgress::Result> CollectibleDatasource::CollectItem(const CollectibleSearch::CollectiblesQuery& query,
                                                                             LocalFileAccountService& service) const {
  if (!collectibleTuning) return std::nullopt;
  std::vector<std::string> keys = collectibleTuning->GetUserKeys();
  keys.push_back(kBadges);
  const auto userData = service.GetUserData(keys);
  const auto readOnly = service.GetUserReadOnlyData({kCollectibleRewards});
  const auto progress = CollectibleProgress::Create(collectibleTuning.get(), userData.Data, readOnly.Data);

  const auto picked = CollectibleSearch(*progress, *collectibleTuning).CollectItem(query);
  if (!picked) return std::nullopt;
  std::map<std::string, std::string> changed = GetModifiedUserData(*progress, *collectibleTuning, picked);
  if (changed.empty()) return std::nullopt;

  NotificationBadgeData badges;
  if (const std::string* stored = StoredText(userData, kBadges); stored && !stored->empty()) {
    try {
      badges = NotificationBadgeData::Create(*stored);
    } catch (const std::exception&) {
      Engine::Debug::LogWarning("Could not read " + kBadges);
    }
  }
  badges.RemoveCollectibleNotificationsFromCollection(picked->collectionId);
  badges.AddBadge(NotificationBadgeData::TypeCollectibles, {{"collectionId", picked->collectionId}, {"itemId", picked->id}});

  std::optional<CollectibleProgress::Result> result;
  try {
    try {
      changed[kBadges] = System::ToJsonText(badges);
    } catch (const std::exception&) {
      // The write goes out without the badges; the result still carries them.
    }
    Write(service, changed, false);
    changed.erase(kBadges);

    result.emplace();
    result->Badges = System::ToJson(badges);
    result->Items.push_back(*picked);
    result->UserData.emplace();
    result->UserData->Value = std::move(changed);
    for (const auto& item : result->Items) {
      if (progress->IsCollectionTierComplete(*collectibleTuning, item.collectionId, item.tier))
        result->Complete.push_back({item.collectionId, item.tier});
    }
  } catch (const std::exception& e) {
    Engine::Debug::LogException(e);
    if (result) result->Items.clear();
  }
  return result;
}

void CollectibleDatasource::RewardCollectionReward(const std::string& collectionId, int32_t tier,
                                                   LocalFileAccountService& service) const {
  const auto* collection = collectibleTuning ? collectibleTuning->GetCollectibleData(collectionId) : nullptr;
  if (!collection) return;
  Rewards rewards;
  const auto readOnly = service.GetUserReadOnlyData({kCollectibleRewards});
  if (const std::string* stored = StoredText(readOnly, kCollectibleRewards); stored && !stored->empty()) {
    // A record that does not read is left as it is rather than overwritten.
    if (!System::TryFromJsonText(*stored, rewards)) {
      Engine::Debug::LogWarning("Could not read " + kCollectibleRewards);
      return;
    }
  }
  if (rewards.CollectedReward(collectionId, tier)) return;
  rewards.Add(collectionId, tier);
  if (tier < 0 || static_cast<size_t>(tier) >= collection->tiers.size()) return;
  const auto& reward = collection->tiers[static_cast<size_t>(tier)].reward;
  if (!reward || reward->CatalogItemId.empty()) return;
  service.GrantItemsToUser(reward->CatalogItemId);
  Write(service, {{kCollectibleRewards, System::ToJsonText(rewards)}}, true);
}

std::optional<CollectibleProgress::Result> CollectibleDatasource::CompleteCollection(const std::string& collectionId,
                                                                                    int32_t tier,
                                                                                    LocalFileAccountService& service) const {
  if (!collectibleTuning) return std::nullopt;
  const auto userData = service.GetUserData(collectibleTuning->GetUserKeys());
  const auto readOnly = service.GetUserReadOnlyData({kCollectibleRewards});
  (void)CollectibleProgress::Create(collectibleTuning.get(), userData.Data, readOnly.Data);

  const auto* collection = collectibleTuning->GetCollectibleData(collectionId);
  if (!collection || tier < 0 || static_cast<size_t>(tier) >= collection->tiers.size() || collection->userkey.empty())
    return std::nullopt;
  CollectibleProgress::BookProgress book;
  for (const auto& item : collection->items) book.items[item.id] = CollectibleProgress::Item{tier};
  const std::string text = System::ToJsonText(book);
  Write(service, {{collection->userkey, text}}, false);

  CollectibleProgress::Result result;
  result.UserData.emplace();
  result.UserData->Value[collection->userkey] = text;

  Rewards rewards;
  if (const std::string* stored = StoredText(readOnly, kCollectibleRewards); stored && !stored->empty()) {
    if (!System::TryFromJsonText(*stored, rewards)) Engine::Debug::LogWarning("Could not read " + kCollectibleRewards);
  }
  rewards.rewards.erase(collectionId);
  for (int32_t below = 0; below < tier; ++below) rewards.Add(collectionId, below);
  Write(service, {{kCollectibleRewards, System::ToJsonText(rewards)}}, true);
  return result;
}

}  // namespace Harrowind::LocalFileService
