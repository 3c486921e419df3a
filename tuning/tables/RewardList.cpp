/*
 * Reads a reward list from a JSON array and hands out its items by position, with a bounds check.
 */
#include "tuning/tables/RewardList.h"

#include "platform/system/Exceptions.h"

namespace Harrowind::TQV {

const EventRewardItem& RewardList::GetRewardItem(int32_t index) const {
  // The sign is tested before the cast, so size_t only ever gets a non-negative value.
  if (index < 0 || static_cast<size_t>(index) >= items.size())
    throw System::ArgumentOutOfRangeException("reward index " + std::to_string(index) + " outside the list of " +
                                               std::to_string(items.size()));
  return items[static_cast<size_t>(index)];
}

std::shared_ptr<RewardList> RewardList::Create(std::string_view jsonPayload) {
  auto table = std::make_shared<RewardList>();
  table->items = System::FromJsonText<std::vector<EventRewardItem>>(jsonPayload);
  return table;
}

}  // namespace Harrowind::TQV
