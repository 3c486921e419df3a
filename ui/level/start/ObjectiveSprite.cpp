/*
 * Finds a goal's picture by taking the icon name from its table row, letting a running objective
 * event replace that name, and looking up the result in the application's sprites; it gives null
 * when the application, its sprites or the row is missing.
 */
#include "ui/level/start/ObjectiveSprite.h"

#include <string>

#include "foundation/assets/SpritesContainer.h"
#include "session/hub/GameManager.h"
#include "session/hub/TQVObjectiveEvents.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"

namespace Harrowind::TQV {

std::shared_ptr<const Engine::Sprite> ObjectiveSprite(::EUIObjectiveTypes type) {
  GameManager* app = GameManager::Instance();
  if (app == nullptr || !app->objectiveSprites) return nullptr;
  Objectives::Data row;
  if (!DataTable::TryGet<Objectives::Data>(type, row)) return nullptr;
  std::string label = row.iconName;
  if (const auto* egg = EventSystem::TQVObjectiveEvents::OverrideOnPeriod()) {
    std::string replaced;
    // An event need not cover each goal: when it has no target for this type, the row's own label
    // stands.
    if (egg->TryGetObjectiveTarget(type, replaced, "")) label = replaced;
  }
  return app->objectiveSprites->GetSpriteByLabel(label);
}

}  // namespace Harrowind::TQV
