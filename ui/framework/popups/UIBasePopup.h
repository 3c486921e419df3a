#pragma once
// The base of every popup: a component on the root of a popup template. The popup manager
// instantiates the template, hands the popup its argument bundle and shows it; the popup shows its
// content at once, fills it (OnShow) one frame later, fires its dismiss listener exactly once
// (at dismissal or destruction, whichever comes first) and destroys itself once its hide sequence
// has run. Derived popups override the hooks they need; closing by animation goes through
// TryDelayedClose, the "Close" trigger and the AnimationEvent component (see MessageBox.h for one).
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/system/Event.h"
#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/EBackButtonType.h"

namespace UISystem {

class UIPopupManager;

class UIBasePopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* ONDISMISS_LISTNER_KEY = "on_dissmiss_listner";
  static constexpr const char* Const_CloseAnimation = "CloseAnimation";

  // Set in the template.
  Engine::Ref<Engine::GameObject> content;
  Engine::Ref<Engine::Button> closeButton;
  EBackButtonType BackButtonType = EBackButtonType::None;
  bool ignoreDefaultAnimation = true;
  bool isUnScaledAnimation = false;

  // Looked up on the root when the popup starts; empty while a new popup is first shown.
  Engine::Ref<Engine::Animator> animator;
  float POPUP_CLOSE_ANIM_DELAY = 0.25f;
  float POPUP_CLOSE_ANIM_DURATION = 0.001f;

  // Shared with the caller: what the popup writes here the caller's listeners see.
  std::shared_ptr<ArgBundle> argBundle;
  System::Event<> onShowCallbacks;
  ArgBundle::Listener onDismissCallback;
  Engine::Vector3 rect;

  // Fills the content; runs one frame after the show.
  virtual void OnShow() = 0;

  virtual void OnCreate();
  virtual void CloseButtonListner(Engine::Button* button, bool add);
  virtual void CloseOnBackButton();
  virtual void ClosePopupClicked();
  virtual void onPopupCancelled() {}
  virtual void ClosePopup();
  virtual void CloseAnimations() {}
  virtual void onContentPanelHide() {}
  virtual void onContentPanelUnHide() {}
  virtual void onDismiss() {}
  virtual void onForeground() {}
  virtual void Show();
  virtual void Hide();
  virtual Engine::Routine DoShow();
  virtual Engine::Routine DoReShow();
  virtual Engine::Routine DoHide();
  virtual bool CanDestroyOnClose() { return true; }
  virtual void OnClick(Engine::Button* button) { (void)button; }
  virtual void OnValueChanged(Engine::Toggle* toggle, bool isOn) {
    (void)toggle;
    (void)isOn;
  }

  // Stores the bundle, takes the dismiss listener from it and shows.
  void Show(std::shared_ptr<ArgBundle> args);
  void setDefaultCallbacks();
  System::Event<>::Token RegisterOnShowCallback(std::function<void()> callback) {
    return onShowCallbacks.Add(std::move(callback));
  }
  void UnRegisterOnShowCallback(System::Event<>::Token token) { onShowCallbacks.Remove(token); }
  void callOnShow();
  void TriggerOnShowCallback() { onShowCallbacks.Invoke(); }
  // Calls the dismiss listener with the bundle, once.
  void TriggeronDismissCallback();
  void dismiss();
  // Delays a close so that the close button's press animation can play; true when the named
  // method will run after the delay (a negative delay takes POPUP_CLOSE_ANIM_DELAY).
  bool TryDelayedClose(const std::string& methodName, float delay, bool clickSound);
  void HidePopup() { EnableContentPanel(false); }
  void UnHidePopup() { EnableContentPanel(true); }
  void EnableContentPanel(bool show);
  bool isInForeground() const;
  void SavePosition();
  void LoadPosition();

  UIBasePopup* activePanel() const;
  void SetActivePanel(UIBasePopup* popup) const;

  // The operation of that name (as TryDelayedClose and the back key call it later); empty for an
  // unknown name. Popups with further close methods ("CloseAnimation") add them.
  virtual std::function<void()> MethodByName(const std::string& name);

  // The full class name ("Harrowind.TQV.LevelStartPopup") by which the manager knows this popup.
  std::string ClassName() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static UIPopupManager* Manager();

  // The close-by-animation pattern of derived popups, for their CloseAnimation: a delayed close
  // first, then "Close" on their animator, and the base ClosePopupClicked when the close clip
  // ends. Without an animator the popup closes at once.
  void CloseWithAnimation(Engine::Animator* baseAnimator);

 private:
  Engine::Ref<Engine::Button> boundCloseButton_;
  Engine::UnityEvent<>::Token closeToken_ = 0;
};

}  // namespace UISystem
