#pragma once
// The event sheet: per live-event kind its act stage, group, goal levels, maximum, small-win steps
// and a "|"-separated parameter text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Record.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV {

struct EventTable {
  // Shared rows: readers get the store's own objects.
  struct Data {
    EventSystem::TQVEventType uid = EventSystem::TQVEventType::None;
    std::string ActStage;
    std::string group;
    int32_t GoalLevels = 0;
    int32_t max = 0;
    std::vector<int32_t> SmallWin;
    std::string Param;

    // Param split at every "|", empty parts kept; nothing when the row has no Param text.
    std::optional<std::vector<std::string>> Params() const;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("uid", &Data::uid), System::Field("ActStage", &Data::ActStage),
        System::Field("group", &Data::group), System::Field("GoalLevels", &Data::GoalLevels),
        System::Field("max", &Data::max), System::Field("SmallWin", &Data::SmallWin),
        System::Field("Param", &Data::Param));
  };
};

}  // namespace Harrowind::TQV
