/*
 * Relays POST calls to a backend on the same machine and makes a set number of them fail. Each
 * call first asks Take whether it meets the fault; if not, Forward sends it on and copies the
 * answer back. The test arms the fault through Fail at any time, so the fault, its countdown and
 * its filter share one mutex with the stop flag. That mutex is not held while a call is forwarded.
 */
#include "testing/backend/FaultProxy.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "testing/backend/ServerThread.h"

namespace Testing {

struct FaultProxy::Impl {
  int32_t target = 0;
  httplib::Server server;
  ServerThread listening;
  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::optional<Fault> fault;
  int32_t left = 0;
  std::string function;
  int32_t faulted = 0;

  // The fault this call meets, if any; counts it.
  std::optional<Fault> Take(const httplib::Request& request) {
    const std::lock_guard hold(mutex);
    // The fault stays set once its count is used up; the count alone decides whether it is still
    // active.
    if (!fault || left <= 0) return std::nullopt;
    if (!function.empty()) {
      const auto body = nlohmann::json::parse(request.body, nullptr, false);
      // A call that does not match returns before the countdown, so it uses up none of the planned
      // failures.
      if (request.path != "/CloudScript/ExecuteFunction" || !body.is_object() || body.value("FunctionName", "") != function)
        return std::nullopt;
    }
    // After Fail(Throttled, 2, "F") the first two calls of F are throttled and the third is
    // forwarded. The total in faulted carries on across later Fail calls.
    --left;
    ++faulted;
    return fault;
  }

  // The call passed on; false when the backend could not be reached.
  bool Forward(const httplib::Request& request, httplib::Response& response) const {
    // A client of its own for each call means that parallel calls share no connection and need no
    // lock.
    httplib::Client client("127.0.0.1", target);
    client.set_read_timeout(30, 0);
    httplib::Headers headers;
    // Only the two authentication headers are carried over; httplib writes those that belong to
    // the connection, such as Host and Content-Length, itself.
    for (const auto& [name, value] : request.headers)
      if (name == "X-Authorization" || name == "X-EntityToken") headers.emplace(name, value);
    const auto answer = client.Post(request.path, headers, request.body, "application/json");
    // The response is still untouched here, so the caller can fill in its own failure.
    if (!answer) return false;
    response.status = answer->status;
    for (const auto& [name, value] : answer->headers)
      if (name == "Retry-After") response.set_header(name, value);
    response.set_content(answer->body, answer->get_header_value("Content-Type"));
    return true;
  }

  static void Unavailable(httplib::Response& response) {
    response.status = 503;
    response.set_content("<html><body>Service Unavailable</body></html>", "text/html");
  }
};

FaultProxy::FaultProxy(int32_t targetPort) : impl_(std::make_unique<Impl>()) {
  impl_->target = targetPort;
  impl_->server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
    const std::optional<Fault> met = impl_->Take(request);
    if (!met) {
      // An unreachable backend looks to the client like the Unavailable fault but is not counted
      // in Faulted.
      if (!impl_->Forward(request, response)) Impl::Unavailable(response);
      return;
    }
    switch (*met) {
      case Fault::Unavailable:
        Impl::Unavailable(response);
        return;
      case Fault::Throttled:
        response.status = 429;
        response.set_header("Retry-After", "3");
        response.set_content(
            R"({"code": 429, "status": "TooManyRequests", "retryAfterSeconds": 3, "error": "APIClientRequestRateLimitExceeded", "errorCode": 1199, "errorMessage": "slow down"})",
            "application/json");
        return;
      case Fault::Silent: {
        std::unique_lock lock(impl_->mutex);
        // Releases the mutex while waiting, so other calls can still pass through Take.
        impl_->stopped.wait(lock, [this] { return impl_->stopping; });
        return;
      }
      case Fault::AnswerLost: {
        // The backend acts on the call; the caller hears only that the service failed.
        httplib::Response answered;
        // The result is ignored because the client gets the 503 either way.
        impl_->Forward(request, answered);
        Impl::Unavailable(response);
        return;
      }
    }
  });
  // Each silent call occupies a thread until the proxy stops, so 16 of them at once would leave
  // none for other calls.
  impl_->server.new_task_queue = [] { return new httplib::ThreadPool(16); };
  // One answer per connection, so no idle connection delays the shutdown.
  impl_->server.set_keep_alive_max_count(1);
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  impl_->listening.Listen(impl_->server);
}

FaultProxy::~FaultProxy() {
  {
    const std::lock_guard hold(impl_->mutex);
    impl_->stopping = true;
  }
  // Wakes the silent calls before the server is stopped, as their threads have to finish for it to
  // end.
  impl_->stopped.notify_all();
  impl_->listening.Stop(impl_->server);
}

std::string FaultProxy::BaseAddress() const { return LoopbackAddress(port_); }

// Replaces the earlier fault together with whatever was left of its count; a count of zero or less
// turns failing off.
void FaultProxy::Fail(Fault fault, int32_t times, const std::string& functionName) {
  const std::lock_guard hold(impl_->mutex);
  impl_->fault = fault;
  impl_->left = times;
  impl_->function = functionName;
}

int32_t FaultProxy::Faulted() const {
  const std::lock_guard hold(impl_->mutex);
  return impl_->faulted;
}

}  // namespace Testing
