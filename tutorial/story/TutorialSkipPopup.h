#pragma once
// The question whether tutorials should be skipped from now on, offered by the first tutorial.
// Yes and no each send "Tutorial_AutoSkip" and, when the close animation ends, call the
// executor's "ProUser" or "NormalUser" listener; the back key closes without either.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "ui/framework/popups/BoundCallback.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class TutorialSkipPopup : public Engine::Cloneable<TutorialSkipPopup, UISystem::UIBasePopup> {
 public:
  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> yes;
  Engine::Ref<Engine::Button> no;

  void OnShow() override;
  void InitializePopup();
  void CloseAnimatio(const std::string& trigger);
  void CloseAnimation();
  void DestroyPanel();
  void TriggerAmplitudeEvent(bool status);
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;


 protected:
  void OnDestroy() override;

 private:
  UISystem::BoundCallback BackCallback();

  std::shared_ptr<ArgBundle> args_;
  ArgBundle::Listener chosen_;
  bool wired_ = false;
};

}  // namespace Harrowind::TQV
