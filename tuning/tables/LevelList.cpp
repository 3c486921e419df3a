/*
 * Reads the level records, checks them, groups them by category and extends the main sequence with
 * generated levels. Create runs in fixed steps: parse all records, validate and index them, number
 * them inside their groups, copy the first group into episodes, then call AddAutomationLevels,
 * which counts on from that copy. The records are shared pointers, so allItems, dicItems,
 * levelGroup and episodes refer to the same objects for listed levels. Generated levels live in
 * episodes alone, so index lookups find them and the lookups by name through dicItems do not.
 */
#include "tuning/tables/LevelList.h"

#include <algorithm>

#include "matchthree/board/cells/BoardResources.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Number.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/tables/AutomationLevelList.h"
#include "tuning/tables/AutomationLevelSet.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV {

namespace {

// Exactly a member name, or a decimal number; anything else is the enumeration's 0.
template <typename E>
E ParseOrZero(const std::optional<std::string>& text) {
  E value{};
  if (!text || text->empty()) return E{};
  // Skips one leading minus sign and requires digits after it. The size test is needed because
  // all_of is true for an empty range, so a lone "-" would otherwise count as a number.
  const bool decimal = std::all_of(text->begin() + ((*text)[0] == '-' ? 1 : 0), text->end(),
                                   [](char c) { return c >= '0' && c <= '9'; }) &&
                       text->size() > ((*text)[0] == '-' ? 1u : 0u);
  if (decimal) {
    int32_t number = 0;
    // The number is cast without a check that the enumeration has such a member. A digit string
    // that TryParse refuses gives 0.
    if (System::Number::TryParse(*text, number)) return static_cast<E>(number);
    return E{};
  }
  for (const auto& entry : DwEnumTable(E{}).Entries())
    if (entry.name == *text) return static_cast<E>(entry.value);
  return value;
}

// Rejects a name before it is stored under its key, with a message that says which field was
// wrong.
void RequirePlainName(const std::string& name, std::string_view what) {
  if (!MatchThree::BoardResources::IsPlainName(name))
    throw System::FormatException("LevelList: " + std::string(what) + " '" + name + "' is not a plain level file name");
}

}  // namespace

void LevelList::Data::ParseEnums() {
  LevelDifficulty = ParseOrZero<ELevelDifficulty>(lvDiff);
  LevelType = ParseOrZero<::ELevelType>(lvType);
}

// Sets the position and refreshes the enumerations in one call. ParseEnums has to run again
// whenever lvDiff or lvType changes, because the parsed values are stored separately.
void LevelList::Data::Initial(int32_t id) {
  idx = id;
  ParseEnums();
}

std::shared_ptr<LevelList> LevelList::Create(std::string_view jsonPayload) {
  const TuningData* store = TuningData::InstanceOrNull();
  if (!store) return Create(jsonPayload, nullptr, nullptr, nullptr);
  // These locals hold the tables alive while the other overload works with their raw pointers.
  const auto constants = store->Get<TitleConstants>();
  const auto levelSet = store->Get<AutomationLevelSet>();
  const auto levelList = store->Get<AutomationLevelList>();
  return Create(jsonPayload, constants.get(), levelSet.get(), levelList.get());
}

std::shared_ptr<LevelList> LevelList::Create(std::string_view jsonPayload, const TitleConstants* constants,
                                             const AutomationLevelSet* levelSet, const AutomationLevelList* levelList) {
  TuningLog::Info(" TuningData :: Create LevelList");
  auto table = std::make_shared<LevelList>();
  const System::Json json = System::FromJsonText<System::Json>(jsonPayload);
  if (!json.is_array()) throw System::FormatException("LevelList: the JSON is not an array of level records");
  for (const System::Json& item : json) {
    if (!item.is_object()) throw System::FormatException("LevelList: an entry is not a level record: " + item.dump());
    // A fresh Data starts with the member defaults, and the category is still unchecked at this
    // point.
    auto record = std::make_shared<Data>();
    System::FromJson(item, *record);
    table->allItems.push_back(std::move(record));
  }

  for (const Record& record : table->allItems) {
    if (record->lvName.empty()) throw System::FormatException("LevelList: a level record has no lvName");
    RequirePlainName(record->lvName, "level name");
    if (record->lvFileName) RequirePlainName(*record->lvFileName, "level file name");
    // The range check must come before the number is used as an index into CategoryList.
    if (record->category < 0 || record->category >= static_cast<int32_t>(CategoryList.size()))
      throw System::FormatException("LevelList: level '" + record->lvName + "' has the category " +
                                    std::to_string(record->category) + ", outside 0 to 4");
    table->levelGroup[std::string(CategoryList[static_cast<size_t>(record->category)])].push_back(record);
    // Names are unique across all categories, not just inside one; emplace reports a repeat by
    // returning false.
    if (!table->dicItems.emplace(record->lvName, record).second)
      throw System::FormatException("LevelList: the level name '" + record->lvName + "' is listed twice");
  }

  for (auto& [name, group] : table->levelGroup) {
    for (size_t i = 0; i < group.size(); ++i) {
      // The position restarts at 0 in each category. Records with cat 0, 1, 0 get idx 0, 0, 1.
      group[i]->idx = static_cast<int32_t>(i);
      group[i]->ParseEnums();
    }
  }

  const auto episodes = table->levelGroup.find(std::string(CategoryList[0]));
  if (episodes == table->levelGroup.end()) throw System::FormatException("LevelList: no level of the category Episodes");
  // Copies the pointers, not the records, so levels appended to episodes later do not show up in
  // levelGroup.
  table->episodes = episodes->second;

  table->AddAutomationLevels(constants, levelSet, levelList);
  return table;
}

