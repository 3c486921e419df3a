#pragma once
// The game-action commands that tutorial rows and steps run by name ("name|arg|arg"): they press
// buttons of the HUD, the level-start popup and the main menu, place and swap tiles, fill the
// spell-book charge and make boosters free. The table is registered once per process; a name it
// does not hold answers false, so the step executor can try its own table. A command whose
// arguments do not read (missing, a name its enumeration lacks, a cell off the board) is logged
// as a bad command and does nothing.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Harrowind::TQV {

class TutorialEventDispatcher {
 public:
  using Command = std::function<void(const std::vector<std::string>& args)>;

  // Fills the command table; a second call does nothing.
  static void RegisterEventTriggers();
  static bool IsRegistered() { return registered_; }
  // Adds (or replaces) a command of the table.
  static void AddCommand(const std::string& name, Command command) { mapActionDispatcher[name] = std::move(command); }
  static void RemoveCommand(const std::string& name) { mapActionDispatcher.erase(name); }
  static bool HasCommand(const std::string& name) { return mapActionDispatcher.count(name) > 0; }
  // Runs the command named by the first element with the rest as its arguments; false for an
  // empty list or a name not in the table.
  static bool DispatchActionCommand(const std::vector<std::string>& actions);

  // The log line of a command that cannot act on what it was given.
  static void LogBadCommand(const std::string& name, const std::vector<std::string>& args);

 private:
  static void RegisterBoardCommands();
  static void RegisterScreenCommands();

  static inline bool registered_ = false;
  static inline std::map<std::string, Command> mapActionDispatcher;
};

}  // namespace Harrowind::TQV
