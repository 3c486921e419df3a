/*
 * Keeps one entry per friend in three separate lists and decides from them whether a gift may go
 * or an item may be received. Life and item gifts share one rule, based on the local day, while
 * received items compare episode numbers. A granted request updates the lists at once, and Save
 * and Load carry them to and from JSON.
 */
#include "session/player/SocialData.h"

#include "platform/system/DateTime.h"
#include "session/player/SaveJsonReads.h"

namespace {

using Json = nlohmann::ordered_json;

// Each inner pair starts with a string, so the JSON library builds an object from the braces, not
// an array.
Json ToJson(const std::vector<SocialData::FriendGiftTimestamp>& list) {
  Json array = Json::array();
  for (const auto& entry : list) array.push_back({{"i", entry.friendId}, {"t", entry.timestamp}});
  return array;
}

// Appends to the list, so Load has to clear it first. A missing or non-array member adds nothing.
void Read(const Json& node, const char* name, std::vector<SocialData::FriendGiftTimestamp>& list) {
  const Json* array = SaveJsonReads::Array(node, name);
  if (!array) return;
  for (const Json& element : *array) {
    SocialData::FriendGiftTimestamp entry;
    if (element.is_object()) {
      if (const auto it = element.find("i"); it != element.end()) entry.friendId = SaveJsonReads::Text(*it);
      if (const auto it = element.find("t"); it != element.end()) entry.timestamp = SaveJsonReads::Whole(*it);
    }
    // An element that is no object still becomes an entry, with an empty id and 0, so the list
    // keeps its length.
    list.push_back(std::move(entry));
  }
}

// One gift a friend a local day: a stamp taken in UTC is compared on the local calendar too, so
// that west of UTC a gift late in the evening does not block the whole next day.
bool Gift(std::vector<SocialData::FriendGiftTimestamp>& list, const std::optional<std::string>& friendUserId) {
  if (!friendUserId) return false;
  // The clock is read once, so the stored stamp and the day compared below belong to the same
  // instant even at midnight.
  const System::DateTime now = System::DateTime::UtcNow();
  const auto nowSeconds = static_cast<int32_t>((now - System::DateTime::UnixEpoch).TotalSeconds());
  for (auto& entry : list) {
    if (entry.friendId != *friendUserId) continue;
    const System::DateTime sentDay = System::DateTime::FromUnixSeconds(entry.timestamp).ToLocalTime().Date();
    // A stamp from a later day, as after the device's clock was set back, blocks as well until the
    // calendar has passed it.
    if (sentDay >= now.ToLocalTime().Date()) return false;
    entry.timestamp = nowSeconds;
    return true;
  }
  list.push_back({*friendUserId, nowSeconds});
  return true;
}

}  // namespace

bool SocialData::GiftLifeToFriend(const std::optional<std::string>& friendUserId) { return Gift(lifeTimestamps, friendUserId); }

bool SocialData::GiftItemToFriend(const std::optional<std::string>& friendUserId) { return Gift(itemTimestamps, friendUserId); }

bool SocialData::ReceiveItemFromFriend(const std::optional<std::string>& friendUserId, int32_t episode) {
  if (!friendUserId) return false;
  // The field named timestamp holds an episode here and only rises: with 5 stored, 3 and 5 are
  // refused and 6 replaces it.
  for (auto& entry : receiveItemEpisodes) {
    if (entry.friendId != *friendUserId) continue;
    if (entry.timestamp >= episode) return false;
    entry.timestamp = episode;
    return true;
  }
  receiveItemEpisodes.push_back({*friendUserId, episode});
  return true;
}

// Gives the answer ReceiveItemFromFriend would give, without recording anything; the two
// comparisons must stay in step.
bool SocialData::CanReceiveItemFromFriend(const std::optional<std::string>& friendUserId, int32_t episode) const {
  if (!friendUserId) return false;
  for (const auto& entry : receiveItemEpisodes) {
    if (entry.friendId == *friendUserId) return entry.timestamp < episode;
  }
  return true;
}

nlohmann::ordered_json SocialData::Save() const {
  return {{"ik", lastSocialInteractionKey},
          {"lt", ToJson(lifeTimestamps)},
          {"it", ToJson(itemTimestamps)},
          {"ie", ToJson(receiveItemEpisodes)}};
}

void SocialData::Load(const nlohmann::ordered_json* node) {
  // Only a null pointer keeps the old state. A node that is no object still clears everything.
  if (!node) return;
  lifeTimestamps.clear();
  itemTimestamps.clear();
  receiveItemEpisodes.clear();
  lastSocialInteractionKey.clear();
  if (node->is_object()) {
    if (const auto it = node->find("ik"); it != node->end()) lastSocialInteractionKey = SaveJsonReads::Text(*it);
  }
  Read(*node, "lt", lifeTimestamps);
  Read(*node, "it", itemTimestamps);
  Read(*node, "ie", receiveItemEpisodes);
}
