/*
 * Turns a click on the banner into a freshly built argument bundle and a popup that carries it,
 * with a listener inside for the later step back to the menu.
 */
#include "social/leaderboards/LeaderboardEventBanner.h"

#include <memory>

#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"

namespace Harrowind::TQV::LeaderboardEventBanner {

void Wire(Engine::Button* button, const std::optional<System::DateTime>& nextReset, int32_t version, LeaveTab leave,
          const std::string& popupClass) {
  if (button == nullptr) return;
  // Wiring the same button again replaces its handler, so one click runs one handler.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([nextReset, version, leave, popupClass] {
    Ports::Audio().PlayButtonSound();
    auto args = std::make_shared<ArgBundle>();
    if (nextReset) args->PutObject("NextReset", *nextReset);
    args->PutInt("CurrentVersion", version);
    // The menu is looked up when play is pressed, and a closed menu is left alone.
    args->PutListner("PlayLevel", [leave](const ArgBundle&) {
      if (Ports::IMainMenu& menu = Ports::MainMenu(); menu.IsOpen()) {
        (menu.*leave)();
        menu.PlayClick();
      }
    });
    if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(popupClass, nullptr, args, false);
  });
}

}  // namespace Harrowind::TQV::LeaderboardEventBanner
