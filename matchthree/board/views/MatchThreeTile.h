#pragma once
// The tile look set: the material names the block views switch between, and the pools of tile
// views, one per block type, that hand out a view of a kind and take it back.
#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Ref.h"

class ObjectPool;

namespace Harrowind::TQV::Levels {
class PuzzleBlockSettings;
}

namespace Engine {
class GameObject;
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
  // A pooled view of the kind, active under the pool root until its caller places it; null for
  // a kind beyond the block types.
  TileController* Request(EBlockType blockType);
  // How many views of the kind the pool has made.
  int32_t PoolSize(EBlockType blockType) const;

 private:
  void BuildPools();

  Engine::Ref<Engine::GameObject> poolRoot_;
  std::array<std::shared_ptr<ObjectPool>, static_cast<size_t>(EBlockType::Count)> pools_{};
  bool built_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
