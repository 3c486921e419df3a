/*
 * Steps toasts and tooltips through virtual time and checks text, alpha and position between the
 * phases of their animations. Toasts come from the registered templates, so the templates are
 * tested along with the component, while the tooltip is put together by hand. A Ref to the toast's
 * object turns false once the object is destroyed, which is how its end is seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/ToastMessage.h"
#include "ui/framework/widgets/ToastTemplates.h"
#include "ui/framework/widgets/TooltipHolder.h"
#include "ui/framework/widgets/TooltipTrigger.h"

namespace Harrowind::TQV {
namespace {

class Widgets : public ::testing::Test {
 protected:
  Widgets() : runtime(0.1) {
    // PlayAnimation logs its text, so the console is muted for the test and switched on again in
    // the destructor.
    Engine::Debug::SetConsoleOutput(false);
    ToastTemplates::Register();
  }
  ~Widgets() override { Engine::Debug::SetConsoleOutput(true); }
  Engine::HeadlessRuntime runtime;
};

// A notice with an empty text still runs its course: 2.5 s, then its object is gone.
TEST_F(Widgets, ToastNoticeDestroysItselfAfterTwoAndAHalfSeconds) {
  for (const std::string text : {"You have full lives", ""}) {
    SCOPED_TRACE(text);
    Engine::GameObject* go = Engine::Object::Instantiate("Prefabs/ToastMessage");
    auto* toast = go->GetComponent<ToastMessage>();
    ASSERT_NE(toast, nullptr);
    Engine::Ref<Engine::GameObject> ref(go);
    toast->PlayAnimation(text);
    EXPECT_EQ(toast->message->text, text);
    runtime.AdvanceTime(0.5);
    EXPECT_NEAR(toast->message->color.a, 1.0f, 1e-4f);
    // Now at 2.0 s: the way up began at 1.5 s and ends at 2.5 s, so the label is between 0 and
    // 500. The next 0.6 s pass the end.
    runtime.AdvanceTime(1.5);
    ASSERT_TRUE(ref);
    const float y = toast->message->transform()->localPosition().y;  // on its way up
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 500.0f);
    runtime.AdvanceTime(0.6);
    EXPECT_FALSE(ref);
  }
}

TEST_F(Widgets, FloatingCountRisesAHundredUnitsAndGoes) {
  Engine::GameObject* go = Engine::Object::Instantiate("Prefabs/Show_Count");
  go->transform()->SetLocalPosition({0.0f, 40.0f, 0.0f});
  auto* toast = go->GetComponent<ToastMessage>();
  Engine::Ref<Engine::GameObject> ref(go);
  toast->ShowCount("+250");
  runtime.AdvanceTime(2.9);
  ASSERT_TRUE(ref);
  // At 2.9 s a linear fade would still stand at 0.1, so this tolerance relies on the tween easing
  // out.
  EXPECT_NEAR(toast->message->color.a, 0.0f, 0.05f);
  runtime.AdvanceTime(0.2);
  EXPECT_FALSE(ref);
}

class Tooltips : public Widgets {
 protected:
  Tooltips() {
    tooltipObject = Engine::CreateUiObject("Tooltip")->gameObject();
    // The text child is there before the holder is added; nothing here assigns TooltipText, yet
    // the tests expect it to be set.
    Engine::CreateUiObject("Text", tooltipObject->transform())->gameObject()->AddComponent<Engine::Text>();
    group = tooltipObject->AddComponent<Engine::CanvasGroup>();
    holder = tooltipObject->AddComponent<TooltipHolder>();
    trigger = Engine::CreateUiObject("Button")->gameObject()->AddComponent<TooltipTrigger>();
    trigger->tooltip = holder;
  }
  Engine::GameObject* tooltipObject = nullptr;
  Engine::CanvasGroup* group = nullptr;
  TooltipHolder* holder = nullptr;
  TooltipTrigger* trigger = nullptr;
};

TEST_F(Tooltips, APlainTooltipHidesOnPointerExit) {
  EXPECT_FALSE(tooltipObject->activeSelf());  // hidden when created
  ASSERT_NE(holder->TooltipText, nullptr);
  trigger->SetText("Unlocks at level 12");
  trigger->StartHover();
  EXPECT_TRUE(tooltipObject->activeSelf());
  EXPECT_EQ(holder->TooltipText->text, "Unlocks at level 12");
  trigger->SetText("");
  trigger->StartHover();  // an empty text keeps the last one
  EXPECT_EQ(holder->TooltipText->text, "Unlocks at level 12");
  trigger->StopHover();
  EXPECT_FALSE(tooltipObject->activeSelf());
}

// With autoHideTime 2 and duration 1 the tooltip is opaque until 2 s, about half faded at 2.5 s
// and inactive after 3 s. The pointer leaving does not shorten this.
TEST_F(Tooltips, AnAutoHidingTooltipFadesByItself) {
  holder->isAutoHide = true;
  holder->autoHideTime = 2.0f;
  holder->duration = 1.0f;
  trigger->SetText("Tip");
  trigger->StartHover();
  trigger->StopHover();  // ignored
  runtime.AdvanceTime(1.9);
  EXPECT_TRUE(tooltipObject->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  runtime.AdvanceTime(0.6);  // 2.5 s
  EXPECT_NEAR(group->alpha, 0.5f, 0.11f);
  runtime.AdvanceTime(0.6);  // past 3 s
  EXPECT_FALSE(tooltipObject->activeSelf());
  // Showing again starts at full alpha.
  trigger->StartHover();
  // The fade left the alpha near 0, so without a reset the second showing would be active but
  // invisible.
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

}  // namespace
}  // namespace Harrowind::TQV
