#pragma once
// The tables of two live events: the steps of the collect-objective event, each a number of one
// kind of board piece to collect and its reward (key "CollectObjectivesRewardList"); the pool of
// daily-quest goals ("DailyQuests"); and per day of the daily-quest event its three goals and its
// reward ("DailyQuestSchedule"). Step and goal records read their sticker weights from inside
// their "Collectible" member (JsonRewardConverter).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "platform/system/Record.h"
#include "tuning/tables/JsonRewardConverter.h"
#include "tuning/tables/RewardList.h"

namespace Harrowind::TQV {

class CollectObjectivesReward {
 public:
  struct Data : EventRewardItem {
    std::string ObjectiveItem;
    std::string GoalName;
    std::string TypeName;
    int32_t Goal = 0;
    std::optional<std::vector<int32_t>> weights;
    EUIObjectiveTypes TargetItem = EUIObjectiveTypes::None;  // ObjectiveItem, parsed when the table is made

    bool IsStickerReward() const { return weights && !weights->empty(); }
    std::string ObjectiveHead() const { return GoalName + " " + std::to_string(Goal) + " " + TypeName; }
    std::string TextGoalName() const { return GoalName + "s"; }
    std::string ObjectiveGoals() const { return std::to_string(Goal) + " " + TextGoalName(); }

    static constexpr auto Schema = System::Record<Data>(
        System::Field("RewardId", &Data::RewardId), System::Field("Collectible", &Data::Collectible, System::FieldOptions::OmitWhenEmpty),
        System::Field("AvatarId", &Data::AvatarId, System::FieldOptions::OmitWhenEmpty),
        System::Field("ObjectiveItem", &Data::ObjectiveItem), System::Field("GoalName", &Data::GoalName),
        System::Field("TypeName", &Data::TypeName), System::Field("Goal", &Data::Goal), System::Field("weights", &Data::weights));
  };

  std::vector<Data> Items;

  // Reads the array of steps; a step whose ObjectiveItem names no objective kind is logged and left out.
  static std::shared_ptr<CollectObjectivesReward> Create(std::string_view jsonPayload);
  int32_t MaxStep() const { return static_cast<int32_t>(Items.size()); }
  bool IsValid() const { return !Items.empty(); }
  // The position of that very record, -1 when it is not one of the table's.
  int32_t GetIndex(const Data* data) const;
  // The step reached with count pieces collected from step idx on; rest is what counts towards it.
  int32_t GetCountNext(int32_t idx, int32_t count, int32_t& rest) const;
  // The step as a plain reward, its own weights as the sticker's.
  EventRewardItem GetRewardItem(int32_t index) const;
};

class DailyQuestObjectives {
 public:
  static inline const std::string GOALTYPE_COLLECT = "Collect Pieces";
  static inline const std::string GOALTYPE_CREATE = "Create Powerups";

  struct Data {
    std::string GoalID;
    std::string GoalType;
    std::string Difficulty;
    std::string GoalVariable;  // an objective kind's name, or "Special"
    int32_t AmountLow = 0;
    int32_t AmountHigh = 0;
    int32_t CostToSkip = 0;
    std::string TextShort;
    std::string TextLong;
    EUIObjectiveTypes TargetItem = EUIObjectiveTypes::None;
    // For "Special" goals: the special kinds no named goal of the table takes, one list shared by all.
    std::shared_ptr<std::vector<EUIObjectiveTypes>> specialTargets;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("GoalID", &Data::GoalID), System::Field("GoalType", &Data::GoalType),
        System::Field("Difficulty", &Data::Difficulty), System::Field("GoalVariable", &Data::GoalVariable),
        System::Field("AmountLow", &Data::AmountLow), System::Field("AmountHigh", &Data::AmountHigh),
        System::Field("CostToSkip", &Data::CostToSkip), System::Field("TextShort", &Data::TextShort),
        System::Field("TextLong", &Data::TextLong));
  };

  std::vector<Data> items;

  // The special kinds are those of the objectives sheet.
  static std::shared_ptr<DailyQuestObjectives> Create(std::string_view jsonPayload);
  static std::shared_ptr<DailyQuestObjectives> Create(std::string_view jsonPayload, std::vector<EUIObjectiveTypes> specialKinds);
  int32_t MaxStep() const { return static_cast<int32_t>(items.size()); }
  bool IsValid() const { return !items.empty(); }
};

class DailyQuestSchedule {
 public:
  struct Data : EventRewardItem {
    int32_t Day = 0;
    std::string goal1;
    std::string goal2;
    std::string goal3;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("RewardId", &Data::RewardId), System::Field("Collectible", &Data::Collectible, System::FieldOptions::OmitWhenEmpty),
        System::Field("AvatarId", &Data::AvatarId, System::FieldOptions::OmitWhenEmpty), System::Field("Day", &Data::Day),
        System::Field("goal1", &Data::goal1), System::Field("goal2", &Data::goal2), System::Field("goal3", &Data::goal3));
  };

  std::vector<Data> Items;

  static std::shared_ptr<DailyQuestSchedule> Create(std::string_view jsonPayload);
  EventRewardItem GetRewardItem(int32_t index) const;
};

}  // namespace Harrowind::TQV

template <>
struct System::JsonConverter<Harrowind::TQV::CollectObjectivesReward::Data>
    : Harrowind::TQV::JsonRewardConverter<Harrowind::TQV::CollectObjectivesReward::Data> {};
template <>
struct System::JsonConverter<Harrowind::TQV::DailyQuestObjectives::Data>
    : Harrowind::TQV::JsonRewardConverter<Harrowind::TQV::DailyQuestObjectives::Data> {};
