#pragma once
// The screens port answered by the legacy screen layer: the screen facade on the session hub's
// object, the loading view and the coin holder that carries reward fly-ins.
#include "session/ports/ScreensPort.h"

namespace LegacyScreens {

class ScreenService : public Ports::IScreens {
 public:
  IScaleformUI* AddScaleformUI(Engine::GameObject& hub) override;
  ILoadingView* LoadingView() override;
  IRewardFlyIn* SpawnRewardFlyIn(bool force) override;
  // No panel of this layer reports a showing booster tip.
  bool CloseBoosterTip() override { return false; }
  void ReleaseCollectibleBooks() override;
};

}  // namespace LegacyScreens
