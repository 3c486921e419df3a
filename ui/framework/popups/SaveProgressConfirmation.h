#pragma once
// The popup the settings tab opens to connect or disconnect the games sign-in. Its bundle's flag
// "Login" (default true) picks connect or disconnect; the listener "Success" hears a connection.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class SaveProgressConfirmation : public UISystem::UIBasePopup {
 public:
  static constexpr const char* ClassName = "Harrowind.TQV.SaveProgressConfirmation";

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> google_ContinueButton;
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::Text> google_continue_Text;
  Engine::Ref<Engine::GameObject> googlePlaygames_Button;

  void OnShow() override;
  void InitializePopup();
  void Connect();
  void DisConnect();
  void OnConnect();
  void OnDisconnect();
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

  std::function<void()> MethodByName(const std::string& name) override;

  static Engine::GameObject* BuildTemplate();

 private:
  Engine::UnityEvent<>::Token continueListener_ = 0;
};

}  // namespace Harrowind::TQV
