/*
 * Keeps a screen's fixed captions in the current language: Bind records each label with its id and
 * fallback and writes it at once, and Refresh rewrites the whole list when the component is
 * enabled or a language change is announced.
 */
#include "ui/mainmenu/MenuTexts.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/MessageBroker.h"
#include "tuning/localization/LanguageChange.h"
#include "ui/level/start/LevelStartTemplates.h"

namespace Harrowind::TQV {

Engine::Text* MenuTexts::Bind(Engine::GameObject* screen, Engine::Text* text, const std::string& id, const std::string& fallback) {
  auto* texts = screen->GetComponent<MenuTexts>();
  if (texts == nullptr) texts = screen->AddComponent<MenuTexts>();
  // Nothing checks for duplicates: binding the same text twice keeps both entries, and on Refresh
  // the later one wins.
  texts->labels.push_back({text, id, fallback});
  text->text = LevelStartTemplates::Localized(id, fallback);
  return text;
}

void MenuTexts::Refresh() {
  for (const Label& label : labels)
    if (label.text) label.text->text = LevelStartTemplates::Localized(label.id, label.fallback);
}

void MenuTexts::RemapReferences(const Engine::CloneMap& map) {
  // A copied screen's labels still refer to the source's texts. Without the remap, the copy's
  // Refresh would write into the original screen.
  for (Label& label : labels) map.Remap(label.text);
}

void MenuTexts::Awake() {
  // Tied to this component's lifetime through AddTo, since the handler captures this.
  Rx::MessageBroker::Default()
      .Receive<LanguageChange::LanguageChanged>()
      .Subscribe([this](const LanguageChange::LanguageChanged&) { Refresh(); })
      .AddTo(this);
}

}  // namespace Harrowind::TQV
