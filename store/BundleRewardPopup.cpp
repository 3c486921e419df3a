/*
 * Shows a bundle's reward in the common reward panel and closes when that panel asks. The popup
 * and the panel talk through argBundle: InitializePopup fills in the values and listeners, the
 * panel's "OnInitial" event starts the reward, and "OnClose" leads to CloseAnimation.
 */
#include "store/BundleRewardPopup.h"

#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"

namespace {
constexpr const char* kCloseAnimation = "CloseAnimation";
}

void BundleRewardPopup::OnShow() { InitializePopup(); }

void BundleRewardPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  // Old listeners go first, so setting up the same button twice does not close the popup twice.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self = Engine::Ref<BundleRewardPopup>(this)] {
    if (self) self->CloseAnimation();
  });
}

void BundleRewardPopup::InitializePopup() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (!argBundle) argBundle = std::make_shared<ArgBundle>();
  // Cleared first, so a bundle from an earlier showing does not remain when the arguments hold
  // none.
  bundleItem = nullptr;
  argBundle->GetObject("ObjBundle").TryGet(bundleItem);
  argBundle->PutBool("tapButton", true, true);
  argBundle->PutString("Title", title, true);
  const Engine::Ref<BundleRewardPopup> self(this);
  argBundle->AddListner("OnClose", [self](const ArgBundle&) {
    if (self) self->CloseAnimation();
  });
  argBundle->AddListner("OnInitial", [self](const ArgBundle&) {
    if (self && self->rewardPanelHandler) self->rewardPanelHandler->StartEventBundleReward(self->bundleItem, -1);
  });
  // Comes last, so the values and both listeners are in place before the panel starts using them.
  if (rewardPanelHandler) rewardPanelHandler->InitRewardPanel(argBundle);
}

void BundleRewardPopup::CloseAnimation() {
  // True ends the call here. The name passed is the one MethodByName turns back into this method.
  if (TryDelayedClose(kCloseAnimation, -1.0f, false)) return;
  CloseWithAnimation(baseAnimator.get());
}

std::function<void()> BundleRewardPopup::MethodByName(const std::string& name) {
  if (name == kCloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

Engine::GameObject* BundleRewardPopup::BuildTemplate() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame(TemplateName, {200.0f, 200.0f});
  auto* popup = frame.root->AddComponent<BundleRewardPopup>();
  popup->content = frame.content;
  popup->baseAnimator = frame.animator;
  popup->title = UISystem::PopupTemplates::Localized("id_lb_reward", "Your reward");
  // The panel brings its own dim, banner and tap button: the dialog frame stays hidden.
  frame.panel->gameObject()->SetActive(false);
  Engine::GameObject* panel =
      Engine::Object::Instantiate(std::string(Harrowind::TQV::RewardPanelTemplates::CommonPanel), frame.content->transform());
  // Without a panel the handler stays unset, which InitializePopup allows for by testing it before
  // use.
  if (panel != nullptr) {
    if (auto* rect = panel->GetComponent<Engine::RectTransform>()) rect->Stretch();
    popup->rewardPanelHandler = panel->GetComponent<Harrowind::TQV::UI::UIRewardPanelHandler>();
  }
  return frame.root;
}
