/*
 * Builds both toasts with one helper, as a root that carries ToastMessage and a child label with
 * an outline. They differ in name and in where the label starts, which has to suit the animation
 * that ToastMessage plays on it.
 */
#include "ui/framework/widgets/ToastTemplates.h"

#include <string>

#include "platform/engine/Templates.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Shadow.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/ToastMessage.h"

namespace Harrowind::TQV::ToastTemplates {

namespace {
Engine::GameObject* Build(const std::string& name, Engine::Vector2 startOffset) {
  namespace L = UISystem::PopupLayout;
  Engine::RectTransform* root = Engine::CreateUiObject(name);
  root->SetSizeDelta(L::kToastSize);
  auto* toast = root->gameObject()->AddComponent<ToastMessage>();
  Engine::Text* label = UISystem::BuildTintedLabel(root, "Message", startOffset, L::kToastSize, L::kToastFontSize, L::kToastColor);
  // A dark edge (fading with the letters) keeps white counts readable on light panels.
  auto* edge = label->gameObject()->AddComponent<Engine::Outline>();
  edge->effectColor = {0.25f, 0.15f, 0.05f, 0.9f};
  edge->effectDistance = {2.0f, -2.0f};
  // Without this link PlayAnimation and ShowCount return before they start a tween, and the toast
  // would never destroy itself.
  toast->message = label;
  return root->gameObject();
}
}  // namespace

// The label starts 200 units low because PlayAnimation moves it to 0; that offset is the whole
// slide in.
Engine::GameObject* BuildToastMessage() { return Build("ToastMessage", {0.0f, -200.0f}); }

Engine::GameObject* BuildShowCount() { return Build("Show_Count", {0.0f, 0.0f}); }

void Register() {
  if (!Engine::Templates::Has("Prefabs/ToastMessage")) Engine::Templates::Register("Prefabs/ToastMessage", BuildToastMessage);
  if (!Engine::Templates::Has("Prefabs/Show_Count")) Engine::Templates::Register("Prefabs/Show_Count", BuildShowCount);
}

}  // namespace Harrowind::TQV::ToastTemplates
