#pragma once
// The popup test run: while the stored setting "CorvaneTest" is above 0, StartPopupTest shows the
// message box and the three error popups the game uses for connection and content failures, one
// after another, each once the last was closed, and sets IsCompletedPopup at the end. A popup that
// cannot be shown is logged and skipped, so start-up never stops at it.
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Harrowind::TQV::Test {

class UnitTestComp : public Engine::MonoBehaviour {
 public:
  static constexpr const char* SettingKey = "CorvaneTest";

  // Above 0 (a missing or non-numeric setting counts as 0); writing stores 1 or 0.
  static bool IsEnabled();
  static void SetIsEnabled(bool value);

  bool IsCompletedPopup = false;

  void StartPopupTest();

 private:
  Engine::Routine PopupTest();
  // Waits until a popup's listener set isDone; false, with the step logged, when it never showed.
  bool isDone = false;
};

}  // namespace Harrowind::TQV::Test
