#pragma once
// Which main levels the live events with their own level lists may play: per event type one
// level-type slot per step, per slot uid a range of one difficulty plus mandatory levels, the
// fixed special levels of some types and the extra moves per step. It draws a period's level
// indices from a seed, so the same seed gives the same list on every device, and a new period
// avoids the levels of the one before. Filled from "TrophyRoomLevelListSets",
// "TrophyRoomLevelTypeSets" and "SpecialLevels", which the store merges into one table.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matchthree/board/cells/LevelEnums.h"
#include "platform/system/Record.h"
#include "platform/system/Version.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV {

class LevelList;

// The level lists' own generator, so that drawing a list neither reseeds nor moves the board's
// draws: the same seed gives the same sequence everywhere.
class LevelListRandom {
 public:
  explicit LevelListRandom(int32_t seed);
  // A whole number in [min, max); min when max <= min.
  int32_t Range(int32_t min, int32_t max);

 private:
  uint64_t state_;
};

class RandomLevelDataSets {
 public:
  using TQVEventType = EventSystem::TQVEventType;

  struct LevelSet {
    int32_t steps = 0;
    TQVEventType eventType = TQVEventType::None;
    std::vector<std::string> levelTypes;  // a type-set uid per step
    std::optional<std::vector<int32_t>> exMoves;
    std::optional<std::vector<int32_t>> exMoves1;  // installed fewer than 31 days
    std::optional<std::vector<int32_t>> exMoves2;  // 31 to 90 days
    std::optional<std::vector<int32_t>> exMoves3;  // 91 days or more

    // The extra-moves table for the player's days since install (the hook below).
    const std::optional<std::vector<int32_t>>& GetExMoves() const;
    const std::optional<std::vector<int32_t>>& GetExMoves(int32_t daysSinceInstall) const;

    static constexpr auto Schema = System::Record<LevelSet>(
        System::Field("steps", &LevelSet::steps), System::Field("eventType", &LevelSet::eventType),
        System::Field("levelTypes", &LevelSet::levelTypes), System::Field("exMoves", &LevelSet::exMoves),
        System::Field("exMoves1", &LevelSet::exMoves1), System::Field("exMoves2", &LevelSet::exMoves2),
        System::Field("exMoves3", &LevelSet::exMoves3));
  };

  struct TypeSet {
    std::optional<std::string> ver;
    std::string uid;
    int32_t min = 0;  // first main-level number (from 1)
    int32_t max = 0;  // levels up to max - 1 are candidates
    ELevelDifficulty difficulty = ELevelDifficulty::Medium;
    std::vector<int32_t> mandatory;  // main-level numbers always added

    static constexpr auto Schema = System::Record<TypeSet>(
        System::Field("ver", &TypeSet::ver), System::Field("uid", &TypeSet::uid), System::Field("min", &TypeSet::min),
        System::Field("max", &TypeSet::max), System::Field("difficulty", &TypeSet::difficulty),
        System::Field("mandatory", &TypeSet::mandatory));
  };

  struct SpecialLevelSet {
    TQVEventType eventType = TQVEventType::None;
    int32_t steps = 0;
    std::vector<std::string> levels;  // main-level numbers as decimal texts

    static constexpr auto Schema = System::Record<SpecialLevelSet>(
        System::Field("eventType", &SpecialLevelSet::eventType), System::Field("steps", &SpecialLevelSet::steps),
        System::Field("levels", &SpecialLevelSet::levels));
  };

  using TypeSetGroup = std::map<std::string, TypeSet>;

  std::vector<TypeSet> typeSets;
  std::vector<LevelSet> levelSets;
  std::vector<SpecialLevelSet> specilLevels;
  std::map<TQVEventType, LevelSet> dicLevelSets;
  std::map<TQVEventType, SpecialLevelSet> SpecialLevelSets;
  // Version text to its sets by uid, visited in descending text order.
  std::map<std::string, TypeSetGroup, std::greater<>> mapRandomTypeSets;

  // Each replaces its list and updates its map, keeping entries the new text does not name. Text
  // that is not an array of the records raises FormatException.
  bool LoadListSets(std::string_view json);
  bool LoadTypeSets(std::string_view json);
  bool LoadSpecialLevels(std::string_view json);

  // The group of the version (the app's without one), else the smallest greater, else the
  // greatest; nothing when none is loaded.
  const TypeSetGroup* GetTypeSet(const std::optional<System::Version>& version) const;
  // Indices into the level list's episodes, one per slot that has a level; an entry can be -1.
  std::vector<int32_t> RandomLevels(TQVEventType eventType, int32_t seed, bool diffPrev,
                                    const std::optional<System::Version>& version, const LevelList& levels) const;
  // The same over the store's level list (nothing without one).
  std::vector<int32_t> RandomLevels(TQVEventType eventType, int32_t seed, bool diffPrev,
                                    const std::optional<System::Version>& version) const;
  // The type's special levels as indices; a text that is not a whole number raises FormatException.
  std::vector<int32_t> GetSpecialLevels(TQVEventType eventType) const;

  // Days since install, which the analytics part supplies once it runs; 0 until then.
  static std::function<int32_t()>& DaysSinceInstall();
};

}  // namespace Harrowind::TQV
