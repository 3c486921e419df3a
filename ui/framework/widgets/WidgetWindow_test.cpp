// Widgets drawn through the SDL back end's offscreen device and checked by pixel: an outlined
// label (outline colour around the glyphs, none around a plain one), a progress bar at one half,
// and a tab row after a tap on its second tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "ui/framework/presentation/UIOutline.h"
#include "ui/framework/widgets/ProgressBarView.h"
#include "ui/framework/widgets/ToggleTabController.h"

namespace Harrowind::TQV {
namespace {

// The colours lie far enough apart that the tolerance in Near cannot take one for another.
const Engine::Color kBackdrop{0.2f, 0.3f, 0.8f, 1.0f};
const Engine::Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color kOutline{0.0f, 0.0f, 0.0f, 1.0f};
const Engine::Color kFill{0.1f, 0.9f, 0.2f, 1.0f};
const Engine::Color kTrack{0.7f, 0.15f, 0.15f, 1.0f};

// Allows each channel to be off by 16 of 255, which absorbs rounding in drawing; alpha is not
// compared. A green of 0.9 is about 230 and one of 0.15 about 38, so fill and track stay distinct.
bool Near(Engine::Color32 a, Engine::Color c) {
  const Engine::Color32 b = Engine::Color32(c);
  auto close = [](int x, int y) { return std::abs(x - y) <= 16; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Sets up an offscreen device, a headless runtime and a canvas with a plain backdrop for each
// test. The device has to be set before the runtime is created, and the runtime goes before the
// device is unset.
class WidgetWindow : public ::testing::Test {
 protected:
  WidgetWindow() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::SetGraphicsDevice(canvas.device());
    runtime = std::make_unique<Engine::HeadlessRuntime>();
    Engine::Input::ResetInputAxes();
    root = Engine::CreateUiObject("Canvas");
    root->gameObject()->AddComponent<Engine::Canvas>();
    Engine::Image* backdrop = Box("Backdrop", {0.0f, 0.0f}, {1080.0f, 1920.0f})->gameObject()->AddComponent<Engine::Image>();
    backdrop->color = kBackdrop;
    // Keeps the backdrop out of hit testing, so it cannot take a tap meant for a control.
    backdrop->raycastTarget = false;
  }
  ~WidgetWindow() override {
    runtime.reset();
    Engine::SetGraphicsDevice(nullptr);
    Engine::Debug::SetConsoleOutput(true);
  }

  // Without a parent the box goes directly under the canvas root.
  Engine::RectTransform* Box(const std::string& name, Engine::Vector2 offset, Engine::Vector2 size,
                             Engine::Transform* parent = nullptr) {
    Engine::RectTransform* rect = Engine::CreateUiObject(name, parent != nullptr ? parent : root);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
  }
  static Engine::Rect ScreenRect(const Engine::Component* c) {
    return Engine::RectTransformUtility::ScreenRect(dynamic_cast<const Engine::RectTransform*>(c->transform()), nullptr);
  }
  // Runs two frames so that changes just made are drawn before the pixels are read. The saved
  // picture is for viewing; the checks read the canvas itself. A failed save ends only this
  // helper, not the calling test.
  void Shot(const std::string& name) {
    runtime->RunFrames(2);
    ASSERT_TRUE(canvas.device()->SaveScreenshot((std::filesystem::temp_directory_path() / name).string()));
  }
  // Pixels of the colour in the rectangle, sampled every two logical pixels.
  int Count(const Engine::Rect& r, Engine::Color colour) const {
    // A rectangle of 100 by 40 gives 50 by 20 samples, so the count is at most 1000 there. It is a
    // number of samples, not of all pixels.
    int n = 0;
    for (float y = r.y; y < r.y + r.height; y += 2.0f)
      for (float x = r.x; x < r.x + r.width; x += 2.0f) n += Near(canvas.PixelAt({x, y}), colour) ? 1 : 0;
    return n;
  }
  Engine::Text* Label(const std::string& name, Engine::Vector2 offset) {
    Engine::Text* text = Box(name, offset, {700.0f, 200.0f})->gameObject()->AddComponent<Engine::Text>();
    text->text = "HOLLOW";
    text->fontSize = 110;
    text->fontStyle = Engine::TextFontStyle::Bold;
    text->alignment = Engine::TextAnchor::MiddleCenter;
    text->color = kInk;
    return text;
  }

  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  std::unique_ptr<Engine::HeadlessRuntime> runtime;
  Engine::RectTransform* root = nullptr;
};

TEST_F(WidgetWindow, AnOutlinedLabelIsRingedInItsOutlineColour) {
  // A machine without a renderer skips the test instead of failing it.
  if (!canvas.ok()) GTEST_SKIP() << "no SDL renderer here";
  Engine::Text* outlined = Label("Outlined", {0.0f, 300.0f});
  auto* outline = outlined->gameObject()->AddComponent<Harrowind::Effects::UIOutline>();
  outline->SetOutlineColour(kOutline);
  outline->SetOutlineSize({6.0f, 6.0f});
  // The labels are 200 high and 600 apart, so their rectangles do not overlap and the outline of
  // the first cannot enter the count of the second.
  Engine::Text* plain = Label("Plain", {0.0f, -300.0f});
  Shot("dw_outlined_label.png");

  const Engine::Rect ringed = ScreenRect(outlined);
  const Engine::Rect bare = ScreenRect(plain);
  EXPECT_GT(Count(ringed, kInk), 50) << "the glyphs are drawn on top";
  EXPECT_GT(Count(ringed, kOutline), 50) << "outline pixels around the glyphs";
  EXPECT_GT(Count(bare, kInk), 50);
  // Zero is a fair demand even with smoothed glyph edges: blends of white ink and the blue
  // backdrop keep red at about 51 or more, well away from black.
  EXPECT_EQ(Count(bare, kOutline), 0) << "a plain label has no outline";
  // The outline lies around the ink, not in the label's far corners.
  EXPECT_TRUE(Near(canvas.PixelAt({ringed.x + 4.0f, ringed.y + 4.0f}), kBackdrop));
}

TEST_F(WidgetWindow, AProgressBarAtOneHalfFillsHalfItsTrack) {
  if (!canvas.ok()) GTEST_SKIP() << "no SDL renderer here";
  Engine::RectTransform* track = Box("Track", {0.0f, 0.0f}, {800.0f, 80.0f});
  auto* view = track->gameObject()->AddComponent<ProgressBarView>();
  view->mask = track->gameObject()->AddComponent<Engine::Image>();
  view->mask->color = kTrack;
  Engine::RectTransform* bar = Engine::CreateUiObject("Bar", track);
  // Anchors and pivot sit on the track's left edge, so a change in width extends the bar to the
  // right only.
  bar->SetAnchorMin({0.0f, 0.5f});
  bar->SetAnchorMax({0.0f, 0.5f});
  bar->SetPivot({0.0f, 0.5f});
  bar->SetSizeDelta({100.0f, 80.0f});
  bar->gameObject()->AddComponent<Engine::Image>()->color = kFill;
  view->SetPercentage(0.5f);
  runtime->AdvanceTime(0.4);
  Shot("dw_progress_half.png");

  const Engine::Rect r = ScreenRect(view);
  const float y = r.y + r.height / 2.0f;
  // On a track 800 wide, one half ends at 400. The nearest samples, at 360 and 440, stay 40 clear
  // of that edge on either side, so smoothing there does not matter.
  for (float at : {0.05f, 0.25f, 0.45f}) EXPECT_TRUE(Near(canvas.PixelAt({r.x + r.width * at, y}), kFill)) << at;
  for (float at : {0.55f, 0.75f, 0.95f}) EXPECT_TRUE(Near(canvas.PixelAt({r.x + r.width * at, y}), kTrack)) << at;
}

TEST_F(WidgetWindow, ATapOnTheSecondTabLightsItAndShowsItsPanel) {
  if (!canvas.ok()) GTEST_SKIP() << "no SDL renderer here";
  const Engine::Color lit{1.0f, 0.8f, 0.1f, 1.0f};
  const Engine::Color unlit{0.5f, 0.5f, 0.5f, 1.0f};
  const Engine::Color panels[2] = {{0.9f, 0.2f, 0.6f, 1.0f}, {0.1f, 0.8f, 0.8f, 1.0f}};
  Engine::RectTransform* row = Box("Tabs", {0.0f, 0.0f}, {1080.0f, 1920.0f});
  // Inactive while the tabs are built, so the controller wakes with its list complete when the row
  // is activated below.
  row->gameObject()->SetActive(false);
  auto* controller = row->gameObject()->AddComponent<ToggleTabController>();
  controller->TabSwitchFadeTime = 0.25f;
  std::vector<ToggleButtonView*> buttons;
  std::vector<Engine::RectTransform*> contents;
  for (int i = 0; i < 2; ++i) {
    // The tabs are centred at -250 and 250 and are 400 wide, which leaves a gap of 100 between
    // them. They also lie above the panels, so a tap on a tab touches no panel.
    Engine::RectTransform* tab = Box("Tab" + std::to_string(i), {-250.0f + 500.0f * i, 700.0f}, {400.0f, 160.0f}, row);
    auto* view = tab->gameObject()->AddComponent<ToggleButtonView>();
    view->Button = tab->gameObject()->AddComponent<Engine::Button>();
    // This image takes the tap for the button. It has the same colour as the off look, so the lit
    // colour can come only from the on container.
    tab->gameObject()->AddComponent<Engine::Image>()->color = unlit;
    Engine::RectTransform* on = Box("On", {0.0f, 0.0f}, {400.0f, 160.0f}, tab);
    on->gameObject()->AddComponent<Engine::Image>()->color = lit;
    // The looks cover the whole tab, so they are taken out of hit testing to let the tap through
    // to the button's own image.
    on->GetComponent<Engine::Image>()->raycastTarget = false;
    Engine::RectTransform* off = Box("Off", {0.0f, 0.0f}, {400.0f, 160.0f}, tab);
    off->gameObject()->AddComponent<Engine::Image>()->color = unlit;
    off->GetComponent<Engine::Image>()->raycastTarget = false;
    view->OnContainer = on->gameObject();
    view->OffContainer = off->gameObject();
    Engine::RectTransform* content = Box("Panel" + std::to_string(i), {0.0f, -100.0f}, {900.0f, 1000.0f}, row);
    content->gameObject()->AddComponent<Engine::CanvasGroup>();
    content->gameObject()->AddComponent<Engine::Image>()->color = panels[i];
    // The second tab is not named "collections", since that one can be locked and the tap has to
    // succeed.
    controller->tabs.push_back({view, i == 0 ? "episodes" : "areas", content});
    buttons.push_back(view);
    contents.push_back(content);
  }
  row->gameObject()->SetActive(true);
  // Selecting by identifier does not fade, so the first picture needs no extra time.
  controller->SelectTab("episodes");
  Shot("dw_tabs_first.png");
  // Both panels have the same place and size, so this one point shows by its colour which of them
  // is visible.
  const Engine::Vector2 panelCentre = ScreenRect(contents[0]).center();
  ASSERT_TRUE(Near(canvas.PixelAt(panelCentre), panels[0]));
  ASSERT_TRUE(Near(canvas.PixelAt(ScreenRect(buttons[0]).center()), lit));

  const Engine::Vector2 second = ScreenRect(buttons[1]).center();
  // Press and release happen at the same point but in separate frames, so the input system sees a
  // full tap.
  Engine::Input::SimulateTouch(0, Engine::TouchPhase::Began, second);
  runtime->RunFrames(1);
  Engine::Input::SimulateTouch(0, Engine::TouchPhase::Ended, second);
  runtime->RunFrames(1);
  EXPECT_EQ(controller->selectedTabIndex(), 1);
  // Longer than two fades of 0.25 s, so both panels are done even if one fade follows the other.
  runtime->AdvanceTime(0.6);
  Shot("dw_tabs_second.png");
  EXPECT_TRUE(Near(canvas.PixelAt(second), lit)) << "the tapped tab is lit";
  EXPECT_TRUE(Near(canvas.PixelAt(ScreenRect(buttons[0]).center()), unlit));
  EXPECT_TRUE(Near(canvas.PixelAt(panelCentre), panels[1])) << "the second panel shows, the first is gone";
  // The pixel check alone could pass with the old panel merely covered or transparent; this one
  // requires its object to be switched off.
  EXPECT_FALSE(contents[0]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV
