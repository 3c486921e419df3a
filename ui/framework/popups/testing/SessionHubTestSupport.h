#pragma once
// Test support for popups that read the session: the session hub and the application singleton on
// objects that outlive scene loads, the application showing its popups through the test's manager.
#include <tuple>  // the callers tie the pair to their members
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace UISystem::Testing {

using HubAndApp = std::pair<GameData*, GameManager*>;

// Each on an object of its own name, "GameData" and "GameManager".
inline HubAndApp PlaceHubAndApp(UIPopupManager* manager) {
  Engine::GameObject* hubObject = Engine::GameObject::Create("GameData");
  GameData* hub = hubObject->AddComponent<GameData>();
  Engine::Object::DontDestroyOnLoad(hubObject);
  Engine::GameObject* appObject = Engine::GameObject::Create("GameManager");
  GameManager* app = appObject->AddComponent<GameManager>();
  Engine::Object::DontDestroyOnLoad(appObject);
  app->popupManager = manager;
  return {hub, app};
}

// Both on the one "GameData" object.
inline HubAndApp PlaceHubAndAppTogether(UIPopupManager* manager) {
  Engine::GameObject* hubObject = Engine::GameObject::Create("GameData");
  Engine::Object::DontDestroyOnLoad(hubObject);
  GameData* hub = hubObject->AddComponent<GameData>();
  GameManager* app = hubObject->AddComponent<GameManager>();
  app->popupManager = manager;
  return {hub, app};
}

}  // namespace UISystem::Testing
