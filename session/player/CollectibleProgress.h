#pragma once
// The player's sticker books: per collection the stickers collected with their tiers and the last
// one added, and the completion rewards claimed. One user-data key per collection (the book's
// userkey: {"li", "i": {id: {"t"}}}) and the read-only "CollectibleRewards" ({"r": {id: {"t":
// [tiers]}}). Stickers come only from the backend: a grant or claim goes through the account
// service, and its reply replaces the books it names, publishes the change on the message broker
// and logs the collecting events.
//
// A book is complete at tier 0 when every sticker is there, and at tier 1 when the sum over its
// stickers of (tier + 1) reaches stickers x tiers.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/ClientModels.h"
#include "platform/system/Record.h"
#include "session/account/FunctionModels.h"
#include "tuning/tables/Collectibles.h"

class CollectibleProgress : public std::enable_shared_from_this<CollectibleProgress> {
 public:
  using Collection = Harrowind::TQV::Collectibles::Data;
  using ItemResult = TQV::PlayFabService::Api::Models::CollectibleItemResult;
  using CompleteResult = TQV::PlayFabService::Api::Models::CollectiblesCompleteResult;
  using Result = TQV::PlayFabService::Api::Models::CollectiblesResult;

  struct Item {
    int32_t tier = 0;
    static constexpr auto Schema = System::Record<Item>(System::Field("tier", &Item::tier, "t"));
  };
  struct BookProgress {
    std::string lastItem;
    std::map<std::string, Item> items;

    int32_t UniqueItemsCollected() const { return static_cast<int32_t>(items.size()); }
    int32_t TotalItemsCollectedAllTiers() const;
    // Tier 1: every tier of every sticker; tier 0: every sticker; false for other tiers.
    bool GetTierComplete(const Collection& collection, int32_t tier) const;
    // The share of the collection's stickers held at that tier or above; 0 without stickers.
    float GetPercentCompleteTier(const Collection& collection, int32_t tier) const;

    static constexpr auto Schema = System::Record<BookProgress>(System::Field("lastItem", &BookProgress::lastItem, "li"),
                                                                System::Field("items", &BookProgress::items, "i"));
  };
  struct CollectedRewards {
    struct Data {
      std::vector<int32_t> tiers;
      static constexpr auto Schema = System::Record<Data>(System::Field("tiers", &Data::tiers, "t"));
    };
    std::map<std::string, Data> rewards;

    bool CollectedReward(const std::string& collectionId, int32_t tier) const;
    // Lists the tier as claimed, once.
    void Add(const std::string& collectionId, int32_t tier);

    static constexpr auto Schema =
        System::Record<CollectedRewards>(System::Field("rewards", &CollectedRewards::rewards, "r"));
  };

  // Published on the message broker: one per book a reply replaced, and the stickers it granted.
  struct CollectibleCollectionUpdatedEvent {
    std::string collectionId;
  };
  struct CollectiblesRewardedEvent {
    std::vector<ItemResult> Items;
  };

  std::map<std::string, BookProgress> Progress;
  CollectedRewards collectedRewards;

  using UserDataMap = std::map<std::string, PlayFab::ClientModels::UserDataRecord>;
  // An empty book per collection of the table, replaced by the stored one where the user data
  // holds its key, and the claimed tiers of the read-only data. A book or reward record that does
  // not read is logged ("Could not read " and the key) and stays empty.
  static std::shared_ptr<CollectibleProgress> Create(const Harrowind::TQV::Collectibles* tuning, const UserDataMap& userData,
                                                     const UserDataMap& readOnly);

  const BookProgress* GetBookProgress(const std::string& collectionId) const;
  int32_t GetUniqueItemsCollected(const std::string& collectionId) const;
  // The book's share of the collection's stickers over all tiers, 0 to 1, by the store's table; 0
  // for a collection the table lacks.
  float GetBookProgressPercentage(const std::string& collectionId) const;
  bool HasCollectedAllItems(const Harrowind::TQV::Collectibles& tuning) const;
  // Whether as many stickers as the collection has stand at exactly that tier.
  bool IsCollectionTierComplete(const Harrowind::TQV::Collectibles& tuning, const std::string& collectionId,
                                int32_t tier) const;
  static bool ContainsCollectiblesCompleteResult(const std::string& collectionId, int32_t tier,
                                                 const std::vector<CompleteResult>& results);

  // Asks the backend for a sticker; a successful reply is applied with the request's reward type.
  // The callback gets the reply's result, none on failure.
  using GrantCallback = std::function<void(const TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult*)>;
  void CollectItem(const TQV::PlayFabService::Api::Models::GrantCollectibleRewardRequest& request, GrantCallback callback);
  // Claims a completed tier's reward; on success records it, takes the reply's badges and avatars,
  // then refreshes the inventory and calls the callback. A failed claim changes nothing and calls
  // onFailure instead, so that the caller can offer a way out.
  using ClaimCallback = std::function<void(const TQV::PlayFabService::Api::Models::ClaimCollectibleCompleteResult&)>;
  void ClaimCollectiblesCompleteReward(const std::string& collectionId, int32_t tier, const std::string& avatarId,
                                       ClaimCallback callback, std::function<void()> onFailure = nullptr);
  // Applies a reply: its badges, the books it names, and the collecting events.
  void ProcessCollectiblesResult(const std::optional<std::string>& rewardType, const Result& result);
};
