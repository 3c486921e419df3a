/*
 * Reads the look's names from JSON and passes view requests on to the shared tile pools, setting
 * those up at the first request.
 */
#include "matchthree/board/views/MatchThreeTile.h"

#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/views/TilePoolManager.h"

namespace Harrowind::TQV::MatchThree {

MatchThreeTile::MatchThreeTile() = default;
MatchThreeTile::~MatchThreeTile() = default;

// A key missing from the JSON keeps the name already set.
void MatchThreeTile::Load(const nlohmann::json& json) {
  ShineMat = json.value("ShineMat", ShineMat);
  DefaultMat = json.value("DefaultMat", DefaultMat);
  ShineMatVibrant = json.value("ShineMatVibrant", ShineMatVibrant);
  VibrantMat = json.value("VibrantMat", VibrantMat);
  EffectMat = json.value("EffectMat", EffectMat);
  EffectMatVibrant = json.value("EffectMatVibrant", EffectMatVibrant);
  SpriteDefault = json.value("SpriteDefault", SpriteDefault);
}

TileController* MatchThreeTile::Request(EBlockType blockType) {
  TilePoolManager* manager = TilePoolManager::SafeInstance();
  if (manager == nullptr) return nullptr;
  // The catalogue is held weakly, so Create is given null once its owner has let it go.
  if (!manager->IsInitialized()) manager->Create(catalogue.lock());
  return manager->Request(blockType);
}

}  // namespace Harrowind::TQV::MatchThree
