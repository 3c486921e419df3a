#pragma once
// The templates of the level-start screens and the sprite table they read. The scene that shows
// them adds them to the popup manager's template group:
//   LevelStartTemplates::Register(*manager->popupPrefabGroup);
// BuildBoosterButton makes one booster slot, for the try-again popup as well.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/SpritesContainer.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "ui/level/start/BoosterButton.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/TargetObjectCard.h"

namespace Harrowind::TQV::LevelStartTemplates {

Engine::GameObject* BuildLevelStartPopup();
// The same layout under another name, with the popup component that addPopup puts on its root
// (the event level-start popups build on it).
Engine::GameObject* BuildLevelStartPopupWith(const std::string& name,
                                             const std::function<LevelStartPopup*(Engine::GameObject&)>& addPopup);
Engine::GameObject* BuildPurchaseBoosterPopup();
Engine::GameObject* BuildGetMoreBooster();
Engine::GameObject* BuildGoalsToasty();
BoosterButton* BuildBoosterButton(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset);
// The advert booster offer, hidden, for the try-again popup as well.
PreboosterAd* BuildOffer(Engine::Transform* parent, Engine::Vector2 offset);

// A row of goal cards centred in the parent.
std::vector<Engine::Ref<TargetObjectCard>> BuildGoalCards(Engine::Transform* row);

// Adds the four templates under their addresses (a label already there keeps its template).
void Register(PrefabGroup& group);

// The application's objective sprites: goal icons by the objectives sheet's icon names (the
// board's picture of the goal's tile), the play-button pictures by difficulty and the booster
// pictures by type and item class.
std::shared_ptr<SpritesContainer> BuildObjectiveSprites();

// The localised text of the id, the fallback before the texts are loaded.
std::string Localized(const std::string& id, const std::string& fallback);

}  // namespace Harrowind::TQV::LevelStartTemplates
