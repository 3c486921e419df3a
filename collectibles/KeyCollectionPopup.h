#pragma once
// The key-collection window: its opening and closing on the backend clock, and the popup that
// announces a new window at start-up (and opens it as it shows).
#include <cstdint>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"

class KeyCollectionData;

namespace Harrowind::TQV {

class KeyCollection {
 public:
  static int64_t Now();
  // The window opens for the tuning's EndTime hours; no pause runs.
  static void StartEvent();
  // The window has closed: the pause of CoolDownTime hours starts.
  static void OnShowTimeEnd();
  static bool CheckEventTime();
  static bool CheckEndTime();
  static bool isEventActive();
  static int32_t GetRemainTime();
  static bool NextEventTime();
};

class KeyCollectionPopup : public Engine::Cloneable<KeyCollectionPopup, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> startButton;
  Engine::Ref<Engine::Text> timerText;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void OnEventStart();
  void CloseAnimation();
  void DestroyPanel() { ClosePopupClicked(); }

  std::function<void()> MethodByName(const std::string& name) override;

 private:
  bool closing_ = false;
};

}  // namespace Harrowind::TQV
