#pragma once
// The streak's screens: the streak bar and the lose panel, built into the areas the level popups
// hold, and the streak's popup. Register adds the popup's template; `Screens` answers the level
// screens' port for the two areas.
#include "events/screens/StreakBarSlot.h"
#include "events/screens/StreakLosePopup.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"
#include "session/ports/StreakScreensPort.h"

namespace Harrowind::TQV::UI::StreakTemplates {

// Over the area's centre, scaled down to fit a narrower area.
StreakBarSlot* BuildBar(Engine::GameObject& area);
// Hidden until it plays.
StreakLosePopup* BuildLosePanel(Engine::GameObject& area);
Engine::GameObject* BuildStreakEventPopup();

void Register(PrefabGroup& group);

// Builds the bar and the lose panel into the areas the level popups hold, and fills them.
class Screens final : public Ports::IStreakScreens {
 public:
  bool ShowBar(Engine::GameObject& area, std::function<void()> onClick, bool faded) override;
  void UpdateBar(Engine::GameObject& area) override;
  bool PlayLose(Engine::GameObject& area, std::function<void()> onComplete) override;
};

}  // namespace Harrowind::TQV::UI::StreakTemplates
