#pragma once
// The info popups of the seasonal habitat events: title, description, splash ("{Type}_Info"), time
// left (none once it has run out), the event's final reward, an info button to the event details
// and a play button that takes the player into the event's habitat. Each form fetches its own
// event; without one it logs and closes at once. It fills itself each time it is shown and calls
// "OnClose" once it has closed. Register adds the four forms' templates.
#include <functional>
#include <memory>
#include <string>

#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "events/screens/PrizeBanner.h"
#include "foundation/assets/SpritesContainer.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "events/screens/EventClosingPopup.h"
#include "platform/engine/Cloneable.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace Harrowind::TQV {

class SeasonalEventInfoPopup : public EventClosingPopup {
 public:
  static constexpr const char* DetailsPopup = "Harrowind.TQV.EventDetailsPopup";

  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Button> infoButton;
  Engine::Ref<Engine::Text> Title;
  Engine::Ref<Engine::Text> Desc;
  Engine::Ref<UI::TimerPanel> timerPanel;
  Engine::Ref<Engine::Image> eventSplash;
  std::shared_ptr<const SpritesContainer> splashGroup;
  Engine::Ref<PrizeBanner> prizeBanner;

  EventSystem::TQVSeasonalEvent* tqvEvent() const { return tqvEvent_.get(); }

  void RemapReferences(const Engine::CloneMap& map) override;
  void OnShow() override;
  // The form's own event, handed to InitializePopup(event).
  virtual void InitializePopup() = 0;
  void InitializePopup(EventSystem::TQVSeasonalEvent* event);
  void OnShowDetailInfo();
  void OnPlayClick();

  static void Register(PrefabGroup& group);

 protected:
  void OnDismiss() override { CallOnClose(); }

 private:
  Engine::Ref<EventSystem::TQVSeasonalEvent> tqvEvent_;
};

template <typename Event>
class SeasonalInfoForm : public SeasonalEventInfoPopup {
 public:
  void InitializePopup() override { SeasonalEventInfoPopup::InitializePopup(EventSystem::TQVEventManager::Get<Event>()); }
};

class ChristmasInfoPopup
    : public Engine::Cloneable<ChristmasInfoPopup, SeasonalInfoForm<EventSystem::TQVChristmasEvent>> {
 public:
};
class HalloweenInfoPopup
    : public Engine::Cloneable<HalloweenInfoPopup, SeasonalInfoForm<EventSystem::TQVHalloweenEvent>> {
 public:
};
class ZelvadorDudavOrurInfoPopup
    : public Engine::Cloneable<ZelvadorDudavOrurInfoPopup, SeasonalInfoForm<EventSystem::TQVDudavOrur>> {
 public:
};
class DwimbleLagoonInfoPopup
    : public Engine::Cloneable<DwimbleLagoonInfoPopup, SeasonalInfoForm<EventSystem::TQVDwimbleLagoon>> {
 public:
};

}  // namespace Harrowind::TQV
