#pragma once
// The in-game command console: a line is a command name followed by its arguments, separated by
// spaces; the game registers its commands by name. A line whose command is not registered is
// reported on the log and changes nothing. The console can be shown or hidden over the game.
//
//   DebugConsole::Register("setmoves", [](const std::vector<std::string>& args) { ... });
//   DebugConsole::RunCommandLine("setmoves 1");
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class DebugConsole {
 public:
  using Command = std::function<void(const std::vector<std::string>& args)>;

  // A second command of the same name replaces the first.
  static void Register(const std::string& name, Command command);
  static void Unregister(const std::string& name);
  static bool IsRegistered(const std::string& name);

  // Runs the line's command with the words after its name; false for an empty line or an unknown
  // command.
  static bool RunCommandLine(const std::string& line);

  static bool IsVisible();
  static void SetVisible(bool visible);
};

}  // namespace Engine
