/*
 * Reports the use of an unbound port, logging before the throw so the message remains even if a
 * caller catches the exception.
 */
#include "session/ports/Port.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Debug.h"

namespace Ports {

void FailUnbound(const char* portName) {
  const std::string message = std::string("port ") + portName + " is used before it is bound";
  Engine::Debug::LogError(message);
  throw std::logic_error(message);
}

}  // namespace Ports
