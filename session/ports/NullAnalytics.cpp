/*
 * Sends level and booster events to product analytics even when no other analytics port is bound;
 * an event raised before the client is initialized or while kid-safe is active is dropped, not
 * queued.
 */
#include <utility>

#include "platform/system/DateTime.h"
#include "platform/system/ObjectJson.h"
#include "platform/vendors/ProductAnalytics.h"
#include "session/account/AccountService.h"
#include "session/ports/AnalyticsPort.h"

namespace Ports {

namespace {

void ToProductAnalytics(const std::string& name, IAnalytics::Properties properties) {
  if (!Vendors::ProductAnalytics::IsInitialized() || AccountService::KidSafeActive()) return;
  // An event_time the caller has already set is kept, since try_emplace adds the key only when it
  // is missing.
  properties.try_emplace("event_time", System::DateTime::Now().ToString());
  Vendors::ProductAnalytics::LogEvent(name, System::PropertiesToJson(properties), false);
}

}  // namespace

void NullAnalytics::LogLevelEvent(const std::string& name, Properties properties) {
  ToProductAnalytics(name, std::move(properties));
}

void NullAnalytics::LogBoosterEvent(Properties properties) { ToProductAnalytics("Booster_Used", std::move(properties)); }

}  // namespace Ports
