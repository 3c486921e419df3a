#pragma once
// The game-action commands that tutorial rows and steps run by name ("name|arg|arg"). The table
// is registered once per process; a name it does not hold answers false.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Harrowind::TQV {

class TutorialEventDispatcher {
 public:
  using Command = std::function<bool(const std::vector<std::string>& args)>;

  // Fills the command table; a second call does nothing.
  static void RegisterCommands();
  static bool IsRegistered() { return registered_; }
  // Adds (or replaces) a command of the table.
  static void AddCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }
  static void RemoveCommand(const std::string& name) { commands_.erase(name); }
  // Runs the command named by the first element with the rest as its arguments.
  static bool DispatchActionCommand(const std::vector<std::string>& actions);

 private:
  static inline bool registered_ = false;
  static inline std::map<std::string, Command> commands_;
};

}  // namespace Harrowind::TQV
