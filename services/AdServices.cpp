/*
 * Wires the consent flow into the running scene: the consent forms get a lookup into the game's
 * localized texts, and the settings menu gets two hooks onto the consent component, which is
 * created here if missing. The lookup and the hooks find the game manager and the consent
 * component anew at each call and hold no pointer to them.
 */
#include "services/AdServices.h"

#include <map>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/vendors/TestConsent.h"
#include "services/ads/GoogleCMP.h"
#include "session/hub/GameManager.h"
#include "ui/mainmenu/settings/MainMenuSettings.h"

namespace AdServices {

void PlaceInScene() {
  Vendors::TestConsent::SetTextLookup([](const std::string& key) -> std::string {
    static const std::map<std::string, std::string> ids{{"consent_form_title", "id_consent_title"},
                                                        {"consent_form_body", "id_consent_body"},
                                                        {"consent_form_accept", "id_consent_accept"},
                                                        {"consent_form_decline", "id_consent_decline"},
                                                        {"privacy_form_title", "id_consent_privacy"}};
    const auto id = ids.find(key);
    GameManager* manager = GameManager::Instance();
    // A key outside the table, or a call before the game manager exists, gives an empty text.
    if (id == ids.end() || manager == nullptr) return {};
    // A table without the key answers with the key itself: the form keeps its own words then.
    std::string text = manager->GetlocalizeString(id->second).value_or("");
    return text == id->second ? std::string() : text;
  });
  // An instance already present is kept, so a repeated call only sets the lookup and hooks again.
  if (!GoogleCMP::instance) Engine::GameObject::Create("GoogleCMP")->AddComponent<GoogleCMP>();
  auto& consent = Harrowind::TQV::MainMenuSettings::Consent();
  consent.consentRequired = [] { return GoogleCMP::instance && GoogleCMP::instance->consentRequired; };
  consent.showConsentForm = [] {
    if (GoogleCMP* cmp = GoogleCMP::instance.get()) cmp->ShowConsentForm();
  };
}

}  // namespace AdServices
