/*
 * Drives toggles, scroll views, sliders, dropdowns, input fields and copied buttons with simulated
 * taps, drags, text and keys, then checks the state and events that come out. ControlsTest gives
 * each test its own canvas; a test builds its controls there and registers listeners that write
 * into local variables. Taps and drags are aimed at screen points, many of them offsets from the
 * centre, so the box sizes and positions decide what gets hit. Where a test feeds text or keys
 * itself, it runs a frame before reading the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/UiTestSupport.h"

namespace Engine {
namespace {

using Testing::UiTest;

class ControlsTest : public UiTest {
 protected:
  void SetUp() override { canvas = MakeCanvas(); }
  Canvas* canvas = nullptr;
};

// Sits on the same object as a ScrollRect to record the drag events. EventSystem::Execute calls
// each enabled handler on the target object, so the log and the scroll view both receive them. The
// y delta is cut to a whole number to keep the entries readable.
class DragLog : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  std::vector<std::string> events;
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData& e) override { events.push_back("drag " + std::to_string(static_cast<int>(e.delta.y))); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

TEST_F(ControlsTest, TogglesInAGroupStayExclusive) {
  auto* group = CreateUiObject("Tabs", canvas->transform())->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    // The tabs are 200 wide at x = -300, 0 and 300, so they don't overlap and a tap at 300 right
    // of the centre can only mean tab 2.
    Image* bg = ImageBox(group->transform(), "Tab" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {200, 100});
    auto* t = bg->gameObject()->AddComponent<Toggle>();
    t->graphic = ImageBox(bg->transform(), "Check", {0, 0}, {50, 50});
    t->graphic->raycastTarget = false;
    t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    t->SetGroup(group);
    toggles.push_back(t);
  }
  // Joining a group that must keep one on turns the first one on.
  EXPECT_TRUE(toggles[0]->isOn());
  // Drops whatever was reported while the toggles joined, so that the list below holds the effect
  // of the tap alone.
  changes.clear();

  Tap(centre + Vector2(300, 0));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // The order matters here: the toggle that loses its state reports before the one that gains it.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_FLOAT_EQ(toggles[0]->graphic->currentTint().a, 0.0f);
  EXPECT_FLOAT_EQ(toggles[2]->graphic->currentTint().a, 1.0f);

  Tap(centre + Vector2(300, 0));  // the one on cannot be switched off
  EXPECT_TRUE(toggles[2]->isOn());
  group->allowSwitchOff = true;
  Tap(centre + Vector2(300, 0));
  EXPECT_FALSE(group->AnyTogglesOn());
  // The silent setter changes the group's active toggle but adds no entry, which is why the last
  // change is still the "2-" of the tap before.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
  EXPECT_EQ(changes.back(), "2-");
}

TEST_F(ControlsTest, ScrollRectDragsItsContentAndCancelsTheButtonPress) {
  Image* view = ImageBox(canvas->transform(), "View", {0, 0}, {600, 800});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  auto* log = view->gameObject()->AddComponent<DragLog>();
  RectTransform* content = CreateUiObject("Content", view->transform());
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  // The content hangs from the view's top edge and is 2000 high in a view of 800, which leaves a
  // scroll range of 1200.
  content->SetSizeDelta({0, 2000});
  scroll->content = content;
  scroll->horizontal = false;
  // Without inertia the content stays where the drag leaves it, so its position can be compared
  // with the drag distance.
  scroll->inertia = false;
  int clicks = 0;
  Image* item = ImageBox(content, "Item", {0, 0}, {500, 200});
  item->rectTransform()->SetAnchorMin({0.5f, 1});
  item->rectTransform()->SetAnchorMax({0.5f, 1});
  item->rectTransform()->SetAnchoredPosition({0, -400});
  auto* button = item->gameObject()->AddComponent<Button>();
  button->onClick.AddListener([&] { ++clicks; });
  runtime.RunFrames(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // the top shown

  // The button's centre is 400 below the view's top, on the screen's centre: drag it up by 300.
  const Vector2 start(540, 960);
  Drag(start, start + Vector2(0, 300), 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
  // One begin, at least one drag and one end; the exact number of drag events is left open.
  ASSERT_GE(log->events.size(), 3u);
  EXPECT_EQ(log->events.front(), "begin");
  EXPECT_EQ(log->events.back(), "end");
  // 300 of the 1200 range are scrolled away, giving 1 - 0.25 = 0.75.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 300.0f / 1200.0f, 1e-4f);

  // Pulled past the top and let go, elastic content springs back.
  Drag(start, start + Vector2(0, -600), 3);
  // Starting from 300, a drag of -600 without resistance would end at -300; the elastic pull must
  // keep it above that, yet below 0.
  EXPECT_GT(content->anchoredPosition().y, -600 + 300);  // rubber-banded while dragging
  EXPECT_LT(content->anchoredPosition().y, 0.0f);
  runtime.AdvanceTime(2.0f);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);

  // Position 0 is the bottom: the content has moved up by its full range, 2000 - 800 = 1200.
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(content->anchoredPosition().y, 1200.0f, 1e-3f);

  // A tap without moving still clicks the button.
  scroll->SetVerticalNormalizedPosition(1.0f);
  Tap(start + Vector2(0, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ScrollRectInertiaCarriesOnAfterRelease) {
  Image* view = ImageBox(canvas->transform(), "View", {0, 0}, {600, 800});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = Box(view->transform(), "Content", {0, 0}, {600, 4000});
  scroll->content = content;
  // With no bounds, nothing pulls the content back, so movement after the release comes from the
  // velocity alone.
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  Drag(centre, centre + Vector2(0, 200), 4);
  const float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity.y, 0.0f);
  runtime.RunFrames(30);
  EXPECT_GT(content->anchoredPosition().y, released + 10.0f);
  // The velocity has to come to rest at zero, not merely keep shrinking.
  runtime.AdvanceTime(10.0f);
  EXPECT_EQ(scroll->velocity, Vector2::zero());
}

TEST_F(ControlsTest, SliderFollowsThePointer) {
  Image* bar = ImageBox(canvas->transform(), "Slider", {0, 0}, {400, 40});
  auto* slider = bar->gameObject()->AddComponent<Slider>();
  RectTransform* fill = CreateUiObject("Fill", bar->transform());
  fill->Stretch();
  slider->fillRect = fill;
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  // Lies outside the slider's range of 0 to 10, so a listener that never ran can't pass for a
  // reported value.
  float reported = -1;
  slider->onValueChanged.AddListener([&](float v) { reported = v; });
  Tap(centre + Vector2(100, 0));  // 3/4 along
  EXPECT_FLOAT_EQ(slider->value(), 8.0f);  // 7.5 rounded to even is 8
  EXPECT_FLOAT_EQ(reported, 8.0f);
  // The fill follows the rounded value, 8 / 10 = 0.8, and not the pointer's 0.75.
  EXPECT_NEAR(fill->anchorMax().x, 0.8f, 1e-5f);
  // The bar reaches only 200 to the left of the centre. The drag ends 100 beyond it, and the value
  // stops at the minimum.
  Drag(centre + Vector2(100, 0), centre + Vector2(-300, 0), 2);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

TEST_F(ControlsTest, DropdownOpensChoosesAndCloses) {
  Image* box = ImageBox(canvas->transform(), "Dropdown", {0, 0}, {400, 80});
  auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
  auto* caption = CreateUiObject("Label", box->transform())->gameObject()->AddComponent<Text>();
  dropdown->captionText = caption;
  dropdown->AddOptions({"English", "Deutsch", "Français"});
  int chosen = -1;
  dropdown->onValueChanged.AddListener([&](int32_t v) { chosen = v; });
  // Adding options fills in the caption at once, since the value 0 now has an option to show.
  EXPECT_EQ(caption->text, "English");

  Tap(centre);
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->ItemObjects().size(), 3u);
  // From the centre it is 40 to the control's lower edge, 160 past two items of 80, and 40 to the
  // middle of the third: 240 in all.
  Tap(centre + Vector2(0, -40 - 160 - 40));  // the third option, below the control
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(caption->text, "Français");
  EXPECT_FALSE(dropdown->IsExpanded());

  Tap(centre);
  ASSERT_TRUE(dropdown->IsExpanded());
  Tap({50, 1800});  // anywhere else closes it
  EXPECT_FALSE(dropdown->IsExpanded());
  // Closing by a click elsewhere leaves the earlier choice in place.
  EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextUpToItsLimit) {
  Image* box = ImageBox(canvas->transform(), "Name", {0, 0}, {400, 80});
  auto* field = box->gameObject()->AddComponent<InputField>();
  field->textComponent = CreateUiObject("Text", box->transform())->gameObject()->AddComponent<Text>();
  field->textComponent->raycastTarget = false;
  // The limit counts characters, not bytes: "Zoë" takes three of the five although it is four
  // bytes in UTF-8, so just "<b" of the next input still fits.
  field->SetCharacterLimit(5);
  std::string ended;
  int changes = 0;
  field->onValueChanged.AddListener([&](const std::string&) { ++changes; });
  field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });

  Input::SimulateText("typed before focus");
  runtime.RunFrames(1);
  EXPECT_EQ(field->text(), "");
  Tap(centre);
  ASSERT_TRUE(field->isFocused());
  Input::SimulateText("Zoë");
  runtime.RunFrames(1);
  Input::SimulateText("<b>xyz");
  runtime.RunFrames(1);
  EXPECT_EQ(field->text(), "Zoë<b");
  EXPECT_EQ(field->textComponent->text, "Zoë<b");
  Input::SimulateKey(KeyCode::Backspace, true);
  runtime.RunFrames(1);
  // Letting go of Backspace and pressing Return land in the same frame; the edit ends there with
  // one character removed.
  Input::SimulateKey(KeyCode::Backspace, false);
  Input::SimulateKey(KeyCode::Return, true);
  runtime.RunFrames(1);
  EXPECT_EQ(field->text(), "Zoë<");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "Zoë<");
  // Two inputs of text and one Backspace make three changes; Return ends the edit without adding
  // one.
  EXPECT_EQ(changes, 3);

  field->contentType = InputField::ContentType::IntegerNumber;
  field->SetText("");
  Tap(centre);
  Input::SimulateText("-12a3");
  runtime.RunFrames(1);
  // The letter is dropped and the characters around it are kept, the leading minus included.
  EXPECT_EQ(field->text(), "-123");
  Tap({50, 50});  // a press elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "-123");
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Instantiating a control must give a copy that refers to its own components and starts with no
// listeners, while the source keeps its own.
TEST_F(ControlsTest, CopiedControlsKeepTheirOwnPartsAndNoListeners) {
  Image* face = ImageBox(canvas->transform(), "Play", {0, 300}, {300, 120});
  auto* button = face->gameObject()->AddComponent<Button>();
  int originalClicks = 0;
  button->onClick.AddListener([&] { ++originalClicks; });
  GameObject* copy = Object::Instantiate(face->gameObject(), canvas->transform());
  auto* copyButton = copy->GetComponent<Button>();
  ASSERT_NE(copyButton, nullptr);
  EXPECT_EQ(copyButton->targetGraphic.get(), copy->GetComponent<Image>());
  // Moves the copy 600 below the source. Both are 120 high, so each tap reaches just one of them.
  copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, -300});
  int copyClicks = 0;
  copyButton->onClick.AddListener([&] { ++copyClicks; });
  Tap(centre + Vector2(0, -300));
  EXPECT_EQ(copyClicks, 1);
  EXPECT_EQ(originalClicks, 0);
  Tap(centre + Vector2(0, 300));
  EXPECT_EQ(originalClicks, 1);
}

}  // namespace
}  // namespace Engine
