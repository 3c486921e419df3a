#pragma once
// The reward tables of the live events: per table the rows that pay by step, read from title
// data. The seasonal, treasure-hunt and end-game-loop tables look rows up by step and index; the
// trophy-room table groups its rows by name for the climb events.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"
#include "tuning/sheets/TQVEventType.h"
#include "tuning/tables/RewardList.h"

namespace Harrowind::TQV {

// The row of the seasonal and treasure-hunt tables: the step row and its sticker-tier weights.
struct WeightedRewardData : EventRewardStepItem {
  std::optional<std::vector<int32_t>> weights;
  bool IsStickerReward() const { return weights && !weights->empty(); }
  static constexpr auto Schema = System::Record<WeightedRewardData>(
      System::Field("RewardId", &WeightedRewardData::RewardId), System::Field("Collectible", &WeightedRewardData::Collectible),
      System::Field("AvatarId", &WeightedRewardData::AvatarId), System::Field("idx", &WeightedRewardData::idx),
      System::Field("step", &WeightedRewardData::step), System::Field("weights", &WeightedRewardData::weights));
};

struct TrophyRoomRewardData : EventRewardStepItem {
  std::optional<std::string> group;
  std::optional<std::vector<int32_t>> weights;
  std::optional<std::string> title;    // a text or text id the reward panel shows when set
  std::optional<std::string> message;
  bool IsStickerReward() const { return weights && !weights->empty(); }
  static constexpr auto Schema = System::Record<TrophyRoomRewardData>(
      System::Field("RewardId", &TrophyRoomRewardData::RewardId), System::Field("Collectible", &TrophyRoomRewardData::Collectible),
      System::Field("AvatarId", &TrophyRoomRewardData::AvatarId), System::Field("idx", &TrophyRoomRewardData::idx),
      System::Field("step", &TrophyRoomRewardData::step), System::Field("group", &TrophyRoomRewardData::group),
      System::Field("weights", &TrophyRoomRewardData::weights), System::Field("title", &TrophyRoomRewardData::title),
      System::Field("message", &TrophyRoomRewardData::message));
};

class SeasonalReward : public EventRewardsListWrapped<WeightedRewardData> {
 public:
  using Data = WeightedRewardData;
  // Replaces the rows with the parsed array; bad JSON raises FormatException.
  void Deserialize(std::string_view jsonPayload);
};

class HalloweenReward : public SeasonalReward {
 public:
  static std::shared_ptr<HalloweenReward> Create(std::string_view jsonPayload);
};
class ChristmasReward : public SeasonalReward {
 public:
  static std::shared_ptr<ChristmasReward> Create(std::string_view jsonPayload);
};
class DecorationReward : public SeasonalReward {
 public:
  static std::shared_ptr<DecorationReward> Create(std::string_view jsonPayload);
};

class TreasureHuntReward : public EventRewardsListWrapped<WeightedRewardData> {
 public:
  using Data = WeightedRewardData;
  static std::shared_ptr<TreasureHuntReward> Create(std::string_view jsonPayload);
};

class EndGameLoopReward : public EventRewardsListWrapped<EventRewardStepItem> {
 public:
  using Data = EventRewardStepItem;
  static std::shared_ptr<EndGameLoopReward> Create(std::string_view jsonPayload);
};

class TrophyRoomReward : public EventRewardsList<TrophyRoomRewardData> {
 public:
  using Data = TrophyRoomRewardData;
  // Group name to the group's rows, in table order.
  std::map<std::string, std::vector<Data>> dicitems;

  // A row without a group name raises FormatException, as does bad JSON.
  static std::shared_ptr<TrophyRoomReward> Create(std::string_view jsonPayload);
  // The group's first row paying at that step; nothing for a missing or empty group.
  const Data* GetReward(const std::string& group, int32_t step) const;
  // The group is the event sheet's for the type; nothing without its row or group.
  const Data* GetReward(EventSystem::TQVEventType eventType, int32_t step) const;
  const Data* GetRandomInGroup(const std::string& group) const;
};

}  // namespace Harrowind::TQV
