/*
 * Tests the layout and input of the immediate-mode GUI by running small drawing passes on a
 * GuiContext, without the overlay that draws them. A typical test runs a pass, finds the resulting
 * controls by type and text, and checks their rectangles. Input tests then feed pointer calls at
 * those rectangles and run the pass again, because a pass answers the input that came before it.
 * What Find returns belongs to the last pass, so controls are looked up again after another Run.
 */
#include "platform/engine/gui/GUI.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/HeadlessRuntime.h"

namespace Engine {
namespace {

// GoogleTest builds a new fixture for each test, so pointer state in the context does not carry
// over. GUI's static members are not part of it.
class GuiTest : public ::testing::Test {
 protected:
  // 1080 logical pixels over 720 units gives 1.5 pixels per unit and a screen 1280 units high.
  GuiTest() { context.SetScreen({1080.0f, 1920.0f}); }
  // Press and release at one point make a click, which the following Run answers. The assertion
  // returns from Tap alone, so with a null control the test goes on without any input.
  void Tap(const GuiControl* control) {
    ASSERT_NE(control, nullptr);
    context.PointerDown(control->rect.center());
    context.PointerUp(control->rect.center());
  }

  // Declared before the context, so it is built first and destroyed last.
  HeadlessRuntime runtime;
  GuiContext context;
};

TEST_F(GuiTest, RowsShareWhatFlexibleSpaceLeaves) {
  const auto pass = [] {
    GUILayout::BeginArea({10, 100, 700, 150});
    GUILayout::BeginHorizontal();
    GUILayout::Button("Clear", 50);
    GUILayout::Space(5);
    GUILayout::Toggle(true, " Left", false);
    GUILayout::FlexibleSpace();
    GUILayout::Toggle(false, " Right", false);
    GUILayout::EndHorizontal();
    GUILayout::Label("under the row");
    GUILayout::EndArea();
  };
  context.Run(pass);
  const GuiControl* clear = context.Find(GuiControlType::Button, "Clear");
  const GuiControl* left = context.Find(GuiControlType::Toggle, " Left");
  const GuiControl* right = context.Find(GuiControlType::Toggle, " Right");
  const GuiControl* label = context.Find(GuiControlType::Label, "under the row");
  ASSERT_TRUE(clear && left && right && label);
  EXPECT_FLOAT_EQ(clear->rect.x, 10.0f);
  EXPECT_FLOAT_EQ(clear->rect.width, 50.0f);
  // The space is a child of the row too, so group spacing falls on both sides of it: 10 + 50 + 2 +
  // 5 + 2 = 69.
  EXPECT_FLOAT_EQ(left->rect.x, 10.0f + 50 + GuiSkin::spacing + 5 + GuiSkin::spacing);
  EXPECT_NEAR(right->rect.x + right->rect.width, 710.0f, 0.01f);  // pushed to the right edge
  EXPECT_GT(label->rect.y, clear->rect.y + clear->rect.height);
  EXPECT_FLOAT_EQ(label->rect.width, 700.0f);
  // The same rectangles in logical pixels, bottom-left origin.
  const Rect onScreen = context.ToScreen(clear->rect);
  // 10 * 1.5 = 15. The button's top is 100 units, or 150 pixels, below the top of the screen, so
  // its upper edge lies at 1920 - 150 = 1770.
  EXPECT_FLOAT_EQ(onScreen.x, 15.0f);
  EXPECT_FLOAT_EQ(onScreen.y + onScreen.height, 1920.0f - 150.0f);
}

TEST_F(GuiTest, ClicksReachEnabledControlsInTheNextPass) {
  int clicks = 0;
  bool on = false;
  bool enabled = true;
  const auto pass = [&] {
    GUI::enabled = enabled;
    if (GUILayout::Button("Press")) ++clicks;
    // The flag is static: without this the toggle below would be disabled along with the button.
    GUI::enabled = true;
    on = GUILayout::Toggle(on, "Switch");
  };
  context.Run(pass);
  Tap(context.Find(GuiControlType::Button, "Press"));
  context.Run(pass);
  EXPECT_EQ(clicks, 1);
  // A click is used up by the pass that answers it, so a further pass must not count it again.
  context.Run(pass);
  EXPECT_EQ(clicks, 1);

  Tap(context.Find(GuiControlType::Toggle, "Switch"));
  context.Run(pass);
  EXPECT_TRUE(on);
  EXPECT_TRUE(GUI::changed);
  EXPECT_TRUE(context.Find(GuiControlType::Toggle, "Switch")->on);

  enabled = false;
  // Run before the tap, so that the button is already laid out as disabled when it is pressed.
  context.Run(pass);
  Tap(context.Find(GuiControlType::Button, "Press"));
  context.Run(pass);
  EXPECT_EQ(clicks, 1);

  // A press that drags is no click.
  enabled = true;
  const Vector2 at = context.Find(GuiControlType::Button, "Press")->rect.center();
  context.PointerDown(at);
  // 40 units is well past the drag threshold of 6, and returning to the start before the release
  // does not turn the drag back into a click.
  context.PointerMove(at + Vector2{0, 40});
  context.PointerUp(at);
  context.Run(pass);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, ScrollViewsKeepTheirOffsetInTheContentAndFollowADrag) {
  // The largest float asks for the end of the content, whose height is not known before the
  // layout; the layout clamps it.
  Vector2 scroll{0, std::numeric_limits<float>::max()};
  bool moved = false;
  const auto pass = [&] {
    GUILayout::BeginArea({0, 0, 300, 100});
    scroll = GUILayout::BeginScrollView(scroll, GUIStyle::box());
    // Read before the rows are made, so that a toggle cannot be what set it.
    moved = GUI::changed;
    for (int i = 0; i < 30; ++i) GUILayout::Toggle(false, "row " + std::to_string(i));
    GUILayout::EndScrollView();
    GUILayout::EndArea();
  };
  context.Run(pass);
  // Searches again on every call, since a Run replaces the controls.
  const auto viewOf = [&]() -> const GuiControl& {
    for (const GuiControl& c : context.controls())
      if (c.type == GuiControlType::ScrollView) return c;
    throw std::logic_error("no view");
  };
  // The furthest offset is the content height less the view's inner height, which excludes the box
  // padding of 3 units at top and bottom.
  const float most = viewOf().contentSize.y - (viewOf().rect.height - 2 * GuiSkin::padding);
  ASSERT_GT(most, 0.0f);
  EXPECT_FLOAT_EQ(viewOf().scroll.y, most);  // scrolled to the end
  EXPECT_TRUE(context.Visible(*context.Find(GuiControlType::Toggle, "row 29")));
  EXPECT_FALSE(context.Visible(*context.Find(GuiControlType::Toggle, "row 0")));
  EXPECT_FALSE(moved);

  // Dragging down by 30 units shows earlier rows.
  const Vector2 at = viewOf().rect.center();
  context.PointerDown(at);
  // There is no release before the pass: the view has to follow while the pointer is still down.
  context.PointerMove(at + Vector2{0, 30});
  context.Run(pass);
  EXPECT_TRUE(moved);
  // The 30 units count from the clamped offset, not from the huge value first passed in.
  EXPECT_NEAR(scroll.y, most - 30.0f, 0.01f);
  // Released where the last move ended, so no movement is left for the next pass.
  context.PointerUp(at + Vector2{0, 30});
  context.Run(pass);
  EXPECT_FALSE(moved);
}

TEST_F(GuiTest, WindowsGrowToTheirContentAndStayWhereTheyWereDragged) {
  Rect window{20, 30, 180, 0};
  int32_t tab = 0;
  const auto pass = [&] {
    window = GUILayout::BeginWindow(window, "Debug Panel");
    GUILayout::BeginHorizontal();
    GUILayout::Label("Limit", 65);
    GUILayout::Label("Moves : 20");
    GUILayout::EndHorizontal();
    tab = GUILayout::Toolbar(tab, {"None", "Drops"});
    GUILayout::EndWindow();
  };
  context.Run(pass);
  const GuiControl* area = context.Find(GuiControlType::Area, "");
  const GuiControl* limit = context.Find(GuiControlType::Label, "Limit");
  ASSERT_TRUE(area && limit);
  // Title, row and toolbar make three lines, so the given height of 0 must have grown past three
  // label heights.
  EXPECT_GT(area->rect.height, 3 * limit->rect.height);
  EXPECT_FLOAT_EQ(limit->rect.width, 65.0f);

  Tap(context.Find(GuiControlType::Button, "Drops"));
  context.Run(pass);
  EXPECT_EQ(tab, 1);
  // The pass that answered the click was still given index 0; this one is given 1 and draws that
  // button as selected.
  context.Run(pass);
  EXPECT_EQ(context.Find(GuiControlType::Button, "Drops")->color, GuiSkin::selected);

  // A drag that starts on a label moves the window, and it stays there; it clicks nothing.
  const Vector2 from = context.Find(GuiControlType::Label, "Limit")->rect.center();
  context.PointerDown(from);
  context.PointerMove(from + Vector2{40, 25});
  // The whole drag falls between two passes and still has to arrive: 20 + 40 = 60 and 30 + 25 =
  // 55.
  context.PointerUp(from + Vector2{40, 25});
  context.Run(pass);
  EXPECT_FLOAT_EQ(window.x, 60.0f);
  EXPECT_FLOAT_EQ(window.y, 55.0f);
  context.Run(pass);
  EXPECT_FLOAT_EQ(window.x, 60.0f);
  EXPECT_EQ(tab, 1);
}

TEST_F(GuiTest, AWindowWidensSoNoLabelOrToolbarNameIsCut) {
  // Constant, so the rectangle BeginWindow returns is dropped and every pass starts again from a
  // width of 100.
  const Rect window{20, 30, 100, 0};
  const auto pass = [&] {
    GUILayout::BeginWindow(window, "Debug Panel");
    GUILayout::BeginHorizontal();
    GUILayout::Label("Charge Points", 65);
    GUILayout::Label("12/40 (x1) : 30 %", GUIStyle::box());
    GUILayout::EndHorizontal();
    GUILayout::BeginHorizontal();
    GUILayout::Label("Tool", 65);
    GUILayout::EndHorizontal();
    GUILayout::Toolbar(0, {"None", "Rewards", "Drops", "Reserve", "Objectives", "DA"});
    GUILayout::EndWindow();
  };
  context.Run(pass);
  const GuiControl* area = context.Find(GuiControlType::Area, "");
  const GuiControl* charge = context.Find(GuiControlType::Label, "Charge Points");
  const GuiControl* value = context.Find(GuiControlType::Label, "12/40 (x1) : 30 %");
  const GuiControl* tool = context.Find(GuiControlType::Label, "Tool");
  const GuiControl* objectives = context.Find(GuiControlType::Button, "Objectives");
  const GuiControl* da = context.Find(GuiControlType::Button, "DA");
  ASSERT_TRUE(area && charge && value && tool && objectives && da);
  // A short label keeps its width; a long one takes what its text needs.
  EXPECT_FLOAT_EQ(tool->rect.width, 65.0f);
  EXPECT_GT(charge->rect.width, 65.0f);
  EXPECT_GT(area->rect.width, 100.0f);
  // Toolbar buttons are sized by their names, not by equal shares of the row.
  EXPECT_GT(objectives->rect.width, da->rect.width);
  for (const GuiControl& c : context.controls()) {
    if (c.type != GuiControlType::Label && c.type != GuiControlType::Button) continue;
    EXPECT_LE(c.rect.xMax(), area->rect.xMax() + 0.01f) << c.text;
    EXPECT_GE(c.rect.width, 1.0f) << c.text;
  }
  // The window's own rectangle is the caller's: it widens again in every pass, no further.
  const float width = area->rect.width;
  context.Run(pass);
  EXPECT_FLOAT_EQ(context.Find(GuiControlType::Area, "")->rect.width, width);
}

TEST_F(GuiTest, UnbalancedGroupsAreLoggedAndCallsOutsideAPassRefused) {
  EXPECT_THROW(GUILayout::Button("x"), std::logic_error);
  // The group is never closed, yet the pass completes and keeps it. The count of 1 also shows that
  // the context adds no control of its own.
  context.Run([] { GUILayout::BeginVertical(); });
  EXPECT_EQ(context.controls().size(), 1u);
}

}  // namespace
}  // namespace Engine
