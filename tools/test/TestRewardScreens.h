#pragma once
// Test screens a tester places in a scene to open the reward popup, a reward panel, the spell-book
// arrival and the end-game loop's widget with fixed sample data.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "session/player/Bundle.h"

namespace Harrowind::TQV {
class ActionNodeContainer;
namespace UI {
class WidgetEndGameLoop;
}
}  // namespace Harrowind::TQV

namespace TestRewardScreens {
// Boosters by count and by time, and 1000 coins.
std::shared_ptr<Bundle> TestRewardBundle();
inline constexpr const char* EGLWidgetTemplate = "Prefabs/TestUIEGL";
// The loop's widget with the test's "initial", "number" and "result" nodes.
void RegisterTemplates();
}  // namespace TestRewardScreens

class TestBundleRewardPopup : public Engine::Cloneable<TestBundleRewardPopup, Engine::MonoBehaviour> {
 public:
  void Test();
};

class TestUIRewardPanel : public Engine::Cloneable<TestUIRewardPanel, Engine::MonoBehaviour> {
 public:
  std::string rewardPanel;  // the panel's template
  bool isSticker = false;
  bool isNoGiftBox = false;
  bool isWoodGiftBox = false;
  std::string Title = "Reward Title";

  void Test();
};

class TestUIFxCanvasHolder : public Engine::Cloneable<TestUIFxCanvasHolder, Engine::MonoBehaviour> {
 public:
  int32_t argValue = 5;

  void Test();
};

class TestUIEGL : public Engine::Cloneable<TestUIEGL, Engine::MonoBehaviour> {
 public:
  static constexpr const char* BarFormat = "{0} / {1}";

  Engine::Ref<Harrowind::TQV::UI::WidgetEndGameLoop> widget;
  Engine::Ref<Harrowind::TQV::ActionNodeContainer> container;
  int32_t CurrentCount = 3;
  int32_t CurrentMax = 50;
  int32_t InComing = 1;

  void ResetValues();
  void Test();
  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Start() override { ResetValues(); }
};
