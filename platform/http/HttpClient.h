#pragma once
// HTTP over libcurl: requests run on one worker thread, in the order sent, and their completions
// come back on the main thread through the engine's main-thread dispatcher (drained once per
// frame). A call that gets no HTTP answer (refused, unreachable, timed out) completes with status 0
// and the transport's error text.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Http {

struct HttpRequest {
  std::string method = "POST";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  int32_t timeoutSeconds = 30;
};

struct HttpResponse {
  int32_t status = 0;                         // 0 when no HTTP answer arrived
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::string transportError;                 // set when status is 0

  std::string Header(const std::string& lowerCaseName) const;
};

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;
  // Queues the request; onComplete runs later on the main thread.
  static void Send(HttpRequest request, Completion onComplete);
  // Runs the request on the calling thread.
  static HttpResponse SendNow(const HttpRequest& request);
  // Requests sent but whose completion has not run yet.
  static int32_t Pending();
};

}  // namespace Http
