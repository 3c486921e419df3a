/*
 * Turns a sticker pick into stored account data. Each operation reads the records it needs from
 * the ledger, changes them in memory and writes whole JSON records back, so a write replaces a
 * record rather than merging into it. Books and badges live in the user data, the rewarded tiers
 * in the read-only data. Collecting only reports a completed tier; its reward is granted by the
 * separate reward call, which checks the rewarded tiers first.
 */
#include "backend/grants/CollectibleGrants.h"

#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/system/RecordJson.h"
#include "session/hub/NotificationBadgeData.h"

namespace Harrowind::Grants {

namespace {

const std::string kBadges = "Badges";
const std::string kCollectibleRewards = "CollectibleRewards";

using Rewards = CollectibleProgress::CollectedRewards;

using Records = std::map<std::string, PlayFab::ClientModels::UserDataRecord>;

// The stored values of the keys, as the service's reads give them.
Records Read(const GrantLedger& ledger, const std::vector<std::string>& keys, bool readOnly) {
  Records out;
  // A key the ledger lacks gets no entry, so a reader can tell a missing record from one stored as
  // empty text.
  for (const auto& key : keys)
    if (const auto value = readOnly ? ledger.ReadOnlyData(key) : ledger.UserData(key)) out[key].Value = *value;
  return out;
}

// The pointer leads into the given map, so the map must outlive it.
const std::string* StoredText(const Records& read, const std::string& key) {
  const auto it = read.find(key);
  return it == read.end() ? nullptr : &it->second.Value;
}

void Write(GrantLedger& ledger, const std::map<std::string, std::string>& data, bool readOnly) {
  for (const auto& [key, value] : data) {
    if (readOnly) ledger.SetReadOnlyData(key, value);
    else ledger.SetUserData(key, value);
  }
}

}  // namespace

std::map<std::string, std::string> CollectibleGrants::GetModifiedUserData(
    CollectibleProgress& progress, const Harrowind::TQV::Collectibles& tuning,
    const std::optional<CollectibleProgress::ItemResult>& item) {
  std::map<std::string, std::string> changed;
  if (!item) return changed;
  const auto book = progress.Progress.find(item->collectionId);
  const auto* collection = tuning.GetCollectibleData(item->collectionId);
  // Every refusal comes before the book is touched, so an empty answer means the progress is
  // unchanged too.
  if (book == progress.Progress.end() || !collection || collection->userkey.empty()) return changed;
  // Replaces the tier held so far, whatever it was; the search offers only higher ones.
  book->second.items[item->id] = CollectibleProgress::Item{item->tier};
  book->second.lastItem = item->id;
  changed[collection->userkey] = System::ToJsonText(book->second);
  return changed;
}

std::optional<CollectibleProgress::Result> CollectibleGrants::CollectItem(const CollectibleSearch::CollectiblesQuery& query,
                                                                             GrantLedger& ledger) const {
  if (!collectibleTuning) return std::nullopt;
  std::vector<std::string> keys = collectibleTuning->GetUserKeys();
  keys.push_back(kBadges);
  const auto userData = Read(ledger, keys, false);
  const auto readOnly = Read(ledger, {kCollectibleRewards}, true);
  const auto progress = CollectibleProgress::Create(collectibleTuning.get(), userData, readOnly);

  const auto picked = CollectibleSearch(*progress, *collectibleTuning).CollectItem(query);
  if (!picked) return std::nullopt;
  std::map<std::string, std::string> changed = GetModifiedUserData(*progress, *collectibleTuning, picked);
  // A pick whose book cannot be stored ends here, before anything reaches the ledger.
  if (changed.empty()) return std::nullopt;

  NotificationBadgeData badges;
  if (const std::string* stored = StoredText(userData, kBadges); stored && !stored->empty()) {
    // An unreadable badge record does not stop the grant: the sticker's badge then goes into a
    // fresh set.
    try {
      badges = NotificationBadgeData::Create(*stored);
    } catch (const std::exception&) {
      Engine::Debug::LogWarning("Could not read " + kBadges);
    }
  }
  // Done before the new badge is added, or the removal could take that one as well.
  badges.RemoveCollectibleNotificationsFromCollection(picked->collectionId);
  badges.AddBadge(NotificationBadgeData::TypeCollectibles, {{"collectionId", picked->collectionId}, {"itemId", picked->id}});

  std::optional<CollectibleProgress::Result> result;
  try {
    try {
      changed[kBadges] = System::ToJsonText(badges);
    } catch (const std::exception&) {
      // The write goes out without the badges; the result still carries them.
    }
    Write(ledger, changed, false);
    changed.erase(kBadges);

    // From here on a failure still returns a result; one thrown earlier, by the write for example,
    // returns none.
    result.emplace();
    result->Badges = System::ToJson(badges);
    result->Items.push_back(*picked);
    result->UserData.emplace();
    result->UserData->Value = std::move(changed);
    for (const auto& item : result->Items) {
      // Sees the new sticker because GetModifiedUserData has already put it in this progress
      // object. The tier tested is the one just granted.
      if (progress->IsCollectionTierComplete(*collectibleTuning, item.collectionId, item.tier))
        result->Complete.push_back({item.collectionId, item.tier});
    }
  } catch (const std::exception& e) {
    Engine::Debug::LogException(e);
    if (result) result->Items.clear();
  }
  return result;
}

void CollectibleGrants::RewardCollectionReward(const std::string& collectionId, int32_t tier,
                                                   GrantLedger& ledger) const {
  const auto* collection = collectibleTuning ? collectibleTuning->GetCollectibleData(collectionId) : nullptr;
  if (!collection) return;
  Rewards rewards;
  const auto readOnly = Read(ledger, {kCollectibleRewards}, true);
  if (const std::string* stored = StoredText(readOnly, kCollectibleRewards); stored && !stored->empty()) {
    // A record that does not read is left as it is rather than overwritten.
    if (!System::TryFromJsonText(*stored, rewards)) {
      Engine::Debug::LogWarning("Could not read " + kCollectibleRewards);
      return;
    }
  }
  if (rewards.CollectedReward(collectionId, tier)) return;
  // Changes only the local copy; the exits below leave the stored record as it was.
  rewards.Add(collectionId, tier);
  if (tier < 0 || static_cast<size_t>(tier) >= collection->tiers.size()) return;
  const auto& reward = collection->tiers[static_cast<size_t>(tier)].reward;
  if (!reward || reward->CatalogItemId.empty()) return;
  // Granted before it is recorded: if the grant throws, the tier stays unrecorded and can be
  // claimed again.
  ledger.GrantItems({reward->CatalogItemId});
  Write(ledger, {{kCollectibleRewards, System::ToJsonText(rewards)}}, true);
}

std::optional<CollectibleProgress::Result> CollectibleGrants::CompleteCollection(const std::string& collectionId,
                                                                                    int32_t tier,
                                                                                    GrantLedger& ledger) const {
  if (!collectibleTuning) return std::nullopt;
  const auto userData = Read(ledger, collectibleTuning->GetUserKeys(), false);
  const auto readOnly = Read(ledger, {kCollectibleRewards}, true);
  (void)CollectibleProgress::Create(collectibleTuning.get(), userData, readOnly);

  const auto* collection = collectibleTuning->GetCollectibleData(collectionId);
  if (!collection || tier < 0 || static_cast<size_t>(tier) >= collection->tiers.size() || collection->userkey.empty())
    return std::nullopt;
  // A new book, not the stored one: a sticker held at a higher tier drops to this one, and
  // lastItem keeps its default.
  CollectibleProgress::BookProgress book;
  for (const auto& item : collection->items) book.items[item.id] = CollectibleProgress::Item{tier};
  const std::string text = System::ToJsonText(book);
  Write(ledger, {{collection->userkey, text}}, false);

  CollectibleProgress::Result result;
  result.UserData.emplace();
  result.UserData->Value[collection->userkey] = text;

  Rewards rewards;
  if (const std::string* stored = StoredText(readOnly, kCollectibleRewards); stored && !stored->empty()) {
    if (!System::TryFromJsonText(*stored, rewards)) Engine::Debug::LogWarning("Could not read " + kCollectibleRewards);
  }
  // The collection's old entries go first, so the record ends up matching the new tier. For tier 2
  // it then lists tiers 0 and 1, leaving the reward of tier 2 itself still to be claimed; for tier
  // 0 it lists none.
  rewards.rewards.erase(collectionId);
  for (int32_t below = 0; below < tier; ++below) rewards.Add(collectionId, below);
  Write(ledger, {{kCollectibleRewards, System::ToJsonText(rewards)}}, true);
  return result;
}

}  // namespace Harrowind::Grants
