#pragma once
// The games sign-in provider's stand-in: whether the player is authenticated, authenticate
// (success, internal error or cancelled) and the server-side access code. The mode comes from
// the command line (--sign-in none: no provider; ok: authentication succeeds and the access code
// is the test code the local backend accepts; fail: authentication is refused). Answers come on
// the main thread in a later frame. It reaches no network.
#include <cstdint>
#include <functional>
#include <string>

namespace Vendors {

class GamesSignIn {
 public:
  enum class Mode : int32_t { None = 0, Ok = 1, Fail = 2 };
  enum class SignInStatus : int32_t { Success = 0, InternalError = 1, Canceled = 2 };

  static constexpr const char* TestAuthCode = "local-games-test-auth-code";

  static void SetMode(Mode mode);
  static Mode CurrentMode();
  static Mode ParseMode(const std::string& text);
  // A provider exists on this device.
  static bool IsAvailable();

  static bool IsAuthenticated();
  static void Authenticate(std::function<void(SignInStatus)> done);
  // The code the backend exchanges for the player's games account; empty when not authenticated.
  static void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string& code)> done);
  // Forgets the authentication (a new run of the app).
  static void Reset();
};

}  // namespace Vendors
