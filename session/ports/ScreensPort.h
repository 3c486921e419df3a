#pragma once
// The legacy screens as the session and the wings ask them: the screen facade on the hub, the
// loading view, the reward fly-in layer and the in-level booster tip. The legacy screen layer
// answers it; a run without one binds NullScreens (no facade, the plain loading view, no fly-in).
#include "session/ports/Port.h"

class IScaleformUI;
class ILoadingView;
class IRewardFlyIn;
namespace Engine {
class GameObject;
}

namespace Ports {

class IScreens {
 public:
  static constexpr const char* kPortName = "Screens";
  virtual ~IScreens() = default;

  // Gets or adds the legacy screen facade on the hub's object.
  virtual IScaleformUI* AddScaleformUI(Engine::GameObject& hub) = 0;
  // The legacy layer's loading view; none keeps the plain one.
  virtual ILoadingView* LoadingView() = 0;
  // A reward fly-in layer: a new one with force, else the current one; none without the template.
  virtual IRewardFlyIn* SpawnRewardFlyIn(bool force) = 0;
  // True when the in-level booster tip was showing (and is closed now).
  virtual bool CloseBoosterTip() = 0;
  // The sticker books' assets go before the next scene loads.
  virtual void ReleaseCollectibleBooks() = 0;
};

class NullScreens : public IScreens {
 public:
  IScaleformUI* AddScaleformUI(Engine::GameObject&) override { return nullptr; }
  ILoadingView* LoadingView() override { return nullptr; }
  IRewardFlyIn* SpawnRewardFlyIn(bool) override { return nullptr; }
  bool CloseBoosterTip() override { return false; }
  void ReleaseCollectibleBooks() override {}
};

inline IScreens& Screens() { return Port<IScreens>::Get(); }

}  // namespace Ports
