#pragma once
// The breadcrumb of what the game was doing last ("Loading Tutorial", a level name ...), posted on
// the message broker by the loaders and the level screens. The error handler keeps the newest one
// for the support e-mail.
#include <cstdint>
#include <string>

namespace Harrowind::Debugger {

class LogMessage {
 public:
  enum class Cmd : int32_t { None = 0, Clear = 1 };

  std::string szLevelName;
  std::string szMessage;
  Cmd cmd = Cmd::None;

  static void Publish(const std::string& dbgtext);
  static void Publish(const std::string& dbgMsg, const std::string& dbgLevel, Cmd cmd);
  static void Publish(const LogMessage& debugString);
};

}  // namespace Harrowind::Debugger
