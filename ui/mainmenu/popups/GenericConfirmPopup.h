#pragma once
// The general message box with up to two answers, opened by class through the popup manager: a
// message, optional yes and no buttons with their texts, a support button, a status code and a
// character picture, each shown as the bundle asks. Bundle entries: "Message", "YesText",
// "NoText", "StatusCode" (texts), "Support" (false), "CanClose" (true), "ShowCharacter" (false);
// listeners "OnYes", "OnNo", "OnClose", each called with no bundle. Backend errors, download
// failures and the offline login's failure open it.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class GenericConfirmPopup : public UISystem::UIBasePopup {
 public:
  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> YesButton;
  Engine::Ref<Engine::Button> NoButton;
  Engine::Ref<Engine::GameObject> yesButtonContainer;
  Engine::Ref<Engine::GameObject> noButtonContainer;
  Engine::Ref<Engine::Text> yesButtonText;
  Engine::Ref<Engine::Text> noButtonText;
  Engine::Ref<Engine::GameObject> supportButtonContainer;
  Engine::Ref<Engine::Button> supportButton;
  Engine::Ref<Engine::Text> info;
  Engine::Ref<Engine::Text> statusCodeText;
  Engine::Ref<Engine::GameObject> CharacterGameObject;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup();
  void SetMessage(const ArgBundle& bundle);
  void GetSupport();
  void OnYes();
  void OnNo();
  // The close button: "OnClose", then the close.
  void CloseAction();
  // The close by animation: the delayed-close guard, "Close", and the base close at the clip's end.
  void CloseAnimation();
  void DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }

  std::function<void()> MethodByName(const std::string& name) override;

 private:
  void CallListener(const char* name) const;
  bool supportBound_ = false;
};

}  // namespace Harrowind::TQV
