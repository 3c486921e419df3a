/*
 * Hands the localised texts a set of callbacks into the session singletons. The lambdas capture
 * nothing and look their singleton up at the moment of the call, so hooks may be set before a
 * GameManager exists; until then the language reads as "English", and saving a language or filling
 * a text component does nothing.
 */
#include "session/hub/LocalizationHooks.h"

#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "session/ports/ApplicationPort.h"
#include "tuning/localization/Localizationdata.h"

void ConnectLocalizationHooks() {
  using Harrowind::TQV::Localizationdata;
  // Starts from the hooks in place, so a member not assigned below keeps its value when the whole
  // set is written back.
  Localizationdata::Hooks hooks = Localizationdata::CurrentHooks();
  hooks.currentLanguage = [] {
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->Language() : std::string("English");
  };
  hooks.isLevelEditorEnabled = [] { return Ports::Application().IsLevelEditorEnabled(); };
  hooks.playerCountryCode = []() -> std::optional<std::string> {
    AccountService& account = AccountService::Instance();
    // A missing implementation and an empty code both become nullopt, so the caller has one form
    // of "unknown" to handle.
    if (!account.Implementation()) return std::nullopt;
    std::string code = account.PlayerCountryCode();
    if (code.empty()) return std::nullopt;
    return code;
  };
  hooks.saveLanguage = [](const std::string& language) {
    if (GameManager* manager = GameManager::Instance()) manager->SaveLanguage(language);
  };
  hooks.localizeText = [](const std::string& id, Engine::Text* component) {
    if (const GameManager* manager = GameManager::Instance()) manager->LocalizeText(id, component);
  };
  Localizationdata::SetHooks(hooks);
}
