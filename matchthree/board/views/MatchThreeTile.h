#pragma once
// The tile look set: the material names the block views switch between, and the block views' way to
// a tile view of a kind, from the level's tile pools.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::Levels {
class PuzzleBlockSettings;
}

namespace Harrowind::TQV::MatchThree {

class TileController;

class MatchThreeTile {
 public:
  static constexpr const char* ViewTemplate = "TileView";
  static constexpr const char* ViewAnimator = "TileView";

  std::string ShineMat = "Shine";
  std::string DefaultMat = "Default";
  std::string ShineMatVibrant = "ShineVibrant";
  std::string VibrantMat = "Vibrant";
  std::string EffectMat = "Effect";
  std::string EffectMatVibrant = "EffectVibrant";
  std::string SpriteDefault;
  std::weak_ptr<const Levels::PuzzleBlockSettings> catalogue;

  MatchThreeTile();
  ~MatchThreeTile();
  MatchThreeTile(const MatchThreeTile&) = delete;
  MatchThreeTile& operator=(const MatchThreeTile&) = delete;

  void Load(const nlohmann::json& json);
  // A view of the kind from the level's tile pools, built from the catalogue when the level has
  // none yet; null for a kind without a block setting.
  TileController* Request(EBlockType blockType);
};

}  // namespace Harrowind::TQV::MatchThree
