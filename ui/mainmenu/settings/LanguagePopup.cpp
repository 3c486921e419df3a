/*
 * Fills the language popup with one button per language and closes it through the continue button
 * or the closing animation. Showing the popup wires the continue button and builds the language
 * buttons, each of which is handed its language and does the rest itself. Both ways of closing end
 * in DestroyPanel.
 */
#include "ui/mainmenu/settings/LanguagePopup.h"

#include "ui/framework/popups/CloseThroughAnimator.h"
#include "platform/engine/Object.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/localization/Localizationdata.h"
#include "ui/framework/popups/AnimationEvent.h"

namespace Harrowind::TQV {

void LanguagePopup::OnShow() { InitializePopup(); }

void LanguagePopup::InitializePopup() {
  const Engine::Ref<LanguagePopup> self(this);
  if (continueButton) continueButton->onClick.AddListener([self] { if (self) self->DestroyPanel(); });
  CreateButtons();
}

void LanguagePopup::CreateButtons() {
  // A second show keeps the buttons made by the first.
  if (created_ || !languageChangeButtonPrefab || !buttonHolder) return;
  created_ = true;
  // Relies on the enum running from 0 without gaps and ending with Japanese; a language added
  // after it gets no button until this bound moves.
  for (int32_t value = 0; value <= static_cast<int32_t>(Localizationdata::Languages::Japanese); ++value) {
    Engine::GameObject* copy = Engine::Object::Instantiate(languageChangeButtonPrefab.get(), buttonHolder.get());
    copy->name = "Language" + std::to_string(value);
    copy->SetActive(true);
    if (auto* change = copy->GetComponent<LanguageChange>()) change->Initialize(static_cast<Localizationdata::Languages>(value));
  }
}

void LanguagePopup::CloseAnimation() {
  // The callback may run after the popup is gone, so it holds a checked reference.
  const Engine::Ref<LanguagePopup> self(this);
  CloseThroughAnimator(baseAnimator.get(), [self] { if (self) self->DestroyPanel(); });
}

std::function<void()> LanguagePopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
