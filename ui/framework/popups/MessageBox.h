#pragma once
// The generic dialog: a title, a message, an optional icon and up to three buttons (yes, no,
// close), filled from an ArgBundle (see SetMessage for the keys). Not a popup: the popup manager
// creates it from the "MessageBox" template and it never enters the open-dialog stack. While it
// exists it is in the message-box list, and until its close button is used it takes the back key
// first. Its "OnClose" listener runs with its bundle when it is destroyed. Usually opened through
// MessageBoxHelper.
#include <functional>
#include <memory>
#include <vector>

#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/BoundCallback.h"

class MessageBox : public Engine::MonoBehaviour {
 public:
  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> YesButton;
  Engine::Ref<Engine::Button> NoButton;
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> info;
  Engine::Ref<Engine::Text> yesButtonText;
  Engine::Ref<Engine::Text> noButtonText;
  std::vector<std::function<void()>> callbackClickClose;
  std::vector<std::function<void()>> callbackClickOk;
  std::vector<std::function<void()>> callbackClickNo;
  Engine::Ref<Engine::GameObject> iconContainer;
  Engine::Ref<Engine::GameObject> bannerContainer;
  Engine::Ref<Engine::GameObject> buttonContainer;
  std::shared_ptr<Harrowind::TQV::SpritesContainer> spriteContainer;

  const std::shared_ptr<ArgBundle>& argBundle() const { return argBundle_; }

  // Keys: "Title", "Message", "Icon", "HideIcon", "HideClose", "YesText", "NoText", "HideButton".
  void SetMessage(std::shared_ptr<ArgBundle> args);
  void OnYesClick();
  void OnNoClick();
  void OnCloseClick();
  // Plays "Close"; the box destroys itself when the close clip ends.
  void CloseAnimation();
  // With force no "OnClose" listener runs.
  void Quit(bool force);
  void DestroyPanel();
  void OnBackButton();
  void InitializePopup();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  UISystem::BoundCallback BackCallback();

  std::shared_ptr<ArgBundle> argBundle_ = std::make_shared<ArgBundle>();
  bool initialized_ = false;
};
