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
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class EventEndingPopupBase : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> continueButton;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopupClicked() override { CloseAnimation(); }
  std::function<void()> MethodByName(const std::string& name) override;

  void InitializePopup();
  void OnContinue();
  void CloseAnimation();
  void DestroyPanel();

 private:
  bool closing_ = false;
};

class SeasonalEventEndingPopup : public EventEndingPopupBase {};
class ChristmasEndingPopup : public SeasonalEventEndingPopup {};
class HalloweenEndingPopup : public SeasonalEventEndingPopup {};
class ZelvadorDudavOrurEndingPopup : public SeasonalEventEndingPopup {};
class DwimbleLagoonEndingPopup : public SeasonalEventEndingPopup {};
class EndGameLoopEndingPopup : public EventEndingPopupBase {};

}  // namespace Harrowind::TQV
