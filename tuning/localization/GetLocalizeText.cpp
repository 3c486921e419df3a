/*
 * Keeps a text component filled with the localised text of its id. Awake has to find the component
 * before OnEnable first writes to it, and Start then subscribes once to language changes.
 */
#include "tuning/localization/GetLocalizeText.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/MessageBroker.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/localization/Localizationdata.h"

namespace Harrowind::TQV {

void GetLocalizeText::Awake() { textField = gameObject()->GetComponent<Engine::Text>(); }

void GetLocalizeText::OnEnable() { ChangeText(); }

void GetLocalizeText::Start() {
  Rx::MessageBroker::Default()
      .Receive<LanguageChange::LanguageChanged>()
      .Subscribe([this](const LanguageChange::LanguageChanged&) { ChangeText(); })
      .AddTo(this);
}

// Leaves the text untouched while the level editor is enabled or no localising hook is set.
void GetLocalizeText::ChangeText() {
  const auto& hooks = Localizationdata::CurrentHooks();
  if (hooks.isLevelEditorEnabled && hooks.isLevelEditorEnabled()) return;
  if (hooks.localizeText) hooks.localizeText(string_id, textField.get());
}

}  // namespace Harrowind::TQV
