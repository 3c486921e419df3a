#pragma once
// The gold-cart icon of the main menu: a frame whose tap opens the gold-cart offer and whose
// countdown runs to the end of the player's purchase, or else to the end of the offer.
#include <memory>

#include "events/engine/IEventUIFrame.h"
#include "platform/engine/Cloneable.h"

namespace Harrowind::TQV::UI {

class WidgetGoldCart : public Engine::Cloneable<WidgetGoldCart, IEventUIFrame> {
 public:

  // Hidden without an end still to come.
  void SetTimer();
  void OnTimerComplete();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Harrowind::TQV::UI
