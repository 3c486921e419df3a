/*
 * Queues events in memory and tells the caller when a batch is due, while every change is also
 * recorded through AnalyticsSink. The caller drives the cycle: log events, ask shouldFlush, read
 * the queue, then clear the events that were carried. Nothing leaves the queue by itself; doFlush
 * only records the call. The batch size, the batch interval and the instant flag together decide
 * when a batch is due.
 */
#include "platform/vendors/InHouseEventLogger.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"
#include "platform/vendors/AnalyticsSink.h"

namespace Vendors {

namespace {

void ThrowWhenFailing(const char* what) {
  if (AnalyticsSink::CurrentMode() == AnalyticsSink::Mode::Fail) throw std::runtime_error(std::string(what) + " failed to start");
}

}  // namespace

// Under mode Fail the constructor throws, so no object exists to ask; otherwise the getters give
// fixed values, except for the app version and the time.
InHouseDeviceInfo::InHouseDeviceInfo() { ThrowWhenFailing("the device information"); }
std::string InHouseDeviceInfo::getDeviceManufacturer() const { return "Desktop"; }
std::string InHouseDeviceInfo::getDeviceModel() const { return "Linux PC"; }
std::string InHouseDeviceInfo::getDeviceType() const { return "desktop"; }
int64_t InHouseDeviceInfo::getDeviceMemory() const { return 0; }
std::string InHouseDeviceInfo::getDisplayResolution() const { return "1080x1920"; }
std::string InHouseDeviceInfo::getDeviceLanguage() const { return "en"; }
std::string InHouseDeviceInfo::getOSVersion() const { return "1"; }
std::string InHouseDeviceInfo::getOSName() const { return "Linux"; }
std::string InHouseDeviceInfo::getLocalDeviceIpAddress() const { return "127.0.0.1"; }
bool InHouseDeviceInfo::isPushNotificationEnabled() const { return false; }
std::string InHouseDeviceInfo::getCurrentAppVersion() const { return Engine::Application::version(); }
std::string InHouseDeviceInfo::getCurrentDeviceTime() const { return System::DateTime::Now().ToString(); }

InHouseEventLogger::InHouseEventLogger(const std::string& endpoint, const std::string& playerId, const std::string& gameId,
                                       bool batched, bool debug)
    : endpoint_(endpoint), playerId_(playerId), gameId_(gameId), batchStartSeconds_(System::Clock::RealtimeSeconds()) {
  ThrowWhenFailing("the in-house event logger");
  Write("create", {{"endpoint", endpoint}, {"playerId", playerId}, {"gameId", gameId}, {"batched", batched}, {"debug", debug}});
}

void InHouseEventLogger::Write(const char* kind, nlohmann::ordered_json fields) const {
  nlohmann::ordered_json entry{{"service", "in-house"}, {"kind", kind}};
  // Copied in after service and kind, so those two lead every entry. The fields were taken by
  // value, so moving out of them leaves the caller's object alone.
  for (auto& [key, value] : fields.items()) entry[key] = std::move(value);
  AnalyticsSink::Append(entry);
}

void InHouseEventLogger::doFlush(bool flush) { Write("doFlush", {{"value", flush}}); }

void InHouseEventLogger::setPublicIpAddToSend(const std::string& ipAddress) {
  // An unchanged address writes no entry. Events already queued keep the address they were logged
  // with.
  if (ipAddress == ipAddress_) return;
  ipAddress_ = ipAddress;
  Write("setPublicIpAddToSend", {{"value", ipAddress}});
}

void InHouseEventLogger::updateMaxBatchSize(int32_t size) {
  // Never below 1: a size of 0 or -3 is stored, and recorded, as 1, which makes every single event
  // a due batch.
  maxBatchSize_ = std::max<int32_t>(1, size);
  Write("updateMaxBatchSize", {{"value", maxBatchSize_}});
}

void InHouseEventLogger::updateMaxBatchInterval(int64_t milliseconds) {
  // An interval of 0 makes any waiting event due at the next check.
  maxBatchIntervalMs_ = std::max<int64_t>(0, milliseconds);
  Write("updateMaxBatchInterval", {{"value", maxBatchIntervalMs_}});
}

void InHouseEventLogger::logEventWithJSONPayload(const std::string& name, const std::string& payloadJson,
                                                 const std::string& eventId, bool sendInstantly, const std::string&,
                                                 const std::string&) {
  // The payload travels as the caller wrote it; one that is no JSON is kept as its text.
  nlohmann::ordered_json payload = nlohmann::ordered_json::parse(payloadJson, nullptr, false);
  if (payload.is_discarded()) payload = payloadJson;
  // The interval runs from the first event of a batch. Without this restart, an event logged after
  // a long idle time would be due at once.
  if (queue_.empty()) batchStartSeconds_ = System::Clock::RealtimeSeconds();
  queue_.push_back({{"event_name", name}, {"event_id", eventId}, {"payload", payload}, {"ip_address", ipAddress_}});
  // Sticks once set: ordinary events logged after an instant one do not take the batch's urgency
  // away.
  instant_ = instant_ || sendInstantly;
  Write("event", {{"name", name}, {"eventId", eventId}, {"sendInstantly", sendInstantly}, {"properties", payload}});
}

std::string InHouseEventLogger::getAllEventInQueue() const {
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  for (const auto& event : queue_) events.push_back(event);
  return events.dump();
}

int32_t InHouseEventLogger::getCurrentBatchedEventsSize() const { return static_cast<int32_t>(queue_.size()); }

bool InHouseEventLogger::shouldFlush() const {
  // An empty queue is never due, however long ago the interval ran out.
  if (queue_.empty()) return false;
  // With the defaults, 15 queued events are due at once, while 14 wait until 60000 ms have passed
  // since the batch began or an instant event joins them.
  return instant_ || static_cast<int32_t>(queue_.size()) >= maxBatchSize_ || getCurrentBatchedIntervalRemaining() <= 0;
}

void InHouseEventLogger::clearEventQueue() { clearFirstEvents(static_cast<int32_t>(queue_.size())); }

void InHouseEventLogger::clearFirstEvents(int32_t count) {
  // Clamped so that the erase stays inside the queue: asking for 20 of 15 events drops 15, and a
  // negative count drops none.
  const auto n = static_cast<size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(queue_.size())));
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
  instant_ = false;
  // Events left in the queue wait a fresh interval from now.
  batchStartSeconds_ = System::Clock::RealtimeSeconds();
  Write("clear", {{"count", n}, {"left", queue_.size()}});
}

int64_t InHouseEventLogger::getCurrentBatchedIntervalRemaining() const {
  // The clock counts seconds and the interval milliseconds: begun at 10.0 and asked at 12.5, 2500
  // ms have passed and 57500 of 60000 remain.
  const double elapsedMs = (System::Clock::RealtimeSeconds() - batchStartSeconds_) * 1000.0;
  return std::max<int64_t>(0, maxBatchIntervalMs_ - static_cast<int64_t>(elapsedMs));
}

}  // namespace Vendors
