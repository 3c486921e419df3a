#pragma once
// A single-request web connection that its owner polls once per frame: one GET, POST or PUT at a
// time, told back through a request callback (the reply bytes) or an error callback, with the
// caller's user data and an optional time-out. A reply is seen only at the owner's poll step, and
// each reply belongs to its own request: one that comes after its request timed out or was
// stopped reaches nobody.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

class UrlConnection {
 public:
  using UrlRequestCallback = std::function<void(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection)>;
  using UrlErrorCallback = std::function<void(void* userData, UrlConnection& connection)>;

  // The reply, once the platform's request has finished.
  struct WebRequest {
    bool done = false;
    Http::HttpResponse response;
  };

  UrlRequestCallback requestCallback;
  UrlErrorCallback errorCallback;
  void* pUserData = nullptr;
  bool requestPending = false;
  float timeOut = 0.0f;  // seconds left; 0 or less: none
  std::shared_ptr<WebRequest> connection;

  bool NewRequest(const std::string& url, UrlRequestCallback onReply, UrlErrorCallback onError, void* userData,
                  float timeOutSeconds);
  bool NewRequestWithPostData(const std::string& url, UrlRequestCallback onReply, UrlErrorCallback onError, void* userData,
                              const std::vector<uint8_t>& bytes);
  bool NewRequestWithPostDataString(const std::string& url, UrlRequestCallback onReply, UrlErrorCallback onError,
                                    void* userData, const std::string& text);
  // The poll step, with this frame's duration.
  void Poll();
  void Poll(float frameSeconds);
  bool StopRequest();

  static std::string EscapeWithPercents(const std::string& text);
  static std::string EscapeWithPercentsFull(const std::string& text);

  static constexpr const char* MultipartBoundary = "dwimbles-form-boundary";

 private:
  bool Start(Http::HttpRequest request, UrlRequestCallback onReply, UrlErrorCallback onError, void* userData);
};
