#pragma once
// The broker messages of the habitat screens that lower parts (the main menu, the action nodes,
// the live events and the start-up popups) send or hear. The screens name them as their own
// (BuildHabitatView::OpenEvent is BuildHabitatViewEvents::OpenEvent).
#include <string>

namespace Harrowind::TQV {

struct BuildHabitatViewEvents {
  // A task icon was expanded.
  struct OpenEvent {};
  // The expanded task closed, or the icons were presented.
  struct CloseEvent {};
};

struct AreaButtonEvents {
  // Every area button refreshes; the start-up popups send it without an id.
  struct UpdateAreaButton {
    std::string HabitatId;
  };
};

struct HabitatListViewEvents {
  struct HabitatListShowCompletedHabitat {
    std::string habitatId;
  };
  struct HabitatListHideCompletedHabitat {
    std::string habitatId;
  };
  struct HideHomeHud {};
};

}  // namespace Harrowind::TQV
