#pragma once
// The banner at the top of a leaderboard tab that opens its event's popup. The popup's play
// listener leaves the tab the way the tab was entered and presses the menu's play button.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/system/DateTime.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV::LeaderboardEventBanner {

using LeaveTab = void (Ports::IMainMenu::*)();

void Wire(Engine::Button* button, const std::optional<System::DateTime>& nextReset, int32_t version, LeaveTab leave,
          const std::string& popupClass);

}  // namespace Harrowind::TQV::LeaderboardEventBanner
