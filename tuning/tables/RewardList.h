#pragma once
// An ordered list of event rewards, as the event and quest reward tables hold them: per position
// the catalogue item given, an optional collectible override (its tier weights) and an avatar.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"
#include "platform/system/RecordJson.h"
#include "tuning/tables/CollectibleOverride.h"

namespace Harrowind::TQV {

struct EventRewardItem {
  std::optional<std::string> RewardId;  // catalogue item id
  std::optional<CollectibleOverride> Collectible;
  std::optional<std::string> AvatarId;
  static constexpr auto Schema = System::Record<EventRewardItem>(System::Field("RewardId", &EventRewardItem::RewardId),
                                                                 System::Field("Collectible", &EventRewardItem::Collectible),
                                                                 System::Field("AvatarId", &EventRewardItem::AvatarId));
};

class RewardList {
 public:
  std::vector<EventRewardItem> items;

  // The item at that position; an index outside the list raises ArgumentOutOfRangeException.
  const EventRewardItem& GetRewardItem(int32_t index) const;

  // Reads a JSON array of items. Bad JSON raises FormatException.
  static std::shared_ptr<RewardList> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
