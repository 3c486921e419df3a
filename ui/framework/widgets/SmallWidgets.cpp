#include "ui/framework/widgets/SmallWidgets.h"

namespace Harrowind::TQV {

void PressButtonWrapper::Awake() {
  button = GetComponent<Engine::Button>();
  // The press below stands for the click; the button's own click would fire it a second time.
  if (button) button->SetEnabled(false);
}

void PressButtonWrapper::OnPointerDown(Engine::PointerEventData& eventData) {
  (void)eventData;
  if (button) button->onClick.Invoke();
}

void TextMeshHandler::SetLabel(const std::string& text) const {
  if (textLabel) textLabel->text = text;
}

void TextMeshHandler::Toggle(bool show) const {
  if (textLabel) textLabel->gameObject()->SetActive(show);
}

void TextMeshGUIHandler::SetLabel(const std::string& text) const {
  if (textLabel) textLabel->text = text;
}

void TextMeshGUIHandler::Toggle(bool show) const {
  if (textLabel) textLabel->gameObject()->SetActive(show);
}

}  // namespace Harrowind::TQV
