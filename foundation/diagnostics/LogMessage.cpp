/*
 * Turns text, level and command into a LogMessage and posts it on the default broker; the level
 * goes first in the braces, as the fields do.
 */
#include "foundation/diagnostics/LogMessage.h"

#include "platform/rx/MessageBroker.h"

namespace Harrowind::Debugger {

void LogMessage::Publish(const std::string& dbgtext) { Publish(LogMessage{"", dbgtext, Cmd::None}); }

void LogMessage::Publish(const std::string& dbgMsg, const std::string& dbgLevel, Cmd cmd) {
  Publish(LogMessage{dbgLevel, dbgMsg, cmd});
}

void LogMessage::Publish(const LogMessage& debugString) { Rx::MessageBroker::Default().Publish(debugString); }

}  // namespace Harrowind::Debugger
