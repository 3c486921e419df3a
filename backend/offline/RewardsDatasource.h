#pragma once
// Finds an event's reward table by its reward key and picks reward items by position. Stateless;
// the tables are read from the tuning store at the time of the call.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tuning/tables/RewardList.h"

namespace Harrowind::LocalFileService {

class RewardsDatasource {
 public:
  // The table the key names, or nothing (another key, or the table is not loaded). An empty key
  // raises ArgumentException.
  std::shared_ptr<const Harrowind::TQV::RewardList> GetRewardList(const std::string& rewardKey) const;
  // The items at the indices, in the indices' order; empty without a table. An index outside
  // the table raises ArgumentOutOfRangeException.
  std::vector<Harrowind::TQV::EventRewardItem> GetEventRewards(const std::string& rewardKey,
                                                               const std::vector<int32_t>& indices) const;
  std::optional<Harrowind::TQV::EventRewardItem> GetEventReward(const std::string& rewardKey, int32_t index) const;

  static std::vector<Harrowind::TQV::EventRewardItem> PickRewards(const Harrowind::TQV::RewardList& table,
                                                                  const std::vector<int32_t>& indices);
  // The tuning store's slot of the table a reward key names; empty for any other key.
  static std::string TableSlot(const std::string& rewardKey);
};

}  // namespace Harrowind::LocalFileService
