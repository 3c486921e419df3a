/*
 * Each override hands its call to a std::function the test may assign. With that function empty it
 * returns null or false, or does nothing, so a test fills in just the answers its case depends on.
 */
#pragma once
// Test support: the screens port answered by the test; without an answer, as NullScreens.
#include <functional>

#include "session/ports/ScreensPort.h"
#include "session/ports/testing/ScopedFake.h"

namespace Ports::Testing {

class FakeScreens : public IScreens {
 public:
  // The pointer goes back to the caller as it is, and the fake takes no ownership, so the test has
  // to keep the object alive while the code under test uses it.
  std::function<IScaleformUI*(Engine::GameObject& hub)> onAddScaleformUI;
  std::function<ILoadingView*()> onLoadingView;
  std::function<IRewardFlyIn*(bool force)> onSpawnRewardFlyIn;
  std::function<bool()> onCloseBoosterTip;
  std::function<void()> onReleaseCollectibleBooks;

  IScaleformUI* AddScaleformUI(Engine::GameObject& hub) override {
    return onAddScaleformUI ? onAddScaleformUI(hub) : nullptr;
  }
  ILoadingView* LoadingView() override { return onLoadingView ? onLoadingView() : nullptr; }
  IRewardFlyIn* SpawnRewardFlyIn(bool force) override { return onSpawnRewardFlyIn ? onSpawnRewardFlyIn(force) : nullptr; }
  bool CloseBoosterTip() override { return onCloseBoosterTip && onCloseBoosterTip(); }
  void ReleaseCollectibleBooks() override {
    if (onReleaseCollectibleBooks) onReleaseCollectibleBooks();
  }
};

using ScopedFakeScreens = ScopedFake<FakeScreens, IScreens>;

}  // namespace Ports::Testing
