#pragma once
// The stand-in of the publisher's in-house event-logger library: it keeps the queued events, says
// when a batch is due (the batch size reached, an instant event, or the batch interval passed with
// events waiting) and hands the queue out as a JSON array. Every call that changes it is appended
// as one JSON line to the analytics file and written to the log; it reaches no network.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vendors {

// The device as the library reads it.
class InHouseDeviceInfo {
 public:
  InHouseDeviceInfo();  // throws under --analytics fail
  std::string getDeviceManufacturer() const;
  std::string getDeviceModel() const;
  std::string getDeviceType() const;
  int64_t getDeviceMemory() const;
  std::string getDisplayResolution() const;
  std::string getDeviceLanguage() const;
  std::string getOSVersion() const;
  std::string getOSName() const;
  std::string getLocalDeviceIpAddress() const;
  bool isPushNotificationEnabled() const;
  std::string getCurrentAppVersion() const;
  std::string getCurrentDeviceTime() const;
};

class InHouseEventLogger {
 public:
  // Throws under --analytics fail.
  InHouseEventLogger(const std::string& endpoint, const std::string& playerId, const std::string& gameId, bool batched,
                     bool debug);

  void doFlush(bool flush);
  void setPublicIpAddToSend(const std::string& ipAddress);
  void updateMaxBatchSize(int32_t size);
  void updateMaxBatchInterval(int64_t milliseconds);
  void logEventWithJSONPayload(const std::string& name, const std::string& payloadJson, const std::string& eventId,
                               bool sendInstantly, const std::string& extraA, const std::string& extraB);
  // The queued events as a JSON array text: {"event_name", "event_id", "payload", "ip_address"} each.
  std::string getAllEventInQueue() const;
  // The same events as values, for a reader that would only parse that text again.
  const std::vector<nlohmann::ordered_json>& eventsInQueue() const { return queue_; }
  int32_t getCurrentBatchedEventsSize() const;
  bool shouldFlush() const;
  void clearEventQueue();
  // Ours: drops the oldest `count` events only, those a batch carried.
  void clearFirstEvents(int32_t count);
  int64_t getCurrentBatchedIntervalRemaining() const;

  const std::string& publicIpAddress() const { return ipAddress_; }

 private:
  void Write(const char* kind, nlohmann::ordered_json fields) const;

  std::string endpoint_;
  std::string playerId_;
  std::string gameId_;
  std::string ipAddress_;
  int32_t maxBatchSize_ = 15;
  int64_t maxBatchIntervalMs_ = 60000;
  bool instant_ = false;
  double batchStartSeconds_ = 0.0;
  std::vector<nlohmann::ordered_json> queue_;
};

}  // namespace Vendors
