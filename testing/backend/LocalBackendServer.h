#pragma once
// A backend to play against, on 127.0.0.1: a small stateful stand-in for the service, speaking
// its REST API. Device logins create accounts (one per device id, each kept as a file in the
// accounts folder, owner-only); the games-provider login keys its account by the auth code. It
// keeps player data, read-only data, currencies, inventory and statistics; it serves the title
// data and the catalogue of the built-in tables; purchases, consumes and container unlocks change
// the inventory; the game's cloud functions answer in the game's envelope by the grant rules the
// offline account answers with too (backend/grants), over this server's own tables and its record
// of each account's play (started and answered level attempts), so a claim no level or table can
// give is refused and a resent result is answered once; a function without a rule is the
// service's CloudScriptNotFound error. A level result's spell books count on the weekly and the
// country leaderboards. The cheat functions let a client choose its coins, so they answer only
// with debug grants on. A store purchase is granted only for a receipt signed with the test
// store's key, once per transaction.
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

#include "platform/vendors/receipts/TestStoreReceipt.h"

namespace Testing {

class LocalBackendServer {
 public:
  struct Options {
    int32_t port = 0;  // 0: any free port
    std::string accountsFolder;
    // The title-data tables (one "<Key>.json" each) and "Catalog.json"; empty: the built-in ones.
    std::string tablesFolder;
    bool debugGrants = false;
    // The key the test store signs its receipts with; a setting, never logged.
    std::string storeKey = Vendors::TestStoreReceipt::DefaultKey;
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
