#pragma once
// HTTP over libcurl: requests run side by side on one worker thread, each within its own deadline
// counted from when it was sent, so that a server that never answers fails every waiting call
// within one deadline rather than one after another. Their completions come back on the main
// thread through the engine's main-thread dispatcher (drained once per frame), in the order they
// finish. A call that gets no HTTP answer (refused, unreachable, timed out, cut off) completes with
// status 0 and the transport's error text; an answer longer than the request's limit is not read
// further and completes with its status, an empty body and `bodyTooLarge`.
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
  int64_t maxBodyBytes = 0;  // 0: no limit
};

struct HttpResponse {
  int32_t status = 0;                         // 0 when no HTTP answer arrived
  std::string statusText;                     // the status line's reason ("Internal Server Error"), when given
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  bool bodyTooLarge = false;                  // the body passed maxBodyBytes; body is then empty
  std::string transportError;                 // why no answer, or no body, came

  std::string Header(const std::string& lowerCaseName) const;
};

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;
  // Starts the request; onComplete runs later on the main thread.
  static void Send(HttpRequest request, Completion onComplete);
  // Runs the request on the calling thread.
  static HttpResponse SendNow(const HttpRequest& request);
  // Requests sent but whose completion has not run yet.
  static int32_t Pending();
};

}  // namespace Http
