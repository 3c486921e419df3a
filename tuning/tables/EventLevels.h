#pragma once
// The levels of the live events (title-data key "EventLevels"), grouped by event group id and
// found by the step they serve.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"
#include "tuning/sheets/TQVEventType.h"
#include "tuning/tables/CustomLevel.h"

namespace Harrowind::TQV {

class EventLevels : public CustomLevel {
 public:
  class Data : public CustomLevel::_Data {
   public:
    EventSystem::TQVEventType eventType = EventSystem::TQVEventType::None;
    void SetEventType(EventSystem::TQVEventType type) { eventType = type; }
  };

  std::vector<Info> items;
  std::map<std::string, std::vector<Info>> levelGroup;

  static constexpr auto Schema = System::Record<EventLevels>(System::Field("items", &EventLevels::items),
                                                             System::Field("levelGroup", &EventLevels::levelGroup));

  // Reads {"items": [entries]} (a "levelGroup" it carries is kept) and adds the list of each group
  // id it lacks, in item order. Bad JSON, or an entry without groupId, raises FormatException.
  static std::shared_ptr<EventLevels> Create(std::string_view jsonPayload);
  bool hasEventLevel(int32_t level) const;
  // The first entry of the group with that Id; nothing for no group id or an unknown group.
  const Info* FindEventLevel(const std::optional<std::string>& groupId, int32_t step) const;
};

}  // namespace Harrowind::TQV
