/*
 * Holds the tuning as plain records whose Schema ties each field to its JSON key, and offers
 * look-ups on them. Create fills one table, which callers then search by level, user type or event
 * step. The table only stores limits and strengths; comparing them with a player's record is left
 * to the caller, as is checking Enabled, which no look-up here does.
 */
#pragma once
// The tuning of the difficulty assistant (title-data key "DynamicDifficulty"), which eases a level
// for a player who keeps failing and hardens it for one who keeps winning: the switch, the
// thresholds, the level ranges where easing and hardening apply, and the strength of each level
// of assist and of hardening. Ranges are searched in list order, so an earlier entry wins.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV {

class DynamicDifficulty {
 public:
  // Non_Buyer is also the type of a Condition that has not been given another.
  DW_NESTED_ENUM(UserType, int32_t, Non_Buyer, Buyer_recent, Buyer_someday)
  DW_NESTED_ENUM(Method, int32_t, None, Pattern, Harder)

  struct Condition {
    // Both ends belong to the range, so Min 10 and Max 20 hold level 20. An entry left at 0 and 0
    // matches no level from 1 up.
    int32_t Min = 0;
    int32_t Max = 0;
    // An entry serves one user type, so a range meant for all three types needs three entries.
    UserType Type = UserType::Non_Buyer;
    // This and the four fields below play no part in the search: FindEasyCondition chooses by
    // range and type alone and hands them over with the entry.
    int32_t CurLevelFailsTotal = 0;
    int32_t CurLevelFailsWith = 0;
    int32_t Past3LevelsFails = 0;
    int32_t StruggleFails = 0;
    int32_t StruggleDays = 0;
    static constexpr auto Schema = System::Record<Condition>(
        System::Field("Min", &Condition::Min), System::Field("Max", &Condition::Max), System::Field("Type", &Condition::Type),
        System::Field("CurLevelFailsTotal", &Condition::CurLevelFailsTotal),
        System::Field("CurLevelFailsWith", &Condition::CurLevelFailsWith),
        System::Field("Past3LevelsFails", &Condition::Past3LevelsFails),
        System::Field("StruggleFails", &Condition::StruggleFails), System::Field("StruggleDays", &Condition::StruggleDays));
  };

  // Carries no user type, so an entry applies to every kind of player in its level range.
  struct HardCondition {
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t WinLevels = 0;
    int32_t LastPurchaseInterval = 0;
    static constexpr auto Schema = System::Record<HardCondition>(
        System::Field("Min", &HardCondition::Min), System::Field("Max", &HardCondition::Max),
        System::Field("WinLevels", &HardCondition::WinLevels),
        System::Field("LastPurchaseInterval", &HardCondition::LastPurchaseInterval));
  };

  struct EventCondition {
    // Min and Max are steps of the event here, not level numbers, again with both ends included.
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t CurLevelFailsTotal = 0;
    static constexpr auto Schema = System::Record<EventCondition>(
        System::Field("Min", &EventCondition::Min), System::Field("Max", &EventCondition::Max),
        System::Field("CurLevelFailsTotal", &EventCondition::CurLevelFailsTotal));
  };

  // The easing conditions of one trophy-room event.
  struct Event_TrophyRoomClimb {
    // The member bears the name of its element type, so the type is written with the outer class
    // in front; the bare name would change its meaning within this struct.
    std::vector<DynamicDifficulty::EventCondition> EventCondition;
    static constexpr auto Schema =
        System::Record<Event_TrophyRoomClimb>(System::Field("EventCondition", &Event_TrophyRoomClimb::EventCondition));
  };
  // Has the same form as the section above but is its own type, since a Schema is bound to the
  // struct whose members it points to.
  struct Event_TrophyRoomClimb2 {
    std::vector<DynamicDifficulty::EventCondition> EventCondition;
    static constexpr auto Schema =
        System::Record<Event_TrophyRoomClimb2>(System::Field("EventCondition", &Event_TrophyRoomClimb2::EventCondition));
  };
  struct Event_TrophyRoomReset {
    std::vector<DynamicDifficulty::EventCondition> EventCondition;
    static constexpr auto Schema =
        System::Record<Event_TrophyRoomReset>(System::Field("EventCondition", &Event_TrophyRoomReset::EventCondition));
  };

  // FindDA_Value goes by position in daValues and ignores the level field. The entries must
  // therefore stand in level order from 1 without gaps: if level 2 is left out, asking for 2
  // returns the entry marked 3.
  struct DA_Level {
    int32_t level = 0;
    float chargeMultiplier = 0;
    int32_t advantageFirstMoves = 0;
    int32_t additionaExtraMoves = 0;
    static constexpr auto Schema = System::Record<DA_Level>(
        System::Field("level", &DA_Level::level), System::Field("chargeMultiplier", &DA_Level::chargeMultiplier),
        System::Field("advantageFirstMoves", &DA_Level::advantageFirstMoves),
        System::Field("additionaExtraMoves", &DA_Level::additionaExtraMoves));
  };

