#pragma once
// Advertising consent: at start it asks the consent service for the player's state, shows the
// consent form when the service requires it, lets the settings screen reopen the privacy options,
// and reports the outcome to the attribution service as partner-sharing options. Does nothing in
// kid-safe mode.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/vendors/TestConsent.h"

class GoogleCMP : public Engine::Cloneable<GoogleCMP, Engine::MonoBehaviour> {
 public:
  // The hashed identifiers of the test phones for the debug region, as a comma-separated setting.
  static constexpr const char* TestDevicesSetting = "consent-test-devices";
  static const std::vector<std::string>& DefaultTestDevices();

  static inline Engine::Ref<GoogleCMP> instance;

  Vendors::TestConsent::ConsentRequestParameters request;
  bool consentRequired = false;
  bool initialized = false;


  void ShowConsentForm() { ShowPrivacyOptionsForm(); }
  void ShowPrivacyOptionsForm();
  void ProcessConsentStatus();
  void setCheatRegion(int32_t eea);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnConsentInfoUpdated(const std::optional<Vendors::TestConsent::FormError>& error);
  static void LogStatus();
};
