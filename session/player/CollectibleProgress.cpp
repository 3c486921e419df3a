/*
 * Reads the sticker books and claimed tiers from stored player data, answers how complete they
 * are, and applies the backend's replies to them. Create builds the object; CollectItem and
 * ClaimCollectiblesCompleteReward send requests whose replies come back through callbacks that
 * hold it only weakly. A granted reply runs through ProcessCollectiblesResult, which replaces
 * books, publishes the changes and logs what was newly completed. Badges and avatars go to the
 * session player found through the hub, and the tuning table is looked up again at each use, so
 * either may be absent.
 */
#include "session/player/CollectibleProgress.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/RecordJson.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/titledata/TuningData.h"

namespace {

namespace Models = TQV::PlayFabService::Api::Models;
using Harrowind::TQV::Collectibles;

const std::string kCollectibleRewards = "CollectibleRewards";

// Gives null for an absent key and for an empty value alike, so callers treat both as nothing
// stored. The pointer leads into the map and lasts only as long as its entry.
const std::string* Text(const CollectibleProgress::UserDataMap& map, const std::string& key) {
  const auto it = map.find(key);
  return it == map.end() || it->second.Value.empty() ? nullptr : &it->second.Value;
}

// The shared pointer keeps the table alive while the caller reads from it; callers must handle
// null, which comes back when there is no store.
std::shared_ptr<const Collectibles> StoreTable() {
  const auto* store = Harrowind::TQV::TuningData::InstanceOrNull();
  return store ? store->Get<Collectibles>() : nullptr;
}

PlayerData* SessionPlayer() {
  GameData* hub = GameData::Instance();
  return hub && hub->playerData ? hub->playerData.get() : nullptr;
}

// The selected index counts from zero and the logged id from one, so index 4 is logged as "5".
// Without a hub or level info the id is "1".
std::string LevelId() {
  const GameData* hub = GameData::Instance();
  return std::to_string((hub && hub->levelInfo ? hub->levelInfo->selectedLevelIndex : 0) + 1);
}

void LogEvent(const std::string& name, std::map<std::string, std::string> properties) {
  Ports::Analytics().LogEventWithinSession(name, properties);
}

// A reply's badges become the session player's; a record that does not read is logged and left.
void TakeBadges(const System::Json& badges) {
  // A null record means the reply brought no badges, so the player's present ones stay.
  if (badges.is_null()) return;
  PlayerData* player = SessionPlayer();
  if (!player) return;
  try {
    player->SetBadges(System::FromJson<NotificationBadgeData>(badges));
  } catch (const std::exception&) {
    Engine::Debug::LogWarning("Could not read Badges");
  }
}

}  // namespace

// --- the book

int32_t CollectibleProgress::BookProgress::TotalItemsCollectedAllTiers() const {
  // Tiers count from zero and a sticker stands for its own tier and those below it, so stickers at
  // tiers 0, 1 and 1 add up to 1 + 2 + 2 = 5.
  int32_t total = 0;
  for (const auto& [id, item] : items) total += item.tier + 1;
  return total;
}

// Compares counts and never looks at sticker ids. With three stickers over two tiers, tier 0 needs
// 3 entries and tier 1 needs a sum of 6.
bool CollectibleProgress::BookProgress::GetTierComplete(const Collection& collection, int32_t tier) const {
  if (tier == 1) return TotalItemsCollectedAllTiers() >= collection.TotalItemsAllTiers();
  if (tier == 0) return UniqueItemsCollected() >= collection.TotalUniqueItems();
  return false;
}

// Walks the collection's own stickers, so a held id that the collection does not list adds nothing
// and the share cannot pass 1. A sticker at tier 1 also counts towards tier 0.
float CollectibleProgress::BookProgress::GetPercentCompleteTier(const Collection& collection, int32_t tier) const {
  if (collection.items.empty()) return 0.0f;
  int32_t held = 0;
  for (const auto& sticker : collection.items) {
    const auto it = items.find(sticker.id);
    if (it != items.end() && it->second.tier >= tier) ++held;
  }
  return static_cast<float>(held) / static_cast<float>(collection.items.size());
}

