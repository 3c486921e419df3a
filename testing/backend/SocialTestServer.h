#pragma once
// Test support: a local HTTP server on 127.0.0.1 standing for the older social web service. It
// answers any method of a path with the body the test set (after an optional delay, to stand for
// a slow server), 404 for any other path, and keeps every request: method, path with its query,
// raw body and the files of a multipart form. It derives the social salts from the key table on
// its own, as the real server would, and signs interaction records with them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

class SocialTestServer {
 public:
  struct FormFile {
    std::string name;
    std::string filename;
    std::string content;
  };
  struct Received {
    std::string method;
    std::string target;  // path and query
    std::string body;
    std::vector<FormFile> files;
  };

  SocialTestServer();
  ~SocialTestServer();
  SocialTestServer(const SocialTestServer&) = delete;
  SocialTestServer& operator=(const SocialTestServer&) = delete;

  // "http://127.0.0.1:<port>".
  std::string BaseAddress() const;
  void Answer(const std::string& path, std::string body, int32_t status = 200, int32_t delayMilliseconds = 0);
  std::vector<Received> Requests() const;

  // The text salt of a slot, derived from the first bytes of the key table.
  static std::string Salt(const std::vector<uint8_t>& table, int32_t slot, uint32_t length = 14);
  // A signed interaction record: data, type, sender, names, service type (as it stands in the
  // record and as it enters the digest), app version, age.
  static std::string Record(const std::string& salt, const std::string& data, int32_t type, const std::string& userId,
                            const std::string& firstName, const std::string& lastName, const std::string& serviceField,
                            const std::string& serviceInDigest, const std::string& appVersion, int64_t age);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int32_t port_ = 0;
};

}  // namespace Testing
