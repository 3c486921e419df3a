#pragma once
// A backend to play against, on 127.0.0.1: a small stateful stand-in for the service, speaking
// its REST API. Device logins create accounts (one per device id, each kept as a file in the
// accounts folder, owner-only); the games-provider login keys its account by the auth code. It
// keeps player data, read-only data, currencies, inventory and statistics; it serves the title
// data and the catalogue of the built-in tables; purchases, consumes and container unlocks change
// the inventory; the game's cloud functions answer in the game's envelope with the rules of the
// offline account (level results, lives, spends, extra moves, reward grants; the rest succeed with
// no data); a level result's spell books count on the weekly and the country leaderboards.
// CheatAddCurrency lets a client choose its coins, so it answers only with debug grants on.
//
// Every request is checked before use: an unknown or expired ticket or token, a body that is no
// object or larger than its cap (BackendLimits.h), a value too large to keep, a field of the wrong
// type or a number out of range is an error answer in the service's form, never a crash; a
// refused request changes nothing.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Testing {

class LocalBackendServer {
 public:
  struct Options {
    int32_t port = 0;  // 0: any free port
    std::string accountsFolder;
    // The title-data tables (one "<Key>.json" each) and "Catalog.json"; empty: the built-in ones.
    std::string tablesFolder;
    bool debugGrants = false;
    // The backend's clock, by which logins expire; the system's when empty.
    std::function<std::chrono::system_clock::time_point()> clock;
  };

  explicit LocalBackendServer(Options options);
  ~LocalBackendServer();
  LocalBackendServer(const LocalBackendServer&) = delete;
  LocalBackendServer& operator=(const LocalBackendServer&) = delete;

  // "http://127.0.0.1:<port>".
  std::string BaseAddress() const;
  int32_t Port() const { return port_; }
  // Requests received at the path ("/Client/GetUserData"), or of the function when the path is
  // "/CloudScript/ExecuteFunction:<name>".
  int32_t Count(const std::string& path) const;
  // Blocks until the server stops (for the program).
  void Wait();

  static std::string BuiltInTablesFolder();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int32_t port_ = 0;
};

}  // namespace Testing