bool CollectibleProgress::CollectedRewards::CollectedReward(const std::string& collectionId, int32_t tier) const {
  const auto it = rewards.find(collectionId);
  return it != rewards.end() && std::find(it->second.tiers.begin(), it->second.tiers.end(), tier) != it->second.tiers.end();
}

// Adding the same tier again leaves the list as it is, so a repeated claim is harmless here.
void CollectibleProgress::CollectedRewards::Add(const std::string& collectionId, int32_t tier) {
  auto& tiers = rewards[collectionId].tiers;
  if (std::find(tiers.begin(), tiers.end(), tier) == tiers.end()) tiers.push_back(tier);
}

// --- reading

std::shared_ptr<CollectibleProgress> CollectibleProgress::Create(const Collectibles* tuning, const UserDataMap& userData,
                                                                 const UserDataMap& readOnly) {
  auto progress = std::make_shared<CollectibleProgress>();
  if (tuning) {
    for (const Collection& collection : tuning->Collections) {
      BookProgress& book = progress->Progress[collection.id];
      book = BookProgress();
      // The stored text is found under the collection's userkey, while the book is filed under its
      // id; a collection without a userkey keeps an empty book.
      const std::string* text = collection.userkey.empty() ? nullptr : Text(userData, collection.userkey);
      if (text && !System::TryFromJsonText(*text, book)) Engine::Debug::LogWarning("Could not read " + collection.userkey);
    }
  }
  if (const std::string* text = Text(readOnly, kCollectibleRewards)) {
    if (!System::TryFromJsonText(*text, progress->collectedRewards)) {
      // Drops anything a failed read may have filled in, so that no tier passes for claimed by
      // accident.
      progress->collectedRewards = CollectedRewards();
      Engine::Debug::LogWarning("Could not read " + kCollectibleRewards);
    }
  }
  return progress;
}

// --- questions

const CollectibleProgress::BookProgress* CollectibleProgress::GetBookProgress(const std::string& collectionId) const {
  // The pointer leads into the map: replacing the book through its entry changes what the pointer
  // shows, so read the old state before that.
  const auto it = Progress.find(collectionId);
  return it == Progress.end() ? nullptr : &it->second;
}

int32_t CollectibleProgress::GetUniqueItemsCollected(const std::string& collectionId) const {
  const BookProgress* book = GetBookProgress(collectionId);
  return book ? book->UniqueItemsCollected() : 0;
}

float CollectibleProgress::GetBookProgressPercentage(const std::string& collectionId) const {
  const auto tuning = StoreTable();
  const Collection* collection = tuning ? tuning->GetCollectibleData(collectionId) : nullptr;
  // Leaves before the division when the table lacks the collection or it holds no stickers.
  // Otherwise a sum of 5 in a book of 6 gives 5/6.
  if (!collection || collection->TotalItemsAllTiers() < 1) return 0.0f;
  const BookProgress* book = GetBookProgress(collectionId);
  const int32_t collected = book ? book->TotalItemsCollectedAllTiers() : 0;
  return static_cast<float>(collected) / static_cast<float>(collection->TotalItemsAllTiers());
}

// One missing or unfinished book is enough for false; a table without collections gives true.
bool CollectibleProgress::HasCollectedAllItems(const Collectibles& tuning) const {
  for (const Collection& collection : tuning.Collections) {
    const BookProgress* book = GetBookProgress(collection.id);
    if (!book || book->TotalItemsCollectedAllTiers() < collection.TotalItemsAllTiers()) return false;
  }
  return true;
}

bool CollectibleProgress::IsCollectionTierComplete(const Collectibles& tuning, const std::string& collectionId,
                                                   int32_t tier) const {
  const BookProgress* book = GetBookProgress(collectionId);
  const Collection* collection = tuning.GetCollectibleData(collectionId);
  if (!book || !collection) return false;
  // Only an exact match counts, unlike in GetPercentCompleteTier: a sticker that has risen to tier
  // 1 no longer counts at tier 0. Three stickers at 0, 1 and 1 therefore complete neither tier.
  const auto atTier = std::count_if(book->items.begin(), book->items.end(),
                                    [tier](const auto& entry) { return entry.second.tier == tier; });
  return atTier >= collection->TotalUniqueItems();
}

