/*
 * Serves scripted answers over HTTP from background threads while the test runs on its own. Each
 * POST is parsed, recorded, turned into a Reply by Answer and written out by Deliver, which also
 * acts out the faults. One mutex guards the scripts, the record and the stop flag, since test and
 * server threads both use them. It is not held while a handler runs. On destruction, the waiting
 * silent calls must be released before the server is stopped.
 */
#include "testing/backend/BackendTestServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <thread>

#include "testing/backend/UtcText.h"
#include "testing/backend/ServerThread.h"

namespace Testing {

using Json = BackendTestServer::Json;
using Reply = BackendTestServer::Reply;

Reply Reply::Success(const Json& data) {
  return Reply{200, {}, Json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump()};
}

Reply Reply::Error(int32_t httpCode, const std::string& status, const std::string& error, int32_t errorCode,
                   const std::string& message) {
  return Reply{httpCode,
               {},
               Json{{"code", httpCode}, {"status", status}, {"error", error}, {"errorCode", errorCode}, {"errorMessage", message}}
                   .dump()};
}

// The delay goes out both as a header and in the body, so a client reading either one gets the
// same number.
Reply Reply::Throttled(int32_t retryAfterSeconds) {
  return Reply{429,
               {{"Retry-After", std::to_string(retryAfterSeconds)}},
               Json{{"code", 429},
                    {"status", "TooManyRequests"},
                    {"retryAfterSeconds", retryAfterSeconds},
                    {"error", "APIClientRequestRateLimitExceeded"},
                    {"errorCode", 1199},
                    {"errorMessage", "The request rate is too high"}}
                   .dump()};
}

// The status is 200 and the object is left open, so only parsing the body reveals the failure.
Reply Reply::Malformed() { return Reply{200, {}, "{\"code\": 200, \"status\": \"OK\", \"data\": {"}; }

Reply Reply::Raw(int32_t status, const std::string& contentType, const std::string& body) {
  Reply r{status, {}, body};
  r.contentType = contentType;
  return r;
}

Reply Reply::Silent() {
  Reply r;
  r.fault = Fault::Silent;
  return r;
}

Reply Reply::Dropped() {
  Reply r;
  r.fault = Fault::Dropped;
  return r;
}

// Records just the size; Deliver produces the text as it is sent, so a large reply takes no
// matching memory.
Reply Reply::Huge(size_t bytes, bool sized) {
  Reply r;
  r.fault = Fault::Huge;
  r.size = bytes;
  r.sized = sized;
  return r;
}

Reply Reply::FunctionResult(const std::string& functionName, const Json& result) {
  return Success(Json{{"FunctionName", functionName}, {"FunctionResult", result}, {"ExecutionTimeMilliseconds", 3}});
}

// The envelope is still a success; the data holds "Error" in place of "FunctionResult", which is
// how a caller tells the two apart.
Reply Reply::FunctionExecutionError(const std::string& functionName, const std::string& error, const std::string& message) {
  return Success(Json{{"FunctionName", functionName},
                      {"Error", Json{{"Error", error}, {"Message", message}, {"StackTrace", ""}}}});
}

struct BackendTestServer::Impl {
  httplib::Server server;
  ServerThread listening;
  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Handler> handlers;
  std::map<std::string, Handler> functions;
  std::vector<Received> received;

  // Authentication is checked before any scripted handler runs, so a script cannot answer a call
  // that lacks its credentials. After that comes the handler for the path, then the default login
  // or the function scripts, and last a 404.
  Reply Answer(const std::string& path, const httplib::Request& request, const Json& body) {
    Handler handler;
    {
      // The handler is copied out under the lock and called without it, so it may itself call On
      // or Requests, and replacing it meanwhile does not disturb a running call.
      std::lock_guard lock(mutex);
      auto it = handlers.find(path);
      if (it != handlers.end()) handler = it->second;
    }
    const bool login = path.rfind("/Client/LoginWith", 0) == 0;
    if (login) {
      // A body that was not valid JSON arrives here as null, which contains no key, so it gets
      // this 400 too.
      if (!body.contains("TitleId")) return Reply::Error(400, "BadRequest", "InvalidParams", 1000, "TitleId is required");
    } else if (path == "/CloudScript/ExecuteFunction") {
      // Function calls are checked against the entity token, the remaining calls against the
      // session ticket.
      if (request.get_header_value("X-EntityToken") != EntityToken)
        return Reply::Error(401, "Unauthorized", "NotAuthenticated", 1074, "no valid entity token");
    } else if (request.get_header_value("X-Authorization") != SessionTicket) {
      return Reply::Error(401, "Unauthorized", "NotAuthenticated", 1074, "no valid session ticket");
    }
    // A handler set with On for the ExecuteFunction path therefore takes precedence over those set
    // with OnFunction.
    if (handler) return handler(body);
    if (login) {
      return Reply::Success(Json{{"PlayFabId", "A1B2C3D4"},
                                 {"SessionTicket", SessionTicket},
                                 {"NewlyCreated", false},
                                 {"EntityToken",
                                  Json{{"EntityToken", EntityToken},
                                       {"TokenExpiration", UtcText(std::chrono::system_clock::now() + std::chrono::hours(24))},
                                       {"Entity", Json{{"Id", "E1F2"}, {"Type", "title_player_account"}}}}}});
    }
    if (path == "/CloudScript/ExecuteFunction") {
      const std::string name = body.value("FunctionName", "");
      Handler function;
      {
        std::lock_guard lock(mutex);
        auto it = functions.find(name);
        if (it != functions.end()) function = it->second;
      }
      if (!function) return Reply::Error(400, "BadRequest", "CloudScriptNotFound", 1298, "no function " + name);
      // A call without a parameter gives the handler a null value.
      return function(body.contains("FunctionParameter") ? body["FunctionParameter"] : Json());
    }
    return Reply::Error(404, "NotFound", "InvalidAPIEndpoint", 1131, "no operation " + path);
  }

