/*
 * Connects the optional exit button to the popup that offers to leave; without a popup manager the
 * tap does nothing, and the base's references are remapped before its own.
 */
#include "events/screens/WidgetEndGameLoop.h"

#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::UI {

void WidgetEndGameLoop::RemapReferences(const Engine::CloneMap& map) {
  WidgetBase::RemapReferences(map);
  map.Remap(ProgressBar, exitButton);
}

void WidgetEndGameLoop::Start() {
  if (exitButton) exitButton->onClick.AddListener([this] { OnExitClicked(); });
}

void WidgetEndGameLoop::OnExitClicked() {
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(ExitPopup, nullptr, nullptr, false);
}

}  // namespace Harrowind::TQV::UI
