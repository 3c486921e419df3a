#include "platform/rx/MessageBroker.h"

#include "platform/engine/Runtime.h"

namespace Rx {

MessageBroker& MessageBroker::Default() {
  static MessageBroker broker;
  static const bool registered = [] {
    // Each engine run starts with no subscribers.
    Engine::Runtime::AddResetHandler([] { broker.Clear(); });
    return true;
  }();
  (void)registered;
  return broker;
}

}  // namespace Rx
