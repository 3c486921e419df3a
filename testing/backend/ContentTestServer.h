#pragma once
// Test support: a local HTTP server on 127.0.0.1 standing for the content-delivery service. It
// answers GET of the files the test put (the catalogue "catalog.json" and bundles) and 404 for
// any other, and counts the requests of each path.
#include <cstdint>
#include <memory>
#include <string>

namespace Testing {

class ContentTestServer {
 public:
  ContentTestServer();
  ~ContentTestServer();
  ContentTestServer(const ContentTestServer&) = delete;
  ContentTestServer& operator=(const ContentTestServer&) = delete;

  // "http://127.0.0.1:<port>".
  std::string BaseAddress() const;
  // Serves the body at "/<path>"; replaces an earlier one.
  void Put(const std::string& path, std::string body);
  void Remove(const std::string& path);
  int32_t Requests(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int32_t port_ = 0;
};

}  // namespace Testing
