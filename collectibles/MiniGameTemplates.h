#pragma once
// The mini-game's scene ("MiniGame": the four layouts, the card pool, the goal and the panel) and
// the templates of its popups, the key-collection popup and the in-level prize wheel.
#include "platform/engine/GameObject.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace Engine {
class Scene;
}

namespace Harrowind::TQV::MiniGameTemplates {

inline constexpr const char* kCardBack = "minigame_card_back";
// The face picture of a card face.
std::string FaceSprite(const std::string& faceName);

Engine::GameObject* BuildMiniGameStartPopup();
Engine::GameObject* BuildMiniGameOutofMoves();
Engine::GameObject* BuildMiniGameRewardPopup();
Engine::GameObject* BuildMiniGamePopup();
Engine::GameObject* BuildKeyCollectionPopup();
void BuildMiniGameScene(Engine::Scene& scene);

void Register(PrefabGroup& popups);
void RegisterScene();

}  // namespace Harrowind::TQV::MiniGameTemplates
