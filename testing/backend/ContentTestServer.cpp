/*
 * Serves files from an in-memory map over HTTP and counts the requests per path. Server threads
 * and the test share both maps under one mutex, so files can be put or removed while clients are
 * loading.
 */
#include "testing/backend/ContentTestServer.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "testing/backend/ServerThread.h"

namespace Testing {

struct ContentTestServer::Impl {
  httplib::Server server;
  ServerThread listening;
  mutable std::mutex lock;
  std::map<std::string, std::string> files;
  std::map<std::string, int32_t> requests;
};

ContentTestServer::ContentTestServer() : impl_(std::make_unique<Impl>()) {
  impl_->server.Get(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
    // The leading slash lies outside the captured group, so "/catalog.json" is looked up as
    // "catalog.json", the form that Put, Remove and Requests expect.
    const std::string path = request.matches[1];
    std::lock_guard guard(impl_->lock);
    // Counted before the lookup, so requests answered with 404 are included.
    ++impl_->requests[path];
    const auto it = impl_->files.find(path);
    if (it == impl_->files.end()) {
      response.status = 404;
      return;
    }
    response.set_content(it->second, "application/octet-stream");
  });
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  impl_->listening.Listen(impl_->server);
}

ContentTestServer::~ContentTestServer() {
  impl_->listening.Stop(impl_->server);
}

std::string ContentTestServer::BaseAddress() const { return LoopbackAddress(port_); }

void ContentTestServer::Put(const std::string& path, std::string body) {
  std::lock_guard guard(impl_->lock);
  impl_->files[path] = std::move(body);
}

// Removing an unknown path does nothing, and the path's request count is kept.
void ContentTestServer::Remove(const std::string& path) {
  std::lock_guard guard(impl_->lock);
  impl_->files.erase(path);
}

int32_t ContentTestServer::Requests(const std::string& path) const {
  std::lock_guard guard(impl_->lock);
  const auto it = impl_->requests.find(path);
  return it == impl_->requests.end() ? 0 : it->second;
}

}  // namespace Testing
