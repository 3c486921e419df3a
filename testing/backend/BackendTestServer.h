#pragma once
// Test support: a local HTTP server on 127.0.0.1 that answers as the backend service does. It logs
// players in (session ticket and entity token, the token expiring 24 hours later), checks the
// auth header of every other call, and answers each operation or cloud function with what the
// test scripted: success and error envelopes, throttling (429 with Retry-After), a function error
// inside a 200, or a body that is no JSON; and as a faulty server does: no answer at all, a
// connection cut off after the headers, a body of any size, any status and content type. It keeps
// every request it received.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Testing {

class BackendTestServer {
 public:
  using Json = nlohmann::ordered_json;

  struct Reply {
    enum class Fault {
      None,
      Silent,   // never answers (until the server stops)
      Dropped,  // sends the headers, then closes the connection
      Huge,     // sends `size` bytes of JSON-looking text
    };
    int32_t status = 200;
    std::map<std::string, std::string> headers;
    std::string body;
    std::string contentType = "application/json";
    Fault fault = Fault::None;
    size_t size = 0;
    bool sized = true;  // Huge: with Content-Length, else chunked


    static Reply Success(const Json& data);
    static Reply Error(int32_t httpCode, const std::string& status, const std::string& error, int32_t errorCode,
                       const std::string& message);
    static Reply Throttled(int32_t retryAfterSeconds);
    static Reply Malformed();
    // Any body with any status, as it stands ("an HTML page").
    static Reply Raw(int32_t status, const std::string& contentType, const std::string& body);
    static Reply Silent();
    static Reply Dropped();
    static Reply Huge(size_t bytes, bool sized);
    // ExecuteFunction: the function returned this value (the game's envelope).
    static Reply FunctionResult(const std::string& functionName, const Json& result);
    // ExecuteFunction: the function failed to run (an error inside a 200).
    static Reply FunctionExecutionError(const std::string& functionName, const std::string& error, const std::string& message);
  };

  struct Received {
    std::string path;
    std::map<std::string, std::string> headers;
    Json body;
  };

  using Handler = std::function<Reply(const Json& body)>;

  BackendTestServer();
  ~BackendTestServer();
  BackendTestServer(const BackendTestServer&) = delete;
  BackendTestServer& operator=(const BackendTestServer&) = delete;

  // "http://127.0.0.1:<port>".
  std::string BaseAddress() const;
  int32_t Port() const { return port_; }

  // Answers POST path ("/Client/GetUserData") with the handler; replaces an earlier one.
  void On(const std::string& path, Handler handler);
  // Answers ExecuteFunction calls of this function; the handler gets the FunctionParameter.
  void OnFunction(const std::string& functionName, Handler handler);

  std::vector<Received> Requests() const;
  // The FunctionParameter of the last call of the function; null when none came.
  Json LastFunctionParameters(const std::string& functionName) const;

  // What the server issues at login.
  static constexpr const char* SessionTicket = "test-session-ticket";
  static constexpr const char* EntityToken = "test-entity-token";

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int32_t port_ = 0;
};

}  // namespace Testing
