/*
 * Keeps the registered login in one function-local static pointer, null until Set() is called and
 * not owned here.
 */
#include "session/hub/ISocialNetworkLogin.h"

namespace {
ISocialNetworkLogin*& Slot() {
  static ISocialNetworkLogin* current = nullptr;
  return current;
}
}  // namespace

ISocialNetworkLogin* ISocialNetworkLogin::Current() { return Slot(); }
void ISocialNetworkLogin::Set(ISocialNetworkLogin* login) { Slot() = login; }
