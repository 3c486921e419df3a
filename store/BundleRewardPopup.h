#pragma once
// A popup that presents what a bundle gives through its reward panel (the debug tools open it
// with a sample bundle under "ObjBundle"). The panel's own close closes the popup.
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "session/player/Bundle.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"

class BundleRewardPopup : public UISystem::UIBasePopup {
 public:
  static constexpr const char* TemplateName = "BundleRewardPopup";

  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Harrowind::TQV::UI::UIRewardPanelHandler> rewardPanelHandler;
  std::shared_ptr<Bundle> bundleItem;
  std::string title = "reward text";

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  virtual void InitializePopup();
  void CloseAnimation();
  std::function<void()> MethodByName(const std::string& name) override;

  // The template: the common reward panel over the popup's root.
  static Engine::GameObject* BuildTemplate();
};