bool CollectibleProgress::ContainsCollectiblesCompleteResult(const std::string& collectionId, int32_t tier,
                                                             const std::vector<CompleteResult>& results) {
  return std::any_of(results.begin(), results.end(),
                     [&](const CompleteResult& r) { return r.id == collectionId && r.tier == tier; });
}

// --- backend requests

void CollectibleProgress::CollectItem(const Models::GrantCollectibleRewardRequest& request, GrantCallback callback) {
  // Copied out because the request is a reference that the reply handler must not depend on.
  const std::string rewardType = request.GetRewardType();
  // The weak pointer lets the reply arrive after this object is gone: the books are then left
  // alone, but the callback still runs. It works only for an object owned by a shared_ptr, as
  // Create returns; for one that is not, no reply would be applied.
  AccountService::Instance().GrantCollectibleReward(
      request, [weak = weak_from_this(), rewardType, callback = std::move(callback)](const auto& response) {
        const Models::GrantCollectibleRewardResult* result = response.IsSuccess() && response.Result ? &*response.Result : nullptr;
        if (result && result->Collectibles) {
          // Applied before the callback, so the caller already sees the new books there.
          if (const auto self = weak.lock()) self->ProcessCollectiblesResult(rewardType, *result->Collectibles);
        }
        if (callback) callback(result);
      });
}

void CollectibleProgress::ClaimCollectiblesCompleteReward(const std::string& collectionId, int32_t tier,
                                                          const std::string& avatarId, ClaimCallback callback,
                                                          std::function<void()> onFailure) {
  Models::ClaimCollectiblesCompleteRewardRequest request;
  request.collectionId = collectionId;
  request.tier = tier;
  request.avatarId = avatarId;
  AccountService::Instance().ClaimCollectiblesCompleteReward(
      request, [weak = weak_from_this(), collectionId, tier, callback = std::move(callback),
                onFailure = std::move(onFailure)](const auto& response) {
        if (!response.IsSuccess()) {
          if (onFailure) onFailure();
          return;
        }
        // A success without a body becomes an empty result: the tier is still recorded as claimed
        // and the callback still has something to read.
        const Models::ClaimCollectibleCompleteResult result = response.Result.value_or(Models::ClaimCollectibleCompleteResult{});
        if (const auto self = weak.lock()) self->collectedRewards.Add(collectionId, tier);
        LogEvent("Collectible_ClaimReward",
                 {{"level_id", LevelId()}, {"collection_tier", std::to_string(tier)}, {"collection_id", collectionId}});
        if (const auto& complete = result.CollectibleCompleteResult) {
          TakeBadges(complete->Badges);
          if (complete->UserData) {
            const auto& values = complete->UserData->Value;
            if (const auto it = values.find(PlayerData::DataKey_AvatarsUnlocked); it != values.end()) {
              // Parsed aside first, so the player's list is replaced as a whole and only when a
              // list was read.
              std::optional<std::vector<std::string>> avatars;
              if (!System::TryFromJsonText(it->second, avatars)) Engine::Debug::LogWarning("Could not read AvatarsUnlocked");
              if (PlayerData* player = SessionPlayer(); player && avatars) player->AvatarsUnlocked = std::move(*avatars);
            }
          }
        }
        GameData* hub = GameData::Instance();
        if (!hub) {
          if (callback) callback(result);
          return;
        }
        // The callback waits for the inventory reply, so what it shows can include the claimed
        // items. Without a hub there is nothing to refresh and it runs at once.
        hub->RequestGetUserInventory(
            [callback, result](const PlayFab::ClientModels::GetUserInventoryResult&) {
              if (callback) callback(result);
            },
            true);
      });
}

