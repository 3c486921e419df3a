#include "platform/engine/DebugConsole.h"

#include <map>
#include <sstream>

#include "platform/engine/Debug.h"

namespace Engine {

namespace {
struct ConsoleState {
  std::map<std::string, DebugConsole::Command> commands;
  bool visible = false;
};
ConsoleState& State() {
  static ConsoleState state;
  return state;
}
}  // namespace

void DebugConsole::Register(const std::string& name, Command command) {
  if (name.empty() || !command) return;
  State().commands[name] = std::move(command);
}

void DebugConsole::Unregister(const std::string& name) { State().commands.erase(name); }

bool DebugConsole::IsRegistered(const std::string& name) { return State().commands.contains(name); }

bool DebugConsole::RunCommandLine(const std::string& line) {
  std::istringstream words(line);
  std::string name;
  if (!(words >> name)) return false;
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  const auto it = State().commands.find(name);
  if (it == State().commands.end()) {
    Debug::LogWarning("[Console] Unknown command: " + name);
    return false;
  }
  // A copy: the command may register or remove commands while it runs.
  const Command command = it->second;
  command(args);
  return true;
}

bool DebugConsole::IsVisible() { return State().visible; }
void DebugConsole::SetVisible(bool visible) { State().visible = visible; }

}  // namespace Engine
