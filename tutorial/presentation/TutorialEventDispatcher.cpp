/*
 * Finds a game command by the first element and runs it with the rest as arguments, answering
 * false for an empty list, an unknown name or an empty function.
 */
#include "tutorial/presentation/TutorialEventDispatcher.h"

namespace Harrowind::TQV {

void TutorialEventDispatcher::RegisterCommands() {
  if (registered_) return;
  registered_ = true;
}

bool TutorialEventDispatcher::DispatchActionCommand(const std::vector<std::string>& actions) {
  if (actions.empty()) return false;
  const auto it = commands_.find(actions.front());
  if (it == commands_.end() || !it->second) return false;
  return it->second(std::vector<std::string>(actions.begin() + 1, actions.end()));
}

}  // namespace Harrowind::TQV
