#include "platform/engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/UiTestSupport.h"

namespace Engine {
namespace {

using Testing::UiTest;

// Writes every pointer event it receives into a shared log.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData& e) override {
    Add("click");
    lastPress = e.pressPosition;
  }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  Vector2 lastPress;

 private:
  void Add(const std::string& what) { log_->push_back(name() + ":" + what); }
  std::vector<std::string>* log_;
};

class EventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    canvas = MakeCanvas();
    button = ImageBox(canvas->transform(), "Button", {0, 0}, {300, 120})->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  Canvas* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(EventSystemTest, ClickAtTheCentreReachesOnClickAndOutsideDoesNot) {
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  Tap(centre + Vector2(151, 0));
  Tap({10, 10});
  EXPECT_EQ(clicks, 1);
  ASSERT_NE(EventSystem::current(), nullptr);  // made on demand for the canvas

  // Pressed on the button but released outside it: no click.
  Input::SimulateTouch(0, TouchPhase::Began, centre);
  runtime.RunFrames(1);
  Input::SimulateTouch(0, TouchPhase::Ended, centre + Vector2(0, 100));
  runtime.RunFrames(1);
  EXPECT_EQ(clicks, 1);

  // A press and release queued in one frame still click, over two frames.
  Input::SimulateTouch(3, TouchPhase::Began, centre);
  Input::SimulateTouch(3, TouchPhase::Ended, centre);
  runtime.RunFrames(2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, BlockingPanelAndCanvasGroups) {
  Image* panel = ImageBox(canvas->transform(), "Panel", {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.5f));
  Tap(centre);
  EXPECT_EQ(clicks, 0) << "a raycast-target panel drawn over the button takes the press";

  panel->raycastTarget = false;
  Tap(centre);
  EXPECT_EQ(clicks, 1);

  panel->raycastTarget = true;
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Tap(centre);
  EXPECT_EQ(clicks, 2) << "a group that does not block lets the press through";

  auto* buttonGroup = button->gameObject()->AddComponent<CanvasGroup>();
  buttonGroup->interactable = false;
  Tap(centre);
  EXPECT_EQ(clicks, 2) << "not interactable under its group";
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  buttonGroup->interactable = true;
  button->SetInteractable(false);
  Tap(centre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, HigherCanvasWinsAndMasksClip) {
  Canvas* top = MakeCanvas("Top", 5);
  Image* cover = ImageBox(top->transform(), "Cover", {0, 0}, {200, 200});
  Tap(centre);
  EXPECT_EQ(clicks, 0);
  top->sortingOrder = -5;  // now under the first canvas
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  top->sortingOrder = 5;

  // The cover sits inside a small masked window away from the centre: clipped, it no longer blocks.
  RectTransform* window = Box(top->transform(), "Window", {400, 0}, {100, 100});
  window->gameObject()->AddComponent<RectMask2D>();
  cover->transform()->SetParent(window, true);
  Tap(centre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, HandlersOnAncestorsEnterExitAndPointerOver) {
  std::vector<std::string> log;
  GameObject* row = CreateUiObject("Row", canvas->transform())->gameObject();
  row->AddComponent<Recorder>(&log);
  Image* leaf = ImageBox(row->transform(), "Leaf", {0, 400}, {100, 100});
  leaf->gameObject()->AddComponent<Recorder>(&log);

  Input::SimulateMouseMove(centre + Vector2(0, 400));
  runtime.RunFrames(1);
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
  Input::SimulateMouseButton(0, true, centre + Vector2(0, 400));
  runtime.RunFrames(1);
  Input::SimulateMouseButton(0, false, centre + Vector2(0, 400));
  runtime.RunFrames(1);
  Input::SimulateMouseMove({5, 5});
  runtime.RunFrames(1);
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
  const std::vector<std::string> expected = {"Leaf:enter", "Row:enter", "Leaf:down", "Leaf:up",
                                             "Leaf:click", "Leaf:exit", "Row:exit"};
  EXPECT_EQ(log, expected);

  // Without a handler of its own, a leaf passes the click to its nearest handling ancestor.
  log.clear();
  Image* bare = ImageBox(row->transform(), "Bare", {0, -400}, {100, 100});
  (void)bare;
  Tap(centre + Vector2(0, -400));
  EXPECT_EQ(log, (std::vector<std::string>{"Row:enter", "Row:down", "Row:up", "Row:click", "Row:exit"}));
}

TEST_F(EventSystemTest, InputCanBeSwitchedOffGlobally) {
  EventSystem::SetInputEnabled(false);
  Tap(centre);
  EXPECT_EQ(clicks, 0);
  EventSystem::SetInputEnabled(true);
  Input::SimulateTouch(0, TouchPhase::Began, centre);
  runtime.RunFrames(1);
  EXPECT_TRUE(button->IsPressed());
  runtime.AdvanceTime(0.5f);
  EXPECT_EQ(button->targetGraphic->currentTint(), button->colors.pressedColor) << "the press look";
  EventSystem::SetInputEnabled(false);  // the press in progress is dropped without a click
  EXPECT_FALSE(button->IsPressed());
  Input::SimulateTouch(0, TouchPhase::Ended, centre);
  runtime.RunFrames(1);
  EventSystem::SetInputEnabled(true);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Engine
