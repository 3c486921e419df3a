#pragma once
// The start-up steps of the account: the account-service kind, the age and privacy gates, the
// platform sign-in, and the offline data step that loads the built-in tables and logs in to the
// local account, which loads the player's record into the session.
#include <optional>
#include <string>

#include "backend/loader/BaseSystemInitializer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

class AccountServiceLoader : public BaseSystemInitializer {
 public:
  // The backend title given on the command line; the stored setting "title-id" serves without it.
  static inline std::string commandLineTitleId;
  static std::string ConfiguredTitleId();

  bool Initalize() override;
};

class AgeVerificationLoader : public BaseSystemInitializer {
 public:
  static constexpr const char* KEY = "KidsSafeEnabled";
  bool Initalize() override;
};

class PrivacyPolicyLoader : public BaseSystemInitializer {
 public:
  static constexpr const char* KEY = "policy";
  bool Initalize() override;
  void Completed() override;

 private:
  void OnAccept();
  Engine::Ref<Engine::Button> acceptButton_;
  Engine::UnityEvent<>::Token acceptListener_ = 0;
};

class LoginLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;
  void ActivateApp() { Completed(); }

 private:
  void OnSignedIn(const std::string& code);
};

class LocalFileDataLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;
};
