#pragma once
// The templates of the framework's own popups and the popup manager's object. A popup's template
// is registered in the manager's template group under its address (the last part of its class
// name); the spinner and toast templates are engine templates by their resource path.
//
//   UISystem::UIPopupManager* manager = UISystem::PopupTemplates::CreatePopupManager();
//   manager->ShowPopup<LostConnectionPopup>(nullptr);
//
// A popup of another folder builds its template from BuildPopupFrame (PopupFrame.h) with its
// sizes in its own layout header, and its scene adds it:
//   PopupTemplates::Add(*manager->popupPrefabGroup, "LevelStartPopup", BuildLevelStartPopup);
#include <string>

#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace UISystem::PopupTemplates {

// The localised text of `id` in the player's language; `fallback` before the table is read.
std::string Localized(const std::string& id, const std::string& fallback);

Engine::GameObject* BuildMessageBox();
Engine::GameObject* BuildLostConnectionPopup();
Engine::GameObject* BuildLockedItemPopup();
Engine::GameObject* BuildWaitingSpinner();

// Adds this folder's popup templates to the group (a label already there keeps its template) and
// registers the spinner and toast templates with the engine.
void Register(PrefabGroup& group);
// Adds `build` under `label` unless the group has that label already.
void Add(PrefabGroup& group, const std::string& label, std::function<Engine::GameObject*()> build);

// The manager on a new object kept across scenes, with its popup and error canvases and a template
// group holding the framework's templates; the existing one when there is one. It becomes the
// application singleton's popup manager when that has none, and the error handler shows its
// dialogs through it from then on.
UIPopupManager* CreatePopupManager();

}  // namespace UISystem::PopupTemplates
