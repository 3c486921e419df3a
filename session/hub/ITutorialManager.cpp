/*
 * Flips the player's stored auto-skip variable, takes the shared flag from the stored result and
 * logs the new state.
 */
#include "session/hub/ITutorialManager.h"

#include <map>

#include "platform/system/Number.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"

namespace Harrowind::TQV {

bool ITutorialManager::ToggleAutoSkip(const std::string& window) {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData) return false;
  int32_t value = 0;
  const bool read = System::Number::TryParse(hub->playerData->GetTutorialVariable("autoskip"), value);
  // A missing or unreadable value counts as off: unset or "0" becomes "1", while "1" or another
  // nonzero number becomes "0".
  hub->playerData->SetTutorialVariable("autoskip", !read || value == 0 ? "1" : "0");
  // Zeroed so that the number read before the flip cannot carry over into the flag.
  value = 0;
  System::Number::TryParse(hub->playerData->GetTutorialVariable("autoskip"), value);
  IsAutoSkip = value > 0;
  std::map<std::string, std::string> properties{{"Status", IsAutoSkip ? "true" : "false"}, {"Window", window}};
  Ports::Analytics().LogEventWithinSession("Tutorial_AutoSkip", properties);
  return true;
}

}  // namespace Harrowind::TQV
