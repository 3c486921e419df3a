#pragma once
// The main-menu widgets of the climbs (trophy rooms, the travel climb, the treasure hunt and the
// villain tower): plain event widgets whose inactive look is never shown (the climbs count down
// from the first sight on). A tap opens the event's own popup with the event.
#include <memory>

#include "events/screens/WidgetBase.h"
#include "platform/engine/Cloneable.h"

namespace Harrowind::TQV::UI {

class WidgetTrophyRoom : public Engine::Cloneable<WidgetTrophyRoom, WidgetBase> {
 public:
  static constexpr const char* Popup = "Harrowind.TQV.TrophyRoomEventInfoPopup";
  void SetInactivated() override {}

 protected:
  void Start() override { StartEventWidget(); }
  void OnClick() override { OpenEventPopup(Popup, false); }
};

class WidgetTravelEvent : public Engine::Cloneable<WidgetTravelEvent, WidgetBase> {
 public:
  static constexpr const char* Popup = "Harrowind.TQV.TravelEventPopup";
  void SetInactivated() override {}

 protected:
  void Start() override { StartEventWidget(); }
  void OnClick() override { OpenEventPopup(Popup, false); }
};

class WidgetTreasureHunt : public Engine::Cloneable<WidgetTreasureHunt, WidgetBase> {
 public:
  static constexpr const char* Popup = "Harrowind.TQV.TreasureHuntLevelStartPopup";
  void SetInactivated() override {}

 protected:
  void Start() override { StartEventWidget(); }
  void OnClick() override { OpenEventPopup(Popup, true); }
};

class WidgetMordquillTower : public Engine::Cloneable<WidgetMordquillTower, WidgetBase> {
 public:
  static constexpr const char* Popup = "Harrowind.TQV.MordquillTowerEventInfoPopup";
  void SetInactivated() override {}

 protected:
  void Start() override { StartEventWidget(); }
  void OnClick() override { OpenEventPopup(Popup, true); }
};

}  // namespace Harrowind::TQV::UI
