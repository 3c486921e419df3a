#pragma once
// The consent-management service's stand-in, reached as its client library would be: a consent
// information update, the consent status and privacy-options requirement, and the consent and
// privacy-options forms (a test form: consent / do not consent). The state is kept in
// "consent.json" in the data folder. --consent none (default): not required; required: the form
// is required until answered; fail: the update answers an error. No network.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vendors {

class TestConsent {
 public:
  enum class Mode : int32_t { None = 0, Required = 1, Fail = 2 };
  enum class ConsentStatus : int32_t { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
  enum class PrivacyOptionsRequirementStatus : int32_t { Unknown = 0, NotRequired = 1, Required = 2 };
  struct FormError {
    int32_t ErrorCode = 0;
    std::string Message;
  };
  struct ConsentDebugSettings {
    int32_t DebugGeography = 0;  // 1: inside the European Economic Area
    std::vector<std::string> TestDeviceHashedIds;
  };
  struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> DebugSettings;
  };
  using Done = std::function<void(const std::optional<FormError>& error)>;
  // The form's texts by key ("consent_form_title", "consent_form_body", "consent_form_accept",
  // "consent_form_decline", "privacy_form_title"); an empty answer keeps the English text.
  using TextLookup = std::function<std::string(const std::string& key)>;

  static void SetMode(Mode mode);
  static Mode CurrentMode();
  static void SetTextLookup(TextLookup lookup);
  static std::string StatePath();

  static void Update(const ConsentRequestParameters& request, Done done);
  static ConsentStatus GetConsentStatus();
  static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();
  static bool IsConsentFormAvailable();
  static void LoadAndShowConsentFormIfRequired(Done onDismissed);
  static void ShowPrivacyOptionsForm(Done onDismissed);
  static void ResetConsent();

  static bool IsFormShowing();
  // Answers the form on the screen as its buttons do.
  static void Answer(bool consent);
  // The stored answer: consent given (true), refused (false) or none yet.
  static std::optional<bool> StoredAnswer();
  static const char* Name(ConsentStatus status);
  static const char* Name(PrivacyOptionsRequirementStatus status);
};

}  // namespace Vendors
