/*
 * Runs one HTTP request at a time and reports its outcome from Poll, on the owner's frame step.
 * The three request methods refuse while one is pending, then hand over to Start, which stores the
 * callbacks and sends. The reply is written into a record shared by the connection and the send
 * callback; dropping the connection's share is how a time-out or a stop discards a late reply.
 */
#include "social/legacy/UrlConnection.h"

#include <cmath>
#include <exception>
#include <utility>

#include "foundation/data/TextUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace {

// The platform's own deadline stands behind ours, so that a request without a time-out still ends.
constexpr int32_t kTransportSlackSeconds = 5;
constexpr int32_t kNoTimeOutDeadlineSeconds = 300;

// Two bytes per UTF-16 unit, low byte first: "A" becomes 41 00 in hex.
std::string Utf16LittleEndian(const std::string& text) {
  std::string out;
  for (const char16_t unit : TextUtils::ToUtf16(text)) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
  }
  return out;
}

// Works byte by byte, so a UTF-8 é becomes %C3%A9. The full form escapes the marks - _ . ~ as
// well, turning "a-b" into "a%2Db".
std::string Escape(const std::string& text, bool full) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Without the cast, a byte above 7F could be negative where char is signed, and would index
    // outside the hex digits.
    const auto byte = static_cast<uint8_t>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       (!full && (byte == '-' || byte == '_' || byte == '.' || byte == '~'));
    if (plain) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(hex[byte >> 4]);
      out.push_back(hex[byte & 0x0F]);
    }
  }
  return out;
}

}  // namespace

bool UrlConnection::Start(Http::HttpRequest request, UrlRequestCallback onReply, UrlErrorCallback onError, void* userData) {
  requestCallback = std::move(onReply);
  errorCallback = std::move(onError);
  pUserData = userData;
  // Rounded up to whole seconds before the slack is added: 2.1 gives 3 + 5 = 8.
  request.timeoutSeconds =
      timeOut > 0.0f ? static_cast<int32_t>(std::ceil(timeOut)) + kTransportSlackSeconds : kNoTimeOutDeadlineSeconds;
  auto pending = std::make_shared<WebRequest>();
  connection = pending;
  requestPending = true;
  // The reply lands in its own request's record only.
  Http::HttpClient::Send(std::move(request), [pending](const Http::HttpResponse& response) {
    pending->response = response;
    pending->done = true;
  });
  return true;
}

bool UrlConnection::NewRequest(const std::string& url, UrlRequestCallback onReply, UrlErrorCallback onError, void* userData,
                               float timeOutSeconds) {
  if (requestPending) return false;
  timeOut = timeOutSeconds;
  Http::HttpRequest request;
  request.method = "GET";
  request.url = url;
  return Start(std::move(request), std::move(onReply), std::move(onError), userData);
}

bool UrlConnection::NewRequestWithPostData(const std::string& url, UrlRequestCallback onReply, UrlErrorCallback onError,
                                           void* userData, const std::vector<uint8_t>& bytes) {
  if (requestPending) return false;
  Engine::Debug::Log("Request URL: " + url);
  Http::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.headers = {{"Content-Type", std::string("multipart/form-data; boundary=") + MultipartBoundary}};
  request.body = std::string("--") + MultipartBoundary + "\r\n" +
                 "Content-Disposition: form-data; name=\"fnam\"; filename=\"temp.bin\"\r\n" +
                 "Content-Type: form-data\r\n\r\n" + std::string(bytes.begin(), bytes.end()) + "\r\n--" +
                 MultipartBoundary + "--\r\n";
  return Start(std::move(request), std::move(onReply), std::move(onError), userData);
}

bool UrlConnection::NewRequestWithPostDataString(const std::string& url, UrlRequestCallback onReply, UrlErrorCallback onError,
                                                 void* userData, const std::string& text) {
  if (requestPending) return false;
  Engine::Debug::Log("Request URL: " + url);
  // The posted text may carry a player's data: only its size goes to the log.
  Engine::Debug::Log("Post Data length: " + std::to_string(text.size()));
  Http::HttpRequest request;
  // The text goes out as a PUT, while the byte form above is a POST.
  request.method = "PUT";
  request.url = url;
  request.body = Utf16LittleEndian(text);
  return Start(std::move(request), std::move(onReply), std::move(onError), userData);
}

void UrlConnection::Poll() { Poll(Engine::Time::deltaTime()); }

void UrlConnection::Poll(float frameSeconds) {
  if (!requestPending) return;
  // Holds the record for the rest of this step, since a callback may start a new request and
  // replace the connection's own.
  const std::shared_ptr<WebRequest> request = connection;
  if (request && request->done) {
    // Cleared before any callback runs, so that a callback can start the next request on this same
    // connection.
    requestPending = false;
    const Http::HttpResponse& response = request->response;
    // Status 0 and anything from 400 up go to the error callback; 1 to 399 count as replies.
    const bool failed = response.status == 0 || response.status >= 400;
    if (failed) {
      if (errorCallback) errorCallback(pUserData, *this);
      return;
    }
    // An exception thrown while the reply is handled is logged and then reported as a failed
    // request.
    try {
      if (requestCallback) requestCallback(pUserData, std::vector<uint8_t>(response.body.begin(), response.body.end()), *this);
    } catch (const std::exception& e) {
      Engine::Debug::LogWarning(std::string("UrlConnection request callback failed: ") + e.what());
      if (errorCallback) errorCallback(pUserData, *this);
    }
    return;
  }
  // Reached only when no reply has landed, so a reply that arrives in the last frame still wins
  // over the time-out.
  if (timeOut > 0.0f) {
    timeOut -= frameSeconds;
    if (timeOut <= 0.0f) {
      Engine::Debug::LogWarning("UrlConnection Timeout!");
      requestPending = false;
      connection.reset();  // its late reply reaches nobody
      if (errorCallback) errorCallback(pUserData, *this);
    }
  }
}

bool UrlConnection::StopRequest() {
  // Once the reply has landed it is too late to stop, and the next Poll delivers it. A successful
  // stop calls neither callback.
  if (!requestPending || !connection || connection->done) return false;
  connection.reset();
  requestPending = false;
  return true;
}

std::string UrlConnection::EscapeWithPercents(const std::string& text) { return Escape(text, false); }
std::string UrlConnection::EscapeWithPercentsFull(const std::string& text) { return Escape(text, true); }
