#pragma once
// The streak event's screens stand above the level screens: they register how the streak bar and
// the streak's lose panel are built into the areas the level popups hold, and filled. With nothing
// registered the areas stay hidden.
//
//   if (areas.showBar && areas.showBar(*groupStreak, onTap, false)) SetShown(goalGroup, false);
#include <functional>

#include "platform/engine/GameObject.h"

namespace Harrowind::TQV {

struct StreakAreas {
  // Builds the bar into the area on first use and fills it with the count last shown. onClick is
  // the bar's tap (empty: none); faded dims the reached steps before the current one. False when
  // no bar could be shown.
  std::function<bool(Engine::GameObject& area, std::function<void()> onClick, bool faded)> showBar;
  // The bar in the area animates to the streak's count, which is then the count last shown.
  std::function<void(Engine::GameObject& area)> updateBar;
  // Builds the lose panel into the area and plays the lost streak, calling onComplete once it has
  // faded out. False when no loss waits to be shown.
  std::function<bool(Engine::GameObject& area, std::function<void()> onComplete)> playLose;

  static StreakAreas& Current() {
    static StreakAreas areas;
    return areas;
  }
};

}  // namespace Harrowind::TQV
