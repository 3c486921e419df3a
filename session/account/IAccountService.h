#pragma once
// The account interface: everything the game asks of its account (login and links, player and
// title data, catalogue and inventory, cloud functions, leaderboards, error popups), answered
// by the online service over the backend or by the offline service from a local file. Every
// callback receives one response per attempt, never an exception. The operations are listed once
// (AccountOperations.h); one an account does not offer goes to its Unoffered, which throws
// NotImplementedException.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "session/account/AccountOperations.h"

namespace TQV::PlayFabService {

class NotImplementedException : public std::logic_error {
 public:
  explicit NotImplementedException(const std::string& member) : std::logic_error(member + " is not implemented") {}
};

}  // namespace TQV::PlayFabService

// Published on the message broker at every full login of either account, online or offline.
struct LoginSuccessEvent {
  bool newlyCreated = false;
  // The backend's player id and login provider; the offline account has neither.
  std::optional<std::string> playfabId;
  std::optional<std::string> provider;
  std::optional<std::string> origination;
  std::map<std::string, int32_t> virtualCurrency;
};

class IAccountService {
 public:
  template <typename T>
  using Callback = TQV::PlayFabService::ResponseCallback<T>;
  using Action = std::function<void()>;
  using FlagCallback = Callback<bool>;
  using LeaderboardResponse = AccountOps::LeaderboardResponse;

  virtual ~IAccountService() = default;

  // --- profile and session state
#define DW_ACCOUNT_STATE_DECLARE(Facade, Return, Name, Params, Args, Const) virtual Return Name Params Const = 0;
  DW_ACCOUNT_STATE(DW_ACCOUNT_STATE_DECLARE)
#undef DW_ACCOUNT_STATE_DECLARE
  // Level results kept until the backend has them; the offline account answers every one at once.
  virtual size_t PendingLevelResults() const { return 0; }

  // --- operations: each one not overridden is not offered.
#define DW_ACCOUNT_OPERATION_DECLARE(Facade, Name, Params, Args) \
  virtual void Name Params {                                     \
    [](const auto&...) {} Args;                                  \
    Unoffered(#Name);                                            \
  }
  DW_ACCOUNT_OPERATIONS(DW_ACCOUNT_OPERATION_DECLARE)
#undef DW_ACCOUNT_OPERATION_DECLARE

 protected:
  // What every operation this account does not offer does.
  virtual void Unoffered(const char* operation) { throw TQV::PlayFabService::NotImplementedException(operation); }
};
