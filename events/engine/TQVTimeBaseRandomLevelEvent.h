#pragma once
// The base of the events that play a list of main levels per period (seasonal, travel, trophy-room
// and tower events): the list of the current period, drawn once per unique id and held in memory.
#include <cstdint>
#include <memory>
#include <vector>

#include "events/engine/RamdomLevelList.h"
#include "events/engine/TQVTimeBaseEvent.h"

namespace Harrowind::TQV::EventSystem {

class TQVTimeBaseRandomLevelEvent : public TQVTimeBaseEvent {
 public:
  std::shared_ptr<RamdomLevelList> levelList;
  RamdomLevelList::Entry CurrLevelData;

  // The period's list from the data sets; the held one while its seed is the unique id.
  std::shared_ptr<RamdomLevelList> GenerateLevelList(TQVEventType listType);
  // The type's special levels (random main levels when it has none) for the period.
  std::shared_ptr<RamdomLevelList> GenerateSpecialLevelList(TQVEventType listType);
  // Count distinct random indices below the cap, in the order drawn; at most cap of them.
  static std::vector<int32_t> GenerateRandomLevelsFromEpisode(int32_t count, int32_t cap);
};

}  // namespace Harrowind::TQV::EventSystem
