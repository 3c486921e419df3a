#pragma once
// The language popup: one button for each of the game's eight languages, each showing the
// language's own name and highlighting itself while it is the game's language. A tap stores the
// choice and reloads the texts; the popup stays open until its continue button.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class LanguagePopup : public Engine::Cloneable<LanguagePopup, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::GameObject> languageChangeButtonPrefab;
  Engine::Ref<Engine::Transform> buttonHolder;
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> continueButton;


  void OnShow() override;
  // No close button of the base class: the continue button closes.
  void CloseButtonListner(Engine::Button*, bool) override {}
  void InitializePopup();
  void CreateButtons();
  void CloseAnimation();
  void DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }

  std::function<void()> MethodByName(const std::string& name) override;

 private:
  bool created_ = false;
};

}  // namespace Harrowind::TQV
