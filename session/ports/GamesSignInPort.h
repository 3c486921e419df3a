#pragma once
// The games-provider account the player links to the game's account, and signs out of, from the
// menus; the backend's sign-in answers it.
#include <functional>

#include "session/ports/Port.h"

namespace Ports {

class IGamesSignIn {
 public:
  static constexpr const char* kPortName = "GamesSignIn";
  virtual ~IGamesSignIn() = default;
  // Signs in with the games provider and links it; done hears when the link has gone through.
  virtual void Link(std::function<void()> done) = 0;
  virtual void Logout(std::function<void()> done) = 0;
};

// No games provider in this run: nothing is linked and nobody hears back.
class NullGamesSignIn : public IGamesSignIn {
 public:
  void Link(std::function<void()>) override {}
  void Logout(std::function<void()>) override {}
};

inline IGamesSignIn& GamesSignIn() { return Port<IGamesSignIn>::Get(); }

}  // namespace Ports
