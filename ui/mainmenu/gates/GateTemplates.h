#pragma once
// The consent and age popups as the application scene holds them: on a canvas of their own kept
// across scenes, above the loading screen and every popup, both hidden until a start-up step or a
// screen shows them. Their buttons stand on the panel, under the names the start-up steps look for
// ("acceptButton", "quitButton").
#include "platform/engine/GameObject.h"

class GameManager;

namespace Harrowind::TQV::GateTemplates {

Engine::GameObject* BuildConsentPopup(Engine::Transform* parent);
Engine::GameObject* BuildAgePopup(Engine::Transform* parent);
// Builds both under a new canvas and hands them to the application singleton.
void Place(::GameManager& manager);

}  // namespace Harrowind::TQV::GateTemplates