void LevelList::AddAutomationLevels(const TitleConstants* constants, const AutomationLevelSet* levelSet,
                                    const AutomationLevelList* levelList) {
  const int32_t cap = constants ? constants->LevelCap : 0;
  TuningLog::Info("Automation Levels" + std::to_string(episodes.size()) + "__" + std::to_string(cap));
  // The first number to generate. With 3 listed episodes and a cap of 5, n starts at 4 and the
  // loop adds Level4 and Level5; with a cap of 3 nothing is added and the automation tables may be
  // null.
  int32_t n = static_cast<int32_t>(episodes.size()) + 1;
  if (cap < n) return;
  if (!levelSet || !levelList)
    throw System::FormatException("LevelList: the level cap " + std::to_string(cap) +
                                  " lies beyond the listed levels but the automation tables are absent");
  const auto& diffs = levelSet->levelDiff;
  if (diffs.empty()) throw System::FormatException("LevelList: the automation difficulty list is empty");

  // s walks the difficulty list, while e, m and h each remember the place in their own pool, so a
  // Hard level does not advance the Easy pool.
  size_t s = 0, e = 0, m = 0, h = 0;
  // Takes the next number of a pool, cycling; an empty pool that the difficulty list names is refused.
  const auto next = [](const std::vector<int32_t>& pool, size_t& at, std::string_view name) {
    if (pool.empty()) throw System::FormatException("LevelList: the automation list of " + std::string(name) + " levels is empty");
    if (at >= pool.size()) at = 0;
    return LevelFileName(pool[at++]);
  };
  while (cap >= n) {
    auto record = std::make_shared<Data>();
    record->lvName = "Level" + std::to_string(n);
    record->lvType = "Collect";
    if (s >= diffs.size()) s = 0;
    // An absent or unlisted difficulty matches no branch: the record is still appended, without
    // lvFileName and lvDiff, and ParseEnums gives it difficulty 0.
    const std::optional<std::string>& d = diffs[s];
    if (d == "Easy") {
      record->lvFileName = next(levelList->easyLevels, e, "Easy");
      record->lvDiff = "Easy";
    } else if (d == "Medium") {
      record->lvFileName = next(levelList->mediumLevels, m, "Medium");
      record->lvDiff = "Medium";
    } else if (d == "Hard") {
      record->lvFileName = next(levelList->hardLevels, h, "Hard");
      record->lvDiff = "Hard";
    }
    // Keeps idx equal to the position in episodes: level 101 gets idx 100 and lands at index 100.
    record->idx = n - 1;
    record->ParseEnums();
    episodes.push_back(std::move(record));
    ++n;
    ++s;
  }
}

// Asks the store on each call, so the answer can differ from the cap this list was built with.
int32_t LevelList::LevelCap() const {
  if (const TuningData* store = TuningData::InstanceOrNull()) {
    if (const auto constants = store->Get<TitleConstants>(); constants && constants->LevelCap >= 1) return constants->LevelCap;
  }
  return static_cast<int32_t>(episodes.size());
}

const LevelList::Data* LevelList::GetLevel(int32_t levelIndex) const {
  if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= episodes.size()) return nullptr;
  return episodes[static_cast<size_t>(levelIndex)].get();
}

std::optional<std::string> LevelList::GetSelectedLevelName(int32_t levelIndex) const {
  const auto count = static_cast<int64_t>(episodes.size());
  if (levelIndex >= 0 && levelIndex < count) return episodes[static_cast<size_t>(levelIndex)]->lvName;
  // An index equal to the count passes this test and gets the last name, as a negative one does.
  // With 10 episodes, 10 gives the tenth name and 11 gives none.
  if (levelIndex > count || episodes.empty()) return std::nullopt;
  return episodes.back()->lvName;
}

// Searches the main sequence only, generated levels included; a level of another category gives
// -1.
int32_t LevelList::GetSelectedLevelIndex(std::string_view levelName) const {
  for (size_t i = 0; i < episodes.size(); ++i)
    if (episodes[i]->lvName == levelName) return static_cast<int32_t>(i);
  return -1;
}

const LevelList::Data* LevelList::GetLevelDataByName(std::string_view levelName) const {
  const auto it = dicItems.find(std::string(levelName));
  return it == dicItems.end() ? nullptr : it->second.get();
}

bool LevelList::hasLevel(std::string_view levelName) const { return dicItems.contains(std::string(levelName)); }

std::string LevelList::GetLevelName(std::string_view levelNum) {
  switch (levelNum.size()) {
    case 2: return "Level00" + std::string(levelNum);
    case 3: return "Level0" + std::string(levelNum);
    case 4: return "Level" + std::string(levelNum);
    default: return "Level";
  }
}

std::string LevelList::LevelFileName(int32_t levelNumber) {
  const std::string number = std::to_string(levelNumber);
  std::string name = GetLevelName(number);
  // The sign test is needed beside the name test: -5 is written with two characters, so
  // GetLevelName would return "Level00-5" instead of the bare "Level".
  if (levelNumber <= 0 || name == "Level")
    throw System::ArgumentException("level number " + number + " gives no level file name (a level file number has two to four digits)");
  return name;
}


}  // namespace Harrowind::TQV
