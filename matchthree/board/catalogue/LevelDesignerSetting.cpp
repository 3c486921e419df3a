/*
 * Reads the level designer's block list from JSON and carries its victory, tag and sub-block marks
 * into the configuration shared through PuzzleBlockSettings::Config(). Instance loads the asset
 * and attaches the default catalogue but leaves that configuration alone, so the lists are filled
 * when a caller runs Initial. PuzzleBlockSettings::RebuildConfig drops those lists, and Initial
 * has to run again after it.
 */
#include "matchthree/board/catalogue/LevelDesignerSetting.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "matchthree/board/cells/BoardResources.h"

namespace Harrowind::TQV::Levels {
namespace {
template <typename E>
E EnumOr(const nlohmann::json& j, const char* key, E fallback) {
  // A missing key, a value that is not a string and a name that does not parse all give the
  // fallback, so one unknown name does not reject the asset.
  if (!j.contains(key) || !j[key].is_string()) return fallback;
  E value = fallback;
  return System::Enum::TryParse(j[key].get<std::string>(), value, true) ? value : fallback;
}
void AddOnce(std::vector<EBlockType>& list, EBlockType t) {
  if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
}
}  // namespace

LevelDesignerSetting& LevelDesignerSetting::Instance() {
  static std::unique_ptr<LevelDesignerSetting> instance;
  if (!instance) {
    std::string text;
    if (MatchThree::BoardResources::Read(ResourcePath, text)) instance = FromJson(text);
    if (!instance) instance = std::make_unique<LevelDesignerSetting>();
    // Done for a loaded and an empty asset alike; null when the default catalogue cannot be read.
    instance->setting = PuzzleBlockSettings::Default();
  }
  return *instance;
}

std::unique_ptr<LevelDesignerSetting> LevelDesignerSetting::FromJson(const std::string& text) {
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return nullptr;
  auto asset = std::make_unique<LevelDesignerSetting>();
  if (j.contains("Tiles") && j["Tiles"].is_array()) {
    for (const auto& e : j["Tiles"]) {
      BlockInfo info;
      info.IsEnabled = e.value("IsEnabled", false);
      info.Name = EnumOr(e, "Name", EBlockType::None);
      info.Color = EnumOr(e, "Color", EColorType::None);
      info.Level = e.value("Level", 0);
      if (e.contains("size") && e["size"].is_array() && e["size"].size() >= 2)
        info.size = {e["size"][0].get<int32_t>(), e["size"][1].get<int32_t>()};
      info.ToolName = e.value("ToolName", std::string());
      info.IsVictory = e.value("IsVictory", false);
      info.tagType = EnumOr(e, "tagType", ETagType::None);
      info.exType = EnumOr(e, "exType", EExtraType::None);
      info.exValue = EnumOr(e, "exValue", EBlockType::None);
      asset->Tiles.push_back(info);
    }
  }
  return asset;
}

const LevelDesignerSetting::BlockInfo* LevelDesignerSetting::Find(
    const std::function<bool(const BlockInfo&)>& match) const {
  for (const BlockInfo& info : Tiles)
    if (match(info)) return &info;
  return nullptr;
}

void LevelDesignerSetting::Initial() const {
  ConfigData& config = PuzzleBlockSettings::Config();
  std::vector<EBlockType> tags;
  std::vector<EBlockType> subblocks;
  for (const BlockInfo& info : Tiles) {
    // Victory types are added to what the configuration already holds, while tags and sub-blocks
    // are gathered apart and replace the old lists below. Running this again with Tiles empty
    // keeps the victory types and empties the other two.
    if (info.IsVictory) AddOnce(config.victoryTypes, info.Name);
    if (info.tagType != ETagType::None) AddOnce(tags, info.Name);
    if (info.exType == EExtraType::SubBlock) AddOnce(subblocks, info.Name);
  }
  config.tagTypes = std::move(tags);
  config.subblockTypes = std::move(subblocks);
}

}  // namespace Harrowind::TQV::Levels
