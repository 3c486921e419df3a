#pragma once
// The first start's gates, scene objects rather than managed popups: the consent popup (terms of
// service and privacy policy), the age popup that stores the kid-safe flag from the answer, and
// the policy gate that starts a scene's action graph once consent is stored. Each popup shows
// itself when its object becomes active and hides by deactivating it; closing either resets the
// level histories.
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"

namespace Harrowind::TQV {

// The developer's web site, the stored setting "web-site"; the two pages are paths below it.
std::string WebSiteAddress();

class GDPRPopup : public Engine::Cloneable<GDPRPopup, Engine::MonoBehaviour> {
 public:
  static constexpr const char* TermsPath = "/termsofservice";
  static constexpr const char* PrivacyPath = "/privacy-policy-2";

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> quitButton;
  Engine::Ref<Engine::Button> termsofServiceButton;
  Engine::Ref<Engine::Button> privacyPolicyButton;
  // Bound by whoever waits for the consent (the policy gate, the privacy start-up step).
  Engine::Ref<Engine::Button> acceptButton;


  void OnShow();
  void CloseAnimation();
  void OnTermsofServiceClick();
  void OnPrivacyPolicyClick();
  void DestroyPanel();

 protected:
  void Start() override;
};

class AgeVerificationPopup : public Engine::Cloneable<AgeVerificationPopup, Engine::MonoBehaviour> {
 public:
  static constexpr const char* KidsSafeKey = "KidsSafeEnabled";

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Dropdown> MonthDropDown;  // optional, with YearDropDown
  Engine::Ref<Engine::Dropdown> YearDropDown;
  Engine::Ref<Engine::InputField> AgeInput;     // optional
  Engine::Ref<Engine::Button> quitButton;       // confirms
  Engine::Ref<Engine::Button> disabledButton;   // optional greyed stand-in while the answer is not valid


  void OnShow();
  void TextChanged(const std::string& newText);
  // Stores the kid-safe flag from the answer, then closes.
  void CloseAnimation();
  void DestroyPanel();

 protected:
  void Start() override;
};

class PolicyMenu : public Engine::Cloneable<PolicyMenu, Engine::MonoBehaviour> {
 public:
  static constexpr const char* policyKey = "policy";

  Engine::Ref<Engine::GameObject> GDPRPopup;
  Engine::Ref<Engine::Button> acceptButton;


  void OnMenuClose();
  // Starts the scene's first action starter by hand; nothing without one.
  void LoadGame();

 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV
