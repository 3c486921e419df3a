#pragma once
// Friends' gift bookkeeping through the older social server, held by the session hub and kept in
// the local save: per friend the last life and item gift (Unix seconds) and the highest episode
// for which an item was received, and the key of the last social interaction. Its JSON form is
// {"ik": key, "lt": [...], "it": [...], "ie": [...]}, each element {"i": friend id, "t": number}.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class SocialData {
 public:
  struct FriendGiftTimestamp {
    std::string friendId;
    int32_t timestamp = 0;  // Unix seconds in the gift lists, an episode index in the received list
  };

  std::vector<FriendGiftTimestamp> lifeTimestamps;
  std::vector<FriendGiftTimestamp> itemTimestamps;
  std::vector<FriendGiftTimestamp> receiveItemEpisodes;
  std::string lastSocialInteractionKey;

  const std::string& GetLastSocialInteractionKey() const { return lastSocialInteractionKey; }
  void SetLastSocialInteractionKey(const std::string& key) { lastSocialInteractionKey = key; }
  // True when the gift may go now, recording it; false when one already went to the friend today
  // (both days on the device's local calendar) and without a friend.
  bool GiftLifeToFriend(const std::optional<std::string>& friendUserId);
  bool GiftItemToFriend(const std::optional<std::string>& friendUserId);
  // Records that an item for the episode came from the friend; false without a friend or when one
  // for that episode or a later one was received already.
  bool ReceiveItemFromFriend(const std::optional<std::string>& friendUserId, int32_t episode);
  // False without a friend; true when nothing was received from the friend yet, else whether the
  // stored episode is below this one.
  bool CanReceiveItemFromFriend(const std::optional<std::string>& friendUserId, int32_t episode) const;

  nlohmann::ordered_json Save() const;
  // Nothing without a node; otherwise the lists are replaced by the node's.
  void Load(const nlohmann::ordered_json* node);
};
