/*
 * Answers HTTP requests on a thread of its own from a table of replies keyed by path, and logs
 * each request it handles. The constructor registers one handler for GET, POST and PUT, binds a
 * port and returns once the server is running. The test's thread then fills the table through
 * Answer and reads the log through Requests, sharing both with the handler under one lock. Salt
 * and Record are pure functions that touch none of this state.
 */
#include "testing/backend/SocialTestServer.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "testing/backend/ServerThread.h"

namespace Testing {

struct SocialTestServer::Impl {
  struct Reply {
    std::string body;
    int32_t status = 200;
    int32_t delay = 0;
  };
  httplib::Server server;
  ServerThread listening;
  // Guards replies and requests, which the handler uses on the server's threads while the test
  // calls in from its own. Mutable because Requests is const.
  mutable std::mutex lock;
  std::map<std::string, Reply> replies;
  std::vector<Received> requests;
};

SocialTestServer::SocialTestServer() : impl_(std::make_unique<Impl>()) {
  const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Impl::Reply reply{"", 404, 0};
    {
      // Held only while logging and copying the reply, so a delayed answer does not block other
      // requests or the test's own calls.
      std::lock_guard guard(impl_->lock);
      Received received{request.method, request.target, request.body, {}};
      for (const auto& [name, file] : request.files) received.files.push_back({name, file.filename, file.content});
      impl_->requests.push_back(std::move(received));
      // Matches the path without its query, while the log keeps the query in target.
      if (const auto it = impl_->replies.find(request.path); it != impl_->replies.end()) reply = it->second;
    }
    if (reply.delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delay));
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
  };
  // One request a connection, so that stopping never waits on an idle client.
  impl_->server.set_keep_alive_max_count(1);
  impl_->server.Get(R"(/.*)", handler);
  impl_->server.Post(R"(/.*)", handler);
  impl_->server.Put(R"(/.*)", handler);
  // Binding comes before listening, so the port is known when the thread starts.
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  impl_->listening.Listen(impl_->server);
}

SocialTestServer::~SocialTestServer() {
  // The handler uses impl_, so the thread must be joined before the members are destroyed.
  impl_->listening.Stop(impl_->server);
}

std::string SocialTestServer::BaseAddress() const { return LoopbackAddress(port_); }

void SocialTestServer::Answer(const std::string& path, std::string body, int32_t status, int32_t delayMilliseconds) {
  std::lock_guard guard(impl_->lock);
  impl_->replies[path] = {std::move(body), status, delayMilliseconds};
}

std::vector<SocialTestServer::Received> SocialTestServer::Requests() const {
  std::lock_guard guard(impl_->lock);
  return impl_->requests;
}

std::string SocialTestServer::Salt(const std::vector<uint8_t>& table, int32_t slot, uint32_t length) {
  static const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string salt;
  // The table's size is a divisor below, so an empty table has to leave here.
  if (table.empty()) return salt;
  uint64_t h = 0xcbf29ce484222325ull;
  std::vector<uint8_t> input = table;
  // Appends the slot as four bytes, lowest first: slot 258 adds 2, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) input.push_back(static_cast<uint8_t>(static_cast<uint32_t>(slot) >> shift));
  for (const uint8_t b : input) h = (h ^ b) * 0x100000001b3ull;
  for (uint32_t i = 0; i < length; ++i) {
    h = h * 6364136223846793005ull + 1442695040888963407ull;
    const auto b = static_cast<uint8_t>(table[(h >> 33) % table.size()] ^ static_cast<uint8_t>(h >> 56));
    // Folds the byte onto the 62 digits: 61 gives 'z', 62 gives '0' again.
    salt.push_back(digits[b % 62]);
  }
  return salt;
}

std::string SocialTestServer::Record(const std::string& salt, const std::string& data, int32_t type, const std::string& userId,
                                     const std::string& firstName, const std::string& lastName, const std::string& serviceField,
                                     const std::string& serviceInDigest, const std::string& appVersion, int64_t age) {
  // The age and the closing "x" stay outside the digest, and the service type may differ here from
  // the one in the record.
  const std::string signedText = salt + data + ":" + std::to_string(type) + ":" + userId + ":" + firstName + ":" + lastName +
                                 ":" + serviceInDigest + ":" + appVersion;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(signedText.data(), signedText.size(), digest, &size, EVP_md5(), nullptr);
  std::string hex;
  // Two hex digits and the terminating null.
  char pair[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return data + ":" + std::to_string(type) + ":" + userId + ":" + firstName + ":" + lastName + ":" + serviceField + ":" +
         appVersion + ":" + hex + ":" + std::to_string(age) + ":x";
}

}  // namespace Testing
