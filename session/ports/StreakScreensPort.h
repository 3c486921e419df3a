#pragma once
// The streak event's screens, which stand above the level screens: how the streak bar and the
// streak's lose panel are built into the areas the level popups hold, and filled. Without the
// event's screens the areas stay hidden.
#include <functional>

#include "session/ports/Port.h"

namespace Engine {
class GameObject;
}

namespace Ports {

class IStreakScreens {
 public:
  static constexpr const char* kPortName = "StreakScreens";
  virtual ~IStreakScreens() = default;
  // Builds the bar into the area on first use and fills it with the count last shown. onClick is
  // the bar's tap (empty: none); faded dims the reached steps before the current one. False when
  // no bar could be shown.
  virtual bool ShowBar(Engine::GameObject& area, std::function<void()> onClick, bool faded) = 0;
  // The bar in the area animates to the streak's count, which is then the count last shown.
  virtual void UpdateBar(Engine::GameObject& area) = 0;
  // Builds the lose panel into the area and plays the lost streak, calling onComplete once it has
  // faded out. False when no loss waits to be shown.
  virtual bool PlayLose(Engine::GameObject& area, std::function<void()> onComplete) = 0;
};

class NullStreakScreens final : public IStreakScreens {
 public:
  bool ShowBar(Engine::GameObject&, std::function<void()>, bool) override { return false; }
  void UpdateBar(Engine::GameObject&) override {}
  bool PlayLose(Engine::GameObject&, std::function<void()>) override { return false; }
};

inline IStreakScreens& StreakScreens() { return Port<IStreakScreens>::Get(); }

}  // namespace Ports
