#pragma once
// The main levels one period of an event plays, one per step: drawn from the random-level data
// sets with the event's unique id as seed (so the same on every device and after a restart), or
// taken in a given order. Entries are event levels of the list's type, so level play sees them as
// that event's levels once one is the current level.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Version.h"
#include "tuning/sheets/TQVEventType.h"
#include "tuning/tables/EventLevels.h"

namespace Harrowind::TQV {
class LevelList;
class RandomLevelDataSets;
}  // namespace Harrowind::TQV

namespace Harrowind::TQV::EventSystem {

class RamdomLevelList {
 public:
  class Data : public EventLevels::Data {};
  using Entry = std::shared_ptr<Data>;

  std::vector<Entry> items;
  std::map<std::string, Entry> dicItems;  // the first entry of each name
  int32_t Seed = 0;

  // Drawn from the store's data sets and level list; empty without them.
  static std::shared_ptr<RamdomLevelList> Generate(TQVEventType listType, int32_t seed, int32_t count,
                                                   const std::optional<System::Version>& version);
  static std::shared_ptr<RamdomLevelList> Generate(TQVEventType listType, int32_t seed, int32_t count,
                                                   const std::optional<System::Version>& version,
                                                   const RandomLevelDataSets& sets, const LevelList& levels);
  // The indices in the given order (no stand-in for -1); the version is not used.
  static std::shared_ptr<RamdomLevelList> GenerateFromFixedList(TQVEventType listType, int32_t seed, int32_t count,
                                                                const std::vector<int32_t>& indices,
                                                                const std::optional<System::Version>& version);
  static std::shared_ptr<RamdomLevelList> GenerateFromFixedList(TQVEventType listType, int32_t seed, int32_t count,
                                                                const std::vector<int32_t>& indices, const LevelList& levels);

  int32_t MaxStep() const { return static_cast<int32_t>(items.size()); }
  // Null for a negative step or one at or past MaxStep.
  Entry GetLevel(int32_t step) const;
  bool hasLevel(const std::string& levelName) const { return dicItems.contains(levelName); }
  void ConvertLevelDataType(TQVEventType type);

 private:
  // Copies the levels at the indices; a position whose index the main list lacks is skipped.
  void Fill(TQVEventType listType, int32_t count, const std::vector<int32_t>& indices, bool firstForMissing,
            const LevelList& levels);
};

}  // namespace Harrowind::TQV::EventSystem
