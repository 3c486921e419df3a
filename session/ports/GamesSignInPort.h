#pragma once
// The games-provider account the player links to the game's account, and signs out of, from the
// menus, and the start-up's sign-in with its codes, as the social layer passes them on; the
// backend's sign-in answers it.
#include <functional>
#include <string>

#include "session/ports/Port.h"

namespace Ports {

class IGamesSignIn {
 public:
  static constexpr const char* kPortName = "GamesSignIn";
  virtual ~IGamesSignIn() = default;
  // Signs in with the games provider and links it; done hears when the link has gone through.
  virtual void Link(std::function<void()> done) = 0;
  virtual void Logout(std::function<void()> done) = 0;
  // Signs in; `done` gets the server auth code (Google Play Games) or the id token (Apple), empty
  // when the sign-in failed.
  virtual void SignIn(std::function<void(const std::string& code)> done) = 0;
  // The cached codes the backend login sends (empty when none is held).
  virtual std::string ServerAuthCode() = 0;
  virtual std::string AppleIdToken() = 0;
};

// No games provider in this run: nothing is linked and nobody hears back; a sign-in fails at once.
class NullGamesSignIn : public IGamesSignIn {
 public:
  void Link(std::function<void()>) override {}
  void Logout(std::function<void()>) override {}
  void SignIn(std::function<void(const std::string&)> done) override {
    if (done) done(std::string());
  }
  std::string ServerAuthCode() override { return {}; }
  std::string AppleIdToken() override { return {}; }
};

inline IGamesSignIn& GamesSignIn() { return Port<IGamesSignIn>::Get(); }

}  // namespace Ports