  // Found by position in ddValues, so the same order from 1 is needed here.
  struct DD_Level {
    int32_t level = 0;
    float chargeMultiplier = 0;
    // Stays None unless an entry names another method.
    Method mode = Method::None;
    int32_t disadvantageFirstMoves = 0;
    static constexpr auto Schema = System::Record<DD_Level>(
        System::Field("level", &DD_Level::level), System::Field("chargeMultiplier", &DD_Level::chargeMultiplier),
        System::Field("mode", &DD_Level::mode), System::Field("disadvantageFirstMoves", &DD_Level::disadvantageFirstMoves));
  };

  // Off by default, so a table that replaces an unreadable text has the switch off.
  bool Enabled = false;
  // This value and the ones below are what a caller sees after a failed read, so a change here
  // alters that fallback.
  int32_t FailsCountThreshold = 10;
  int32_t BuyerThresold = 30;
  std::vector<int32_t> DA_Level_prog_fails = {0, 2, 2, 2};
  std::vector<int32_t> DD_Level_prog_passes = {0, 2, 2};
  std::vector<int32_t> EGL_Level_Ex_Moves = {0, -2, -3, -4, -5};
  // Optional, so an absent list can be told from an empty one; the look-ups return null for both.
  std::optional<std::vector<DynamicDifficulty::Condition>> Conditions;
  std::optional<std::vector<DynamicDifficulty::HardCondition>> HardConditions;
  // Each event section may be absent on its own, without affecting the other two.
  std::optional<Event_TrophyRoomClimb> TrophyRoomClimb;
  std::optional<Event_TrophyRoomClimb2> TrophyRoomClimb2;
  std::optional<Event_TrophyRoomReset> TrophyRoomReset;
  // Absent by default, so after a failed read each level asked of FindDA_Value gives null, and
  // callers must be ready for that. The same holds for ddValues.
  std::optional<std::vector<DA_Level>> daValues;
  std::optional<std::vector<DD_Level>> ddValues;

  static constexpr auto Schema = System::Record<DynamicDifficulty>(
      System::Field("Enabled", &DynamicDifficulty::Enabled),
      System::Field("FailsCountThreshold", &DynamicDifficulty::FailsCountThreshold),
      System::Field("BuyerThresold", &DynamicDifficulty::BuyerThresold),
      System::Field("DA_Level_prog_fails", &DynamicDifficulty::DA_Level_prog_fails),
      System::Field("DD_Level_prog_passes", &DynamicDifficulty::DD_Level_prog_passes),
      System::Field("EGL_Level_Ex_Moves", &DynamicDifficulty::EGL_Level_Ex_Moves),
      System::Field("Conditions", &DynamicDifficulty::Conditions),
      System::Field("HardConditions", &DynamicDifficulty::HardConditions),
      System::Field("TrophyRoomClimb", &DynamicDifficulty::TrophyRoomClimb),
      System::Field("TrophyRoomClimb2", &DynamicDifficulty::TrophyRoomClimb2),
      System::Field("TrophyRoomReset", &DynamicDifficulty::TrophyRoomReset),
      System::Field("daValues", &DynamicDifficulty::daValues), System::Field("ddValues", &DynamicDifficulty::ddValues));

  // Never fails: a text that does not read, or a JSON null, gives the defaults.
  static std::shared_ptr<DynamicDifficulty> Create(std::string_view jsonPayload);

  // Needs both range and type to match. With 1-50 for Non_Buyer before 1-100 for Buyer_recent,
  // level 30 and Buyer_recent give the second entry. The result points into this table and must
  // not outlive it.
  const Condition* FindEasyCondition(int32_t level, UserType type) const;
  // With the ranges 1-100 and then 50-80, level 60 gets the first, so a narrower range has to be
  // listed earlier.
  const HardCondition* FindHardCondition(int32_t level) const;
  // The conditions of the three trophy-room events; nothing for any other event or an absent section.
  const std::vector<EventCondition>* GetEventType(EventSystem::TQVEventType eventType) const;
  // Picks the event's list through GetEventType, then the first entry holding the step. Null does
  // not tell a missing section from a step outside all ranges.
  const EventCondition* FindEventCondition(EventSystem::TQVEventType eventType, int32_t step) const;
  // The strength of an assist (hardening) level, from 1; nothing outside the list.
  const DA_Level* FindDA_Value(int32_t level) const;
  const DD_Level* FindDD_Value(int32_t level) const;
};

}  // namespace Harrowind::TQV