  void Deliver(const Reply& reply, httplib::Response& response) {
    switch (reply.fault) {
      case Reply::Fault::None:
        response.set_content(reply.body, reply.contentType);
        return;
      case Reply::Fault::Silent: {
        std::unique_lock lock(mutex);
        // The wait gives up the mutex, so other calls proceed. The predicate covers spurious
        // wake-ups and a stop that was flagged before the wait began.
        stopped.wait(lock, [this] { return stopping; });
        response.set_content("", reply.contentType);
        return;
      }
      case Reply::Fault::Dropped:
        // Announces 64 bytes, then the provider refuses to write any, which makes httplib end the
        // connection with the body missing.
        response.set_content_provider(
            64, reply.contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
      case Reply::Fault::Huge: {
        // A JSON object that never closes, written in pieces of one shared block.
        static const std::string block = R"({"code": 200, "data": ")" + std::string(64 * 1024, 'x');
        // Captured by value because the provider runs after this method has returned and the
        // caller's reply is gone; the block is static for the same reason.
        const size_t total = reply.size;
        const auto write = [total](size_t offset, httplib::DataSink& sink) {
          if (offset >= total) return false;
          // The last piece is cut to fit: with 100000 bytes in all and a block of 65559, the
          // pieces are 65559 and 34441.
          return sink.write(block.data(), std::min(block.size(), total - offset));
        };
        if (reply.sized) {
          response.set_content_provider(total, reply.contentType,
                                        [write](size_t offset, size_t, httplib::DataSink& sink) { return write(offset, sink); });
        } else {
          // Without a Content-Length the end has to be signalled by done(); returning false there
          // would count as a broken transfer.
          response.set_chunked_content_provider(reply.contentType, [write, total](size_t offset, httplib::DataSink& sink) {
            if (offset >= total) {
              sink.done();
              return true;
            }
            return write(offset, sink);
          });
        }
        return;
      }
    }
  }
};

BackendTestServer::BackendTestServer() : impl_(std::make_unique<Impl>()) {
  // Paths outside these two groups get httplib's own 404 and are not recorded.
  impl_->server.Post(R"(/(Client|CloudScript)/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
    // Parsing with exceptions off marks bad input as discarded; it is turned into null so that the
    // call is still recorded and answered.
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded()) body = Json();
    {
      // Recorded before answering, so refused and silent calls show up in Requests too. The lock
      // must end with this block, as Answer takes the same mutex, which is not recursive.
      std::lock_guard lock(impl_->mutex);
      Received r{request.path, {}, body};
      for (const auto& [name, value] : request.headers) r.headers[name] = value;
      impl_->received.push_back(std::move(r));
    }
    const Reply reply = impl_->Answer(request.path, request, body);
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    impl_->Deliver(reply, response);
  });
  // Enough threads for every call of a test in flight at once, silent ones included; one answer per
  // connection, so that no idle connection holds the server open when it stops.
  impl_->server.new_task_queue = [] { return new httplib::ThreadPool(64); };
  impl_->server.set_keep_alive_max_count(1);
  int listening = -1;
  // Setting this callback replaces httplib's default, so the default options are applied by hand.
  // It runs inside bind_to_any_port below, while the captured local is still alive.
  impl_->server.set_socket_options([&listening](socket_t sock) {
    httplib::default_socket_options(sock);
    listening = sock;
  });
  // The system picks a free port, so several servers can run side by side.
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  // httplib listens with a backlog of 5, which drops the connections of a burst of calls beyond it
  // (their client tries again a second later); listening again widens it.
  if (listening >= 0) ::listen(listening, 128);
  impl_->listening.Listen(impl_->server);
}

BackendTestServer::~BackendTestServer() {
  {
    // The flag is set under the mutex so that a silent call cannot miss it between testing the
    // predicate and going to sleep. Stopping first would leave those calls holding worker threads
    // that httplib joins when it ends.
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->stopped.notify_all();
  impl_->listening.Stop(impl_->server);
}

std::string BackendTestServer::BaseAddress() const { return LoopbackAddress(port_); }

// Applies to calls looked up from now on. An empty handler brings back the default answer for the
// path.
void BackendTestServer::On(const std::string& path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->handlers[path] = std::move(handler);
}

void BackendTestServer::OnFunction(const std::string& functionName, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->functions[functionName] = std::move(handler);
}

// Returns a copy, so the caller can go through it while further calls arrive.
std::vector<BackendTestServer::Received> BackendTestServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

// Searches from the newest call back. Null also results when that call carried no parameter, and
// calls refused for a bad token count as well.
Json BackendTestServer::LastFunctionParameters(const std::string& functionName) const {
  std::lock_guard lock(impl_->mutex);
  for (auto it = impl_->received.rbegin(); it != impl_->received.rend(); ++it) {
    if (it->path == "/CloudScript/ExecuteFunction" && it->body.value("FunctionName", "") == functionName)
      return it->body.contains("FunctionParameter") ? it->body["FunctionParameter"] : Json();
  }
  return Json();
}

}  // namespace Testing
