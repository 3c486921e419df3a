#pragma once
// The level editor's settings: the catalogue it uses and its list of placeable blocks, from which
// the victory, tag and sub-block lists of the catalogue's configuration are filled once the
// editor starts. Read from the resource "Settings/Match3 LevelDesignerSetting".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/catalogue/PuzzleBlockSettings.h"

namespace Harrowind::TQV::Levels {

class LevelDesignerSetting {
 public:
  static constexpr const char* ResourcePath = "Settings/Match3 LevelDesignerSetting";

  struct BlockInfo {
    bool IsEnabled = false;
    EBlockType Name = EBlockType::None;
    EColorType Color = EColorType::None;
    int32_t Level = 0;
    MatchThree::Vector2Int size;
    std::string ToolName;
    bool IsVictory = false;
    ETagType tagType = ETagType::None;
    EExtraType exType = EExtraType::None;
    EBlockType exValue = EBlockType::None;
  };

  std::shared_ptr<PuzzleBlockSettings> setting;
  std::vector<BlockInfo> Tiles;

  // Loaded on first use (an empty asset when the resource is missing) and kept.
  static LevelDesignerSetting& Instance();
  static std::unique_ptr<LevelDesignerSetting> FromJson(const std::string& text);

  const BlockInfo* Find(const std::function<bool(const BlockInfo&)>& match) const;
  // Fills the catalogue configuration's victory, tag and sub-block lists from Tiles.
  void Initial() const;
};

}  // namespace Harrowind::TQV::Levels
