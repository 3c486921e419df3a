#pragma once
// Every level the game knows (title-data key "LevelList"), one record per level with the name of
// its level file, its type, difficulty and extra moves, grouped by level category. The group
// "Episodes" is the main sequence: record i is level number i + 1. After the listed levels the
// table appends generated levels up to the level cap, reusing the files of the automation pools.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matchthree/board/cells/LevelEnums.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

class TitleConstants;
class AutomationLevelSet;
class AutomationLevelList;

class LevelList {
 public:
  class Data {
   public:
    Data() = default;
    Data(const Data&) = default;
    Data& operator=(const Data&) = default;
    virtual ~Data() = default;  // bonus and event levels are records of derived types

    std::string lvName;
    std::optional<std::string> lvFileName;
    std::optional<std::string> lvType;
    std::optional<std::string> lvDiff;
    int32_t exMoves = 0;
    int32_t category = 0;
    // Not read from the JSON.
    int32_t ver = 0;
    int32_t size = 0;
    int32_t idx = 0;
    int32_t saved = 0;
    ELevelDifficulty LevelDifficulty = ELevelDifficulty::Medium;
    ::ELevelType LevelType = ::ELevelType::ScoreAttack;

    // A name of the enumeration (letter case matters) or a decimal number; anything else gives 0.
    void ParseEnums();
    void Initial(int32_t id);

    static constexpr auto Schema = System::Record<Data>(
        System::Field("lvName", &Data::lvName), System::Field("lvFileName", &Data::lvFileName),
        System::Field("lvType", &Data::lvType), System::Field("lvDiff", &Data::lvDiff),
        System::Field("exMoves", &Data::exMoves), System::Field("category", &Data::category, "cat"));
  };
  using Record = std::shared_ptr<Data>;

  // The level categories by their number, which are also the level folders' names.
  static constexpr std::array<std::string_view, 5> CategoryList = {"Episodes", "Bonus", "Patterns", "Events", "DevTest"};
  // Files above this episode index are found by lvFileName rather than by lvName.
  static constexpr int32_t FileNameIndexThreshold = 2449;

  std::vector<Record> allItems;
  std::vector<Record> episodes;
  std::map<std::string, Record> dicItems;
  std::map<std::string, std::vector<Record>> levelGroup;

  // Builds the table with the store's current title constants and automation tables.
  static std::shared_ptr<LevelList> Create(std::string_view jsonPayload);
  // The same with the tables given. Raises FormatException for JSON that is not an array of
  // records, a missing or repeated lvName, a category outside 0 to 4, no "Episodes" record, a
  // level name or file name that is not a plain file name, or automation tables that cannot give
  // the levels up to the cap.
  static std::shared_ptr<LevelList> Create(std::string_view jsonPayload, const TitleConstants* constants,
                                           const AutomationLevelSet* levelSet, const AutomationLevelList* levelList);

  // The store's level cap when it is at least 1, else the number of episodes.
  int32_t LevelCap() const;

  const Data* GetLevel(int32_t levelIndex) const;
  // The level info's selected level.
  template <typename LevelInfo>
  const Data* GetLevel(const LevelInfo& levelInfo) const {
    return GetLevel(static_cast<int32_t>(levelInfo.selectedLevelIndex));
  }
  template <typename LevelInfo>
  int32_t GetExtraMoves(const LevelInfo& levelInfo) const {
    const Data* level = GetLevel(levelInfo);
    return level ? level->exMoves : 0;
  }
  // The name at the index; the last episode's for -1 and for the count; nothing above the count.
  std::optional<std::string> GetSelectedLevelName(int32_t levelIndex) const;
  int32_t GetSelectedLevelIndex(std::string_view levelName) const;
  const Data* GetLevelDataByName(std::string_view levelName) const;
  const Data* Find(std::string_view levelName) const { return GetLevelDataByName(levelName); }
  bool hasLevel(std::string_view levelName) const;

  // Appends the generated levels from the level count + 1 up to the cap.
  void AddAutomationLevels(const TitleConstants* constants, const AutomationLevelSet* levelSet,
                           const AutomationLevelList* levelList);

  // "Level" + the number padded to four digits, for numbers of two to four digits; "Level"
  // alone for any other length (a name that names no file).
  static std::string GetLevelName(std::string_view levelNum);
  // The level file name of a level number; raises ArgumentException when GetLevelName gives no
  // file for it (a number of one digit or of more than four).
  static std::string LevelFileName(int32_t levelNumber);
};

}  // namespace Harrowind::TQV
