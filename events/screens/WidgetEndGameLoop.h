#pragma once
// The end-game loop's widget on the main menu of the "EGL" habitat: its countdown, the serum bar
// over the row's maximum, the action nodes the loop runs on it ("number", "result", "T1"... per
// tier, "progressbar moved") and the button that offers to leave the loop's habitat.
#include <memory>

#include "events/screens/WidgetBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "ui/framework/widgets/ImageProgressBar.h"

namespace Harrowind::TQV::UI {

class WidgetEndGameLoop : public Engine::Cloneable<WidgetEndGameLoop, WidgetBase> {
 public:
  static constexpr const char* ExitPopup = "Harrowind.TQV.ExitToMainMenuPopup";

  Engine::Ref<FillBar> ProgressBar;
  Engine::Ref<Engine::Button> exitButton;  // may be absent

  void RemapReferences(const Engine::CloneMap& map) override;

  void OnExitClicked();

 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV::UI
