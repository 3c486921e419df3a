/*
 * Keeps the one process-wide set of service entries, which stays empty until Set replaces it
 * whole.
 */
#include "backend/loader/StartupServices.h"

#include <utility>

namespace {
StartupServices& Storage() {
  static StartupServices services;
  return services;
}
}  // namespace

StartupServices& StartupServices::Current() { return Storage(); }
void StartupServices::Set(StartupServices services) { Storage() = std::move(services); }
