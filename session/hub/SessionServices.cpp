/*
 * Keeps one record in a function-local static, empty until Set replaces it as a whole.
 */
#include "session/hub/SessionServices.h"

#include <utility>

namespace {
SessionServices& Storage() {
  static SessionServices services;
  return services;
}
}  // namespace

SessionServices& SessionServices::Current() { return Storage(); }
void SessionServices::Set(SessionServices services) { Storage() = std::move(services); }
