#pragma once
// The popups that tell the player a live event has ended while the player was still in it, and
// hand control back to the event on continue (its "OnClose" listener). One class per design:
// the seasonal events' four forms and the end-game loop's popup; they add no behaviour.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "events/screens/EventClosingPopup.h"

namespace Harrowind::TQV {

class EventEndingPopupBase : public EventClosingPopup {
 public:
  Engine::Ref<Engine::Button> continueButton;

  void OnShow() override;
  // The close button continues.
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopupClicked() override { CloseAnimation(); }

  void InitializePopup();
  void OnContinue();

 protected:
  void OnDismiss() override { CallOnClose(); }
  // Each pass replaces the end step of the one before, so the end still runs once.
  bool ReplaysClose() const override { return true; }
};

class SeasonalEventEndingPopup : public EventEndingPopupBase {};
class ChristmasEndingPopup : public SeasonalEventEndingPopup {};
class HalloweenEndingPopup : public SeasonalEventEndingPopup {};
class ZelvadorDudavOrurEndingPopup : public SeasonalEventEndingPopup {};
class DwimbleLagoonEndingPopup : public SeasonalEventEndingPopup {};
class EndGameLoopEndingPopup : public EventEndingPopupBase {};

}  // namespace Harrowind::TQV
