#include "ui/level/start/ObjectiveSprite.h"

#include "foundation/assets/SpritesContainer.h"
#include "session/hub/GameManager.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"

namespace Harrowind::TQV {

std::shared_ptr<const Engine::Sprite> ObjectiveSprite(::EUIObjectiveTypes type) {
  GameManager* app = GameManager::Instance();
  if (app == nullptr || !app->objectiveSprites) return nullptr;
  Objectives::Data row;
  if (!DataTable::TryGet<Objectives::Data>(type, row)) return nullptr;
  return app->objectiveSprites->GetSpriteByLabel(row.iconName);
}

}  // namespace Harrowind::TQV
