#pragma once
// The social-network login as the menu's settings tab and connect prompt use it: the logged-in
// state, login and logout with their outcomes, and the token the account links. The social
// layer's network manager registers itself; none registered means the network is not there.
#include <optional>
#include <string>

#include "platform/system/Event.h"

class ISocialNetworkLogin {
 public:
  virtual ~ISocialNetworkLogin() = default;
  virtual bool IsLoggedIn() const = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual std::optional<std::string> AccessToken() const = 0;
  // The network's user id after a login; the error text (none when cancelled) after a failed one.
  virtual System::Event<const std::string&>& LoginSucceeded() = 0;
  virtual System::Event<const std::optional<std::string>&>& LoginFailed() = 0;
  virtual System::Event<>& LoggedOut() = 0;

  static ISocialNetworkLogin* Current();
  static void Set(ISocialNetworkLogin* login);
};
