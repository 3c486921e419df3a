#pragma once
// The main-menu widget of a seasonal habitat event, with its forms. Outside its habitat the
// widget offers the event (its info popup); inside it, it is the way home, and the menu's own
// countdown runs with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/engine/TQVBaseEvent.h"
#include "events/screens/WidgetBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "tuning/habitats/Habitat.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace Harrowind::TQV::UI {

class WidgetSeasonalEvent : public WidgetBase {
 public:
  static constexpr const char* IconCollectorHolder = "IconCollectorHolder";
  static constexpr const char* WidgetIconType = "Widget";

  // What the widget asks of the seasonal events, which stand above the widgets; they set it.
  struct SeasonalEvents {
    // The seasonal event of the type; null when there is none (or it is of another class).
    std::function<EventSystem::TQVBaseEvent*(EventSystem::TQVEventType)> find;
    // Leaves the event's habitat.
    std::function<void(EventSystem::TQVBaseEvent*)> exitEvent;
  };
  static inline SeasonalEvents seasonalEvents;

  Engine::Ref<TimerPanel> mainMenuTimer;  // may be absent
  Engine::Ref<Engine::Image> buttonIcon;  // may be absent
  Habitat habitat;                        // its group id names it

  void RemapReferences(const Engine::CloneMap& map) override;
  // The menu's countdown runs too while the player is inside the event's habitat.
  void StartTimer(int32_t time, bool isActive) override;
  // The fly-out: under an input lock the widget flies into the collector's "Widget" anchor, then
  // hides and calls back; a missing or hidden widget calls back at once.
  void CloseEventView(std::function<void()> callback = {}) override;
  // The fly-out without a callback, for the scene's animation events.
  void FireCloseAnimation() { CloseEventView(); }
  // The class of the event's info popup.
  virtual std::string infoPopup() const = 0;
  // Inside its habitat the widget is the way home; elsewhere it opens the info popup.
  void OnClick() override;
  bool IsInsideHabitat() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FlyOut();
  void ReleaseFlyLock();
  // The fly-out under way: its callbacks (empty while none flies), its lock panel and collector.
  std::vector<std::function<void()>> flyCallbacks_;
  Engine::Ref<Engine::GameObject> flyLock_;
  Engine::Ref<Engine::GameObject> flyHolder_;
};

class WidgetHalloween : public Engine::Cloneable<WidgetHalloween, WidgetSeasonalEvent> {
 public:
  std::string infoPopup() const override { return "Harrowind.TQV.HalloweenInfoPopup"; }
};

class WidgetChristmas : public Engine::Cloneable<WidgetChristmas, WidgetSeasonalEvent> {
 public:
  std::string infoPopup() const override { return "Harrowind.TQV.ChristmasInfoPopup"; }
};

class WidgetDudavOrur : public Engine::Cloneable<WidgetDudavOrur, WidgetSeasonalEvent> {
 public:
  std::string infoPopup() const override { return "Harrowind.TQV.ZelvadorDudavOrurInfoPopup"; }
};

class WidgetDwimbleLagoon : public Engine::Cloneable<WidgetDwimbleLagoon, WidgetSeasonalEvent> {
 public:
  std::string infoPopup() const override { return "Harrowind.TQV.DwimbleLagoonInfoPopup"; }
};

}  // namespace Harrowind::TQV::UI
