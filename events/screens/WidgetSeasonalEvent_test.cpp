/*
 * Closes a seasonal widget and follows its fly-out frame by frame: the input lock and the
 * collector appear at once, the flight begins at the end of the frame, arrival frees the input,
 * and only then does the widget hide and call back. A hidden widget skips all of this.
 */
#include "events/screens/WidgetSeasonalEvent.h"

#include <gtest/gtest.h>

#include "events/screens/EventWidgetTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/UIAnimationHelper.h"
#include "models/habitats/HabitatsService.h"
#include "session/ports/testing/ScopedPort.h"

namespace Harrowind::TQV::UI {
namespace {

class SeasonalFlyOut : public ::testing::Test {
 protected:
  // The habitat manager answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IHabitats> habitatsPort{std::make_shared<Harrowind::TQV::HabitatsService>()};
  SeasonalFlyOut() : runtime(0.02) {
    RewardPanelTemplates::Register();
    // The close creates the collector only if its template is registered, so this must come before
    // any close.
    EventWidgetTemplates::RegisterIconCollectorHolder();
    Engine::RectTransform* canvas = Engine::CreateUiObject("Menu");
    // The flight is placed under the root canvas found above the widget, so the widget needs a
    // canvas parent.
    canvas->gameObject()->AddComponent<Engine::Canvas>();
    Engine::RectTransform* rect = Engine::CreateUiObject("WidgetChristmas", canvas);
    rect->SetSizeDelta({200.0f, 220.0f});
    rect->SetLocalPosition({-430.0f, 300.0f, 0.0f});
    widget = rect->gameObject()->AddComponent<WidgetChristmas>();
    widget->Id = EventSystem::TQVEventType::Christmas;
    runtime.RunFrames(1);
  }

  Engine::HeadlessRuntime runtime;
  WidgetChristmas* widget = nullptr;
  int calls = 0;
};

TEST_F(SeasonalFlyOut, TheWidgetFliesToTheCollectorUnderALockThenHidesAndCallsBack) {
  const Engine::Vector3 home = widget->transform()->localPosition();
  const Engine::Vector3 start = widget->transform()->position();
  widget->CloseEventView([this] { ++calls; });
  EXPECT_TRUE(UILockHandler::IsLocked()) << "input waits for the flight";
  EXPECT_NE(Engine::GameObject::Find(WidgetSeasonalEvent::IconCollectorHolder), nullptr);

  // The first of these frames only reaches the deferred start of the flight; the rest move the
  // widget.
  runtime.RunFrames(10);
  EXPECT_NE(widget->transform()->position().x, start.x) << "the widget itself moves";
  EXPECT_EQ(calls, 0);

  // The lock goes when the widget arrives, while hiding and the callback wait for the whole flight
  // process to end.
  ASSERT_TRUE(runtime.RunUntil([] { return !UILockHandler::IsLocked(); }, 300)) << "the arrival frees the input";
  EXPECT_TRUE(widget->gameObject()->activeSelf()) << "the widget fades out after it arrived";
  EXPECT_EQ(calls, 0);

  ASSERT_TRUE(runtime.RunUntil([this] { return calls > 0; }, 300));
  // Leaves time for destroyed objects to disappear and for a wrongly repeated callback to show in
  // the count.
  runtime.RunFrames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(widget->gameObject()->activeSelf());
  EXPECT_EQ(Engine::GameObject::Find(WidgetSeasonalEvent::IconCollectorHolder), nullptr);
  EXPECT_EQ(Engine::GameObject::Find(UIAnimationHelper::CurvedMovementDownH), nullptr);

  // A later pop-in shows it in its place, fully drawn.
  EXPECT_EQ(widget->transform()->localPosition().x, home.x);
  EXPECT_EQ(widget->transform()->localPosition().y, home.y);
  const auto* group = widget->GetComponent<Engine::CanvasGroup>();
  EXPECT_TRUE(group == nullptr || group->alpha == 1.0f);
}

TEST_F(SeasonalFlyOut, AHiddenWidgetCallsBackAtOnceAndTheAnimationEventNeedsNoCallback) {
  widget->gameObject()->SetActive(false);
  widget->CloseEventView([this] { ++calls; });
  // Called inside CloseEventView, before any lock is created, so no frame has to run.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(UILockHandler::IsLocked());

  widget->gameObject()->SetActive(true);
  // Queues an empty callback, which still starts a flight and is skipped at the landing.
  widget->FireCloseAnimation();
  ASSERT_TRUE(runtime.RunUntil([this] { return !widget->gameObject()->activeSelf(); }, 600));
  runtime.RunFrames(2);
  EXPECT_FALSE(UILockHandler::IsLocked());
}

}  // namespace
}  // namespace Harrowind::TQV::UI
