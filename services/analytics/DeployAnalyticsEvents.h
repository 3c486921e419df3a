#pragma once
// Sends a batch of in-house events straight to the in-house service over HTTP, gzip-compressed,
// with the Basic credential of its setting. Only the test operation uses it. Without a credential
// nothing is sent; the credential never reaches a log line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DeployAnalyticsEvents {
 public:
  static constexpr const char* ProductionHostSetting = "inhouse-host";
  static constexpr const char* DefaultProductionHost = "https://events.dwimbles.example";
  static constexpr const char* TestingHostSetting = "inhouse-test-host";
  static constexpr const char* DefaultTestingHost = "https://events-qa.dwimbles.example";
  // "Basic <credential>"; empty by default.
  static constexpr const char* CredentialSetting = "inhouse-credential";

  // Done hears whether the service took the batch (tests wait on it).
  using Done = std::function<void(bool sent)>;

  static void sendEvent(const std::string& allevents, const std::string& env, Done done = {});
  static void SendEventToEndPoint(const std::string& jsondata, const std::string& env, Done done = {});
  static void SendCompressedJsonAsync(const std::string& url, const std::string& authorizationHeader,
                                      std::vector<uint8_t> compressedData, Done done = {});
  static std::vector<uint8_t> CompressData(const std::string& data);
};
