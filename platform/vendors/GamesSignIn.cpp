/*
 * Holds one provider mode and one authenticated flag for the whole process, and answers requests
 * through calls posted to the main thread.
 */
#include "platform/vendors/GamesSignIn.h"

#include <utility>

#include "platform/engine/MainThread.h"

namespace Vendors {

namespace {

GamesSignIn::Mode mode = GamesSignIn::Mode::None;
bool authenticated = false;

}  // namespace

void GamesSignIn::SetMode(Mode value) {
  mode = value;
  // A sign-in made under the earlier mode does not carry over.
  authenticated = false;
}

GamesSignIn::Mode GamesSignIn::CurrentMode() { return mode; }

GamesSignIn::Mode GamesSignIn::ParseMode(const std::string& text) {
  if (text == "ok") return Mode::Ok;
  if (text == "fail") return Mode::Fail;
  // The match is exact, so "OK" also means no provider.
  return Mode::None;
}

bool GamesSignIn::IsAvailable() { return mode != Mode::None; }

bool GamesSignIn::IsAuthenticated() { return authenticated; }

void GamesSignIn::Authenticate(std::function<void(SignInStatus)> done) {
  // Without a provider nothing can sign in: the platform reports an internal error.
  const SignInStatus status = mode == Mode::Ok ? SignInStatus::Success
                              : mode == Mode::Fail ? SignInStatus::Canceled
                                                   : SignInStatus::InternalError;
  // The status is fixed when asked, but the flag turns true only when this posted call runs, just
  // before the callback sees it.
  Engine::MainThread::Post([status, done = std::move(done)] {
    if (status == SignInStatus::Success) authenticated = true;
    if (done) done(status);
  });
}

void GamesSignIn::RequestServerSideAccess(bool, std::function<void(const std::string&)> done) {
  Engine::MainThread::Post([done = std::move(done)] {
    // The flag is read when the posted call runs, not when the code was requested.
    if (done) done(authenticated ? TestAuthCode : "");
  });
}

void GamesSignIn::Reset() { authenticated = false; }

}  // namespace Vendors
