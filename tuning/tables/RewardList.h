#pragma once
// An ordered list of event rewards, as the event and quest reward tables hold them: per position
// the catalogue item given, an optional collectible override (its tier weights) and an avatar.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Exceptions.h"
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

// A row of a step table: its reward index (its position in a well-formed table) and the step at
// which it pays.
struct EventRewardStepItem : EventRewardItem {
  int32_t idx = 0;
  int32_t step = 0;
  static constexpr auto Schema = System::Record<EventRewardStepItem>(
      System::Field("RewardId", &EventRewardStepItem::RewardId), System::Field("Collectible", &EventRewardStepItem::Collectible),
      System::Field("AvatarId", &EventRewardStepItem::AvatarId), System::Field("idx", &EventRewardStepItem::idx),
      System::Field("step", &EventRewardStepItem::step));
};

// The rows of an event's reward table, in the order of its JSON array.
template <typename T>
class EventRewardsList {
 public:
  std::vector<T> Items;

  // The row at that position; an index outside the table raises ArgumentOutOfRangeException.
  const T& GetRewardItem(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= Items.size())
      throw System::ArgumentOutOfRangeException("reward index " + std::to_string(index) + " outside the table of " +
                                                 std::to_string(Items.size()));
    return Items[static_cast<size_t>(index)];
  }
};

// A step table's look-ups. Every look-up by value takes the first matching row in table order.
template <typename T>
class EventRewardsListWrapped : public EventRewardsList<T> {
 public:
  int32_t MaxStep() const { return static_cast<int32_t>(this->Items.size()); }
  bool IsValid() const { return !this->Items.empty(); }
  std::vector<const EventRewardStepItem*> All() const {
    std::vector<const EventRewardStepItem*> rows;
    rows.reserve(this->Items.size());
    for (const T& row : this->Items) rows.push_back(&row);
    return rows;
  }
  // The first row holding the largest idx; nothing on an empty table.
  const T* GetFinalReward() const {
    const T* best = nullptr;
    for (const T& row : this->Items)
      if (best == nullptr || row.idx > best->idx) best = &row;
    return best;
  }
  const T* GetReward(int32_t idx) const {
    return First([idx](const T& row) { return row.idx == idx; });
  }
  const T* GetByStep(int32_t step) const {
    return First([step](const T& row) { return row.step == step; });
  }
  // The position of the first row whose step is above the value; the row count when none is.
  int32_t FindIndex(int32_t value) const {
    const auto it = std::find_if(this->Items.begin(), this->Items.end(), [value](const T& row) { return row.step > value; });
    return static_cast<int32_t>(it - this->Items.begin());
  }
  const T* GetByIdx(int32_t position) const {
    if (position < 0 || position >= MaxStep()) return nullptr;
    return &this->Items[static_cast<size_t>(position)];
  }
  // The first row still ahead of the count; nothing once every step is reached.
  const T* GetByCount(int32_t count) const { return GetByIdx(FindIndex(count)); }

 private:
  template <typename Pred>
  const T* First(Pred pred) const {
    const auto it = std::find_if(this->Items.begin(), this->Items.end(), pred);
    return it == this->Items.end() ? nullptr : &*it;
  }
};

}  // namespace Harrowind::TQV
