#pragma once
// The main-menu widgets of the climbs (trophy rooms, the travel climb, the treasure hunt and the
// villain tower): plain event widgets whose inactive look is never shown (the climbs count down
// from the first sight on). A tap opens the event's own popup with the event.
#include <memory>

#include "events/screens/WidgetBase.h"

namespace Harrowind::TQV::UI {

class WidgetTrophyRoom : public WidgetBase {
 public:
  static constexpr const char* Popup = "Harrowind.TQV.TrophyRoomEventInfoPopup";
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WidgetTrophyRoom>(*this); }
  void SetInactivated() override {}

 protected:
  void Start() override { StartEventWidget(); }
  void OnClick() override { OpenEventPopup(Popup, false); }
};

class WidgetTravelEvent : public WidgetBase {
 public:
  static constexpr const char* Popup = "Harrowind.TQV.TravelEventPopup";
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WidgetTravelEvent>(*this); }
  void SetInactivated() override {}

 protected:
  void Start() override { StartEventWidget(); }
  void OnClick() override { OpenEventPopup(Popup, false); }
};

class WidgetTreasureHunt : public WidgetBase {
 public:
  static constexpr const char* Popup = "Harrowind.TQV.TreasureHuntLevelStartPopup";
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WidgetTreasureHunt>(*this); }
  void SetInactivated() override {}

 protected:
  void Start() override { StartEventWidget(); }
  void OnClick() override { OpenEventPopup(Popup, true); }
};

class WidgetMordquillTower : public WidgetBase {
 public:
  static constexpr const char* Popup = "Harrowind.TQV.MordquillTowerEventInfoPopup";
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WidgetMordquillTower>(*this); }
  void SetInactivated() override {}

 protected:
  void Start() override { StartEventWidget(); }
  void OnClick() override { OpenEventPopup(Popup, true); }
};

}  // namespace Harrowind::TQV::UI
