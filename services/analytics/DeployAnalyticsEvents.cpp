#include "services/analytics/DeployAnalyticsEvents.h"

#include <zlib.h>

#include <exception>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/http/HttpClient.h"
#include "services/analytics/CindralDataAnalytics.h"

namespace {

bool IsAllowedAddress(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return true;
  return url.rfind("http://127.0.0.1:", 0) == 0 || url.rfind("http://127.0.0.1/", 0) == 0;
}

void Tell(const DeployAnalyticsEvents::Done& done, bool sent) {
  if (done) done(sent);
}

}  // namespace

void DeployAnalyticsEvents::sendEvent(const std::string& allevents, const std::string& env, Done done) {
  try {
    const auto events = nlohmann::ordered_json::parse(allevents);
    if (!events.is_array()) throw std::invalid_argument("the events are no list");
    SendEventToEndPoint(nlohmann::ordered_json{{"events", events}}.dump(2), env, std::move(done));
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Exception in Sending Event") + e.what());
    Tell(done, false);
  }
}

void DeployAnalyticsEvents::SendEventToEndPoint(const std::string& jsondata, const std::string& env, Done done) {
  const std::string host = env == "PROD" ? Engine::PlayerPrefs::GetString(ProductionHostSetting, DefaultProductionHost)
                                         : Engine::PlayerPrefs::GetString(TestingHostSetting, DefaultTestingHost);
  const std::string gameId =
      Engine::PlayerPrefs::GetString(CindralDataAnalytics::GameIdSetting, CindralDataAnalytics::DefaultGameId);
  SendCompressedJsonAsync(host + "/games/" + gameId + "/events", Engine::PlayerPrefs::GetString(CredentialSetting, ""),
                          CompressData(jsondata), std::move(done));
}

void DeployAnalyticsEvents::SendCompressedJsonAsync(const std::string& url, const std::string& authorizationHeader,
                                                    std::vector<uint8_t> compressedData, Done done) {
  // "Basic <credential>": the second word is the credential.
  std::istringstream words(authorizationHeader);
  std::string scheme, credential;
  words >> scheme >> credential;
  if (credential.empty()) {
    Engine::Debug::LogWarning("The in-house events were not sent: no credential is set");
    Tell(done, false);
    return;
  }
  if (!IsAllowedAddress(url)) {
    Engine::Debug::LogWarning("The in-house events were not sent: the service must be reached over HTTPS");
    Tell(done, false);
    return;
  }
  Http::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.headers = {{"Content-Type", "application/json"},
                     {"Content-Encoding", "gzip"},
                     {"Accept-Encoding", "gzip"},
                     {"Authorization", "Basic " + credential}};
  request.body.assign(compressedData.begin(), compressedData.end());
  request.maxBodyBytes = 64 * 1024;
  Http::HttpClient::Send(std::move(request), [url, done = std::move(done)](const Http::HttpResponse& response) {
    const bool sent = response.status >= 200 && response.status < 300;
    if (sent) {
      Engine::Debug::Log("Data successfully sent. " + url);
    } else {
      Engine::Debug::LogWarning("Data Failed to sent. " + (response.statusText.empty() ? std::to_string(response.status)
                                                                                        : response.statusText));
    }
    Tell(done, sent);
  });
}

std::vector<uint8_t> DeployAnalyticsEvents::CompressData(const std::string& data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip could not start");
  std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  const auto written = stream.total_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("gzip failed");
  out.resize(written);
  return out;
}
