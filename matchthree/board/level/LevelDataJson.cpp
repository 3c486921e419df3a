// The level's JSON form: the level editor's working copy and the readable copy beside each level.
#include <stdexcept>

#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {

namespace {
// An empty list becomes an empty array, not null.
template <class Record>
Json ToArray(const std::vector<Record>& records) {
  Json items = Json::array();
  for (const Record& record : records) items.push_back(record.GetJSON());
  return items;
}

// A static object, so LoadJSON can refer to it in place of a missing section without making a
// temporary copy.
const Json& Empty() {
  static const Json empty = Json::object();
  return empty;
}
}  // namespace

// The key names are the file format and must match those in LoadJSON. Unlike the byte form, this
// one stores the category; colorLevels is left out and counted again on load.
Json LevelData::GetJSON() const {
  Json obj = Json::object();
  obj["setting"] = setting.GetJSON();
  obj["RandomPuzzles"] = ToArray(PuzzleRandoms);
  obj["victoryConditions"] = ToArray(victoryConditions);
  obj["rates"] = ToArray(rates);
  obj["gridData"] = gridData.GetJSON();
  obj["gridInfo"] = gridInfo.GetJSON();
  obj["fenceData"] = fenceData.GetJSON();
  obj["cloudsData"] = cloudsData.GetJSON();
  obj["category"] = category;
  obj["pathblockData"] = pathblockData.GetJSON();
  return obj;
}

Json LevelData::LoadJSON(std::string_view text) {
  // The whole text is parsed before any field changes, so malformed text leaves the level as it
  // was. A section that fails later leaves the earlier ones already replaced.
  Json obj = Json::parse(text);
  RequireObject(obj, "level");
  const Json* settingObj = JsonMember(obj, "setting");
  setting = LevelSetting::FromJSON(settingObj != nullptr ? *settingObj : Empty());

  // Cleared before the key is looked up, so a missing list empties the level's own; the goals
  // below work the same way.
  PuzzleRandoms.clear();
  if (const Json* items = JsonArray(obj, "RandomPuzzles")) {
    for (const Json& item : *items) PuzzleRandoms.push_back(PuzzleRandom::Create(item));
  }
  victoryConditions.clear();
  if (const Json* items = JsonArray(obj, "victoryConditions")) {
    for (const Json& item : *items) victoryConditions.push_back(VictoryCondition::Create(item));
  }
  // Without "rates" the level keeps the rates it has.
  if (const Json* items = JsonArray(obj, "rates")) {
    rates.clear();
    for (const Json& item : *items) {
      // Null entries are skipped, so the list can end up shorter than the array.
      if (!item.is_null()) rates.push_back(PuzzleRate::Create(item));
    }
    UpdateColorLevels();
  }

  const Json* grid = JsonMember(obj, "gridData");
  // The one section that must be present; the others fall back to an empty object, an empty list,
  // a default value or what the level already holds.
  if (grid == nullptr) throw std::runtime_error("level JSON has no \"gridData\"");
  gridData = LevelBocks::Create(RequireObject(*grid, "gridData"));
  const Json* info = JsonMember(obj, "gridInfo");
  gridInfo = info != nullptr ? GridInfo::Create(RequireObject(*info, "gridInfo")) : GridInfo{};
  const Json* fences = JsonMember(obj, "fenceData");
  fenceData = fences != nullptr ? LevelFences::Create(RequireObject(*fences, "fenceData")) : LevelFences{};
  const Json* clouds = JsonMember(obj, "cloudsData");
  cloudsData = clouds != nullptr ? LevelClouds::Create(RequireObject(*clouds, "cloudsData")) : LevelClouds{};
  const Json* paths = JsonMember(obj, "pathblockData");
  pathblockData =
      paths != nullptr ? LevelPathGroups::Create(RequireObject(*paths, "pathblockData")) : LevelPathGroups{};
  // Without the key the level keeps its current category.
  if (JsonMember(obj, "category") != nullptr) category = JsonText(obj, "category", category);
  return obj;
}

}  // namespace Harrowind::TQV::MatchThree
