/*
 * Keeps one consent component alive across scenes and takes it through the consent service's
 * steps: update the state, show the form if required, then report the result. Each step starts in
 * the callback of the one before, and an error in the update or the required form ends the chain
 * without a report. The callbacks hold an Engine::Ref instead of a bare pointer, because the
 * component may be gone when an answer arrives. consentRequired starts as a guess from the stored
 * status and is replaced once the service has answered.
 */
#include "services/ads/GoogleCMP.h"

#include <exception>
#include <sstream>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/vendors/Attribution.h"
#include "session/account/AccountService.h"

namespace {

using Vendors::TestConsent;

// The built-in list applies only while the setting is absent; a setting that is present but empty
// gives no devices. Empty parts are dropped and spaces are kept, so "a,, b" yields "a" and " b".
std::vector<std::string> TestDevices() {
  if (!Engine::PlayerPrefs::HasKey(GoogleCMP::TestDevicesSetting)) return GoogleCMP::DefaultTestDevices();
  std::vector<std::string> ids;
  std::stringstream list(Engine::PlayerPrefs::GetString(GoogleCMP::TestDevicesSetting, ""));
  for (std::string id; std::getline(list, id, ',');)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

}  // namespace

const std::vector<std::string>& GoogleCMP::DefaultTestDevices() {
  static const std::vector<std::string> ids{"4f2a9c7e1b3d5f60718293a4b5c6d7e8", "9e8d7c6b5a4f3e2d1c0b9a8f7e6d5c4b",
                                            "13579bdf2468ace013579bdf2468ace0", "a1b2c3d4e5f60718293a4b5c6d7e8f90"};
  return ids;
}

void GoogleCMP::Awake() {
  // A second component removes its own game object and leaves the first in place; the same
  // comparison in Start keeps such a duplicate from asking for consent.
  if (instance && instance.get() != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  Engine::Object::DontDestroyOnLoad(gameObject());
}

void GoogleCMP::LogStatus() {
  Engine::Debug::Log(std::string("Consent Status") + TestConsent::Name(TestConsent::GetConsentStatus()) + "_P_" +
                     TestConsent::Name(TestConsent::GetPrivacyOptionsRequirementStatus()));
}

void GoogleCMP::Start() {
  if (instance.get() != this || AccountService::KidSafeActive()) return;
  try {
    const TestConsent::ConsentRequestParameters parameters;
    const TestConsent::ConsentStatus stored = TestConsent::GetConsentStatus();
    Engine::Debug::Log(std::string("Consent Init Called") + TestConsent::Name(stored));
    // Set before the request is made, so it tells that start-up got this far, not that the service
    // answered.
    initialized = true;
    // A provisional value: Obtained counts as required too, and this stays in force if the update
    // fails.
    consentRequired = stored == TestConsent::ConsentStatus::Required || stored == TestConsent::ConsentStatus::Obtained;
    const Engine::Ref<GoogleCMP> self(this);
    TestConsent::Update(parameters, [self](const std::optional<TestConsent::FormError>& error) {
      if (GoogleCMP* cmp = self.get()) cmp->OnConsentInfoUpdated(error);
    });
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("CMPErro") + e.what());
  }
}

void GoogleCMP::OnConsentInfoUpdated(const std::optional<TestConsent::FormError>& error) {
  if (error) {
    Engine::Debug::LogError(error->Message);
    return;
  }
  LogStatus();
  const Engine::Ref<GoogleCMP> self(this);
  // The callback also runs when no form has to be shown, so players outside a consent region are
  // reported as well.
  TestConsent::LoadAndShowConsentFormIfRequired([self](const std::optional<TestConsent::FormError>& formError) {
    GoogleCMP* cmp = self.get();
    if (cmp == nullptr) return;
    if (formError) {
      Engine::Debug::LogError(formError->Message);
      return;
    }
    LogStatus();
    // From here the privacy-options requirement alone decides: a stored Obtained gave true in
    // Start, but turns to false where those options are not required.
    cmp->consentRequired =
        TestConsent::GetPrivacyOptionsRequirementStatus() == TestConsent::PrivacyOptionsRequirementStatus::Required;
    cmp->ProcessConsentStatus();
  });
}

void GoogleCMP::ShowPrivacyOptionsForm() {
  Engine::Debug::Log("Showing privacy options form.");
  const Engine::Ref<GoogleCMP> self(this);
  TestConsent::ShowPrivacyOptionsForm([self](const std::optional<TestConsent::FormError>& error) {
    // An error is logged without returning, so the flag is still refreshed and a report still
    // sent.
    if (error) Engine::Debug::LogError("Error showing privacy options form with error: " + error->Message);
    GoogleCMP* cmp = self.get();
    if (cmp == nullptr) return;
    cmp->consentRequired =
        TestConsent::GetPrivacyOptionsRequirementStatus() == TestConsent::PrivacyOptionsRequirementStatus::Required;
    cmp->ProcessConsentStatus();
  });
}

// "eea" follows whether a form is available, the other two whether the status is Obtained. A
// Required status with no form therefore reports 0, 0, 0, and Obtained with no form 0, 1, 1.
void GoogleCMP::ProcessConsentStatus() {
  const bool formAvailable = TestConsent::IsConsentFormAvailable();
  const bool obtained = TestConsent::GetConsentStatus() == TestConsent::ConsentStatus::Obtained;
  Vendors::SessionAttribution::ThirdPartySharing sharing;
  sharing.addGranularOption("google_dma", "eea", formAvailable ? "1" : "0");
  sharing.addGranularOption("google_dma", "ad_user_data", obtained ? "1" : "0");
  sharing.addGranularOption("google_dma", "ad_personalization", obtained ? "1" : "0");
  Vendors::SessionAttribution::TrackThirdPartySharing(sharing);
}

void GoogleCMP::setCheatRegion(int32_t eea) {
  // Consent is reset for every value of eea; just 1 goes on to ask again with the debug settings.
  TestConsent::ResetConsent();
  if (eea != 1) return;
  TestConsent::ConsentDebugSettings debug;
  debug.DebugGeography = 1;
  debug.TestDeviceHashedIds = TestDevices();
  // Emptied first so that nothing from an earlier call stays in the request.
  request = {};
  request.DebugSettings = debug;
  const Engine::Ref<GoogleCMP> self(this);
  TestConsent::Update(request, [self](const std::optional<TestConsent::FormError>& error) {
    if (GoogleCMP* cmp = self.get()) cmp->OnConsentInfoUpdated(error);
  });
}