// Works in a fixed order: badges, the state of each book before the reply, the new books, then the
// events. The item events need the new books for their percentages and the earlier state to tell a
// fresh completion from an old one.
void CollectibleProgress::ProcessCollectiblesResult(const std::optional<std::string>& rewardType, const Result& result) {
  TakeBadges(result.Badges);
  const auto tuning = StoreTable();
  const auto collectionOf = [&tuning](const std::string& id) { return tuning ? tuning->GetCollectibleData(id) : nullptr; };

  // Which tiers each book had complete before this reply.
  std::map<std::string, int32_t> completeBefore;
  if (result.UserData) {
    for (const auto& [collectionId, text] : result.UserData->Value) {
      try {
        const BookProgress* book = GetBookProgress(collectionId);
        if (const Collection* collection = collectionOf(collectionId); book && collection) {
          // The higher tier is asked first, as a single number holds the highest tier complete; a
          // note of 1 also covers tier 0.
          if (book->GetTierComplete(*collection, 1)) {
            completeBefore[collectionId] = 1;
          } else if (book->GetTierComplete(*collection, 0)) {
            completeBefore[collectionId] = 0;
          }
        }
        // The text is parsed before the entry is looked up or made, so a book that fails keeps its
        // old content and publishes no update.
        Progress[collectionId] = System::FromJsonText<BookProgress>(text);
        Rx::MessageBroker::Default().Publish(CollectibleCollectionUpdatedEvent{collectionId});
      } catch (const std::exception&) {
        // A book that does not read is skipped; the others still apply.
      }
    }
  }

  std::vector<std::pair<std::string, int32_t>> completedNow;
  // Several stickers of one book in the same reply all see the finished book; this check lets only
  // the first of them list the completion.
  const auto listed = [&completedNow](const std::string& id, int32_t tier) {
    return std::find(completedNow.begin(), completedNow.end(), std::pair(id, tier)) != completedNow.end();
  };
  // Sent after the loop above, so subscribers that look up a book find the new one.
  if (!result.Items.empty()) Rx::MessageBroker::Default().Publish(CollectiblesRewardedEvent{result.Items});
  for (const ItemResult& item : result.Items) {
    float regular = 0.0f;
    float premium = 0.0f;
    const BookProgress* book = GetBookProgress(item.collectionId);
    if (const Collection* collection = collectionOf(item.collectionId); book && collection) {
      regular = book->GetPercentCompleteTier(*collection, 0);
      premium = book->GetPercentCompleteTier(*collection, 1);
    }
    const auto noted = completeBefore.find(item.collectionId);
    // -1 means no tier was noted as complete, which sets it apart from a finished tier 0.
    const int32_t before = noted == completeBefore.end() ? -1 : noted->second;
    // A book noted at 0 can only add tier 1, and one noted at 1 adds nothing. A book with no note
    // can list both tiers from one reply.
    if (regular >= 1.0f && before < 0 && !listed(item.collectionId, 0)) completedNow.emplace_back(item.collectionId, 0);
    if (premium >= 1.0f && before < 1 && !listed(item.collectionId, 1)) completedNow.emplace_back(item.collectionId, 1);

    // The shares become whole percentages by cutting off the fraction, so two stickers of three
    // are logged as 66. They describe the book after the whole reply, not after this one sticker.
    std::map<std::string, std::string> properties{{"level_id", LevelId()},
                                                  {"item_id", item.id},
                                                  {"item_tier", std::to_string(item.tier)},
                                                  {"collection_id", item.collectionId},
                                                  {"percent_regular_complete", std::to_string(static_cast<int32_t>(regular * 100))},
                                                  {"percent_premium_complete", std::to_string(static_cast<int32_t>(premium * 100))}};
    // The property is left out altogether when the reply came without a reward type.
    if (rewardType) properties["reward_type"] = *rewardType;
    LogEvent("Collectible_Collect", std::move(properties));
  }
  // Logged after the collecting events of the whole reply, one for each book and tier listed.
  for (const auto& [collectionId, tier] : completedNow) {
    LogEvent("Collectible_BookComplete",
             {{"level_id", LevelId()}, {"collection_tier", std::to_string(tier)}, {"collection_id", collectionId}});
  }
}
