/*
 * Hooks the frame's button, when it has one, so that each tap looks up the current popup manager
 * afresh.
 */
#include "events/screens/WidgetWeekendSale.h"

#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::UI {

void WidgetWeekendSale::Awake() {
  IEventUIFrame::Awake();
  if (button)
    button->onClick.AddListener([] {
      if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
        popups->ShowPopup(PopupClass, nullptr, nullptr, false);
    });
}

}  // namespace Harrowind::TQV::UI
