#pragma once
// The handlers behind five typed triggers: each looks up a row of the tutorial sheet by its event
// text and runs the row's game-action command. The last key dispatched per handled type is kept
// for the commands that read it (the collection id of a sticker reward).
#include <any>
#include <functional>
#include <map>
#include <string>

#include "session/hub/ITutorialManager.h"

namespace Harrowind::TQV {

class TutorialTriggerDispatcher {
 public:
  using Handler = std::function<bool(TutorialTriggerType type, const std::any& key)>;

  // False when the handler map is not made or has no handler for the type (the key is then not
  // kept); otherwise keeps a present key and answers the handler's result.
  static bool DispatchTrigger(TutorialTriggerType type, const std::any& key);
  static void RegisterEventTriggers();
  static bool ExecuteActionCommands(const std::string& key);
  // The kept key of the type, or an empty value.
  static std::any GetSavedParam(TutorialTriggerType type);
  static bool IsRegistered() { return registered_; }

 private:
  static inline bool registered_ = false;
  static inline std::map<TutorialTriggerType, Handler> mapTriggerDispatcher;
  static inline std::map<TutorialTriggerType, std::any> savedParams;
};

}  // namespace Harrowind::TQV
