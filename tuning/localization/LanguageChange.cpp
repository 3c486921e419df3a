/*
 * Drives one language button: a click saves the language, reloads the strings and then publishes a
 * message. Each initialised button hears that message and updates its own highlight, so the
 * buttons need not know one another.
 */
#include "tuning/localization/LanguageChange.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV {

void LanguageChange::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(specialBg, title, languageButton);
}

// Meant to run once per button, as each call adds another click listener and another subscription.
void LanguageChange::Initialize(Localizationdata::Languages language) {
  SetTitle(language);
  buttonLanguage = language;
  if (specialBg) specialBg->SetActive(System::Enum::ToString(language) == Localizationdata::CurrentLanguageName());
  if (languageButton) languageButton->onClick.AddListener([this, language] { ChangeLanguage(language); });
  Rx::MessageBroker::Default()
      .Receive<LanguageChanged>()
      .Subscribe([this](const LanguageChanged& message) { UpdateStatus(message.language); })
      .AddTo(this);
}

void LanguageChange::SetTitle(Localizationdata::Languages language) {
  if (title) title->text = Localizationdata::GetTitle(language);
}

void LanguageChange::ChangeLanguage(Localizationdata::Languages language) { CheatChangeLanguage(language); }

void LanguageChange::CheatChangeLanguage(Localizationdata::Languages language) {
  if (const auto& hooks = Localizationdata::CurrentHooks(); hooks.saveLanguage)
    hooks.saveLanguage(System::Enum::ToString(language));
  // Publishing waits for the reload, so listeners read the new texts. The callback captures only
  // the language and does not depend on this button still existing.
  Localizationdata::reloadAllStringsData([language](bool success) {
    // A table that failed to build leaves the old texts in use: nothing to refresh to.
    if (success) Rx::MessageBroker::Default().Publish(LanguageChanged{language});
  });
}

// Compares with the button's own language, so the highlight goes off on the old button and on at
// the new one.
void LanguageChange::UpdateStatus(Localizationdata::Languages language) {
  if (specialBg) specialBg->SetActive(System::Enum::ToString(buttonLanguage) == System::Enum::ToString(language));
}

}  // namespace Harrowind::TQV
