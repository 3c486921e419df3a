/*
 * Keeps a process-wide table of named callbacks and runs one from a line of text: the first word
 * picks the callback and the rest become its arguments. The table and the visible flag sit in one
 * static state that takes no lock, so calls must not overlap across threads.
 */
#include "platform/engine/DebugConsole.h"

#include <iterator>
#include <map>
#include <string_view>
#include <vector>

#include "platform/engine/Debug.h"

namespace Engine {

namespace {
struct ConsoleState {
  std::map<std::string, DebugConsole::Command> commands;
  bool visible = false;
};
// Built on first use, so a command can be registered even from another file's static initialiser.
ConsoleState& State() {
  static ConsoleState state;
  return state;
}
}  // namespace

void DebugConsole::Register(const std::string& name, Command command) {
  // A split line never yields an empty word, so a nameless command could never run; an empty
  // function would throw when called.
  if (name.empty() || !command) return;
  State().commands[name] = std::move(command);
}

void DebugConsole::Unregister(const std::string& name) { State().commands.erase(name); }

bool DebugConsole::IsRegistered(const std::string& name) { return State().commands.contains(name); }

bool DebugConsole::RunCommandLine(const std::string& line) {
  // Split at the blanks a stream's words end at; the auto-player sends a line every frame it plays.
  std::vector<std::string> words;
  constexpr std::string_view blanks = " \t\n\v\f\r";
  // For " a  bc", from=1 and to=2 give "a", then from=4 with no blank after it gives "bc" and ends
  // the loop.
  for (size_t from = line.find_first_not_of(blanks); from != std::string::npos;) {
    const size_t to = line.find_first_of(blanks, from);
    words.emplace_back(line, from, to == std::string::npos ? std::string::npos : to - from);
    from = to == std::string::npos ? to : line.find_first_not_of(blanks, to);
  }
  if (words.empty()) return false;
  const std::string name = std::move(words.front());
  std::vector<std::string> args(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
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
