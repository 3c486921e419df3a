/*
 * Drives the tutorial overlay through its public calls and checks what ends up on the canvas:
 * active objects, page text, veil state and world rects. The fixture registers the templates and
 * spawns the overlay, so the tests run against the real template hierarchy instead of a hand-built
 * one. Box tests first record a target's rect under a key in TutorialCoordiator, then open the
 * dialog, then toggle the box, which looks the key up. That key table is static and outlives a
 * test, so the fixture empties it.
 */
#include "tutorial/presentation/TutorialSF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiTestSupport.h"
#include "tutorial/presentation/TutorialTemplates.h"
#include "ui/framework/widgets/TutorialCoordiator.h"
#include "ui/legacy/UIManager.h"

namespace Harrowind::TQV {
namespace {

using Pages = std::vector<std::string>;

class Overlay : public Engine::Testing::UiTest {
 protected:
  // Registration has to come first, because SafeInstance spawns the overlay from a registered
  // template.
  Overlay() {
    TutorialTemplates::Register();
    overlay = TutorialSF::SafeInstance();
  }
  // Without this, a "K" recorded by one test would still resolve in the next.
  ~Overlay() override { TutorialCoordiator::keyCoordinate.clear(); }
  bool NextShown() const { return overlay->nextBtn->gameObject()->activeSelf(); }
  std::string Page() const { return overlay->description->text; }
  Engine::RectTransform* Rect(const Engine::Component* c) const { return dynamic_cast<Engine::RectTransform*>(c->transform()); }

  Utilities::Testing::TestLogCapture log;
  TutorialSF* overlay = nullptr;
};

TEST_F(Overlay, IsSpawnedOnceFromItsTemplateAndReachedByTheLegacyScreen) {
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_FALSE(overlay->IsDimmed());
  EXPECT_EQ(TutorialSF::SafeInstance(), overlay);
  EXPECT_EQ(UIManager::SafeInstance()->GetTutorialSF(), overlay);
  // Two pages are needed here: the operation found by name proves itself by moving the text from
  // "one" to "two".
  overlay->ShowDialog({"one", "two"}, TutorialAlignment::Top, 1, false, false, 0.0f);
  overlay->Operations().Find("AdvanceTutorial")->operator()(nullptr);
  EXPECT_EQ(Page(), "two");
}

TEST_F(Overlay, PagesAndTheNextButton) {
  overlay->ShowDialog({"one", "two"}, TutorialAlignment::Top, 1, false, false, 0.0f);
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(Page(), "one");
  EXPECT_TRUE(NextShown());
  overlay->nextBtn->onClick.Invoke();
  EXPECT_EQ(Page(), "two");
  EXPECT_FALSE(NextShown());

  // With lastEntryButton true the button stays on the last page, yet a click must not run past the
  // end of the pages: the text remains "only".
  overlay->ShowDialog({"only"}, TutorialAlignment::Bottom, 1, true, false, 0.0f);
  EXPECT_TRUE(NextShown());
  overlay->nextBtn->onClick.Invoke();
  EXPECT_EQ(Page(), "only");
  EXPECT_TRUE(NextShown());
}

// The panel depends on the text and the veil on its own value, so an empty page with veil 1 still
// dims and blocks the game.
TEST_F(Overlay, AnEmptyFirstPageHidesThePanelWhileTheVeilFollowsItsValue) {
  for (const int veil : {1, 0}) {
    overlay->ShowDialog({""}, TutorialAlignment::Middle, veil, false, false, 0.0f);
    EXPECT_FALSE(overlay->tutorialPanel->activeSelf());
    EXPECT_EQ(overlay->IsDimmed(), veil > 0) << veil;
    EXPECT_EQ(overlay->clickBlocker->enabled(), veil > 0) << veil;
  }
}

TEST_F(Overlay, VeilValueTwoOpensTheTopOfTheScreen) {
  Engine::RectTransform* veil = Rect(overlay->maskArea.get());
  overlay->ShowDialog({"a"}, TutorialAlignment::Top, 1, false, false, 0.0f);
  EXPECT_FLOAT_EQ(veil->anchoredPosition().y, 0.0f);
  overlay->ShowDialog({"a"}, TutorialAlignment::Top, 2, false, false, 0.0f);
  EXPECT_FLOAT_EQ(veil->anchoredPosition().y, overlay->topOpenDimmPos);
  // A freshly constructed overlay pins the header default; the spawned one above is compared with
  // its own field, since the template assigns that.
  EXPECT_FLOAT_EQ(TutorialSF().topOpenDimmPos, -700.0f);
}

TEST_F(Overlay, TheBoxFramesTheKeysRectAndShowsItsArrow) {
  Engine::Canvas* screen = MakeCanvas("Screen");
  Engine::RectTransform* target = Box(screen->transform(), "Target", {100.0f, -200.0f}, {160.0f, 90.0f});
  // The target must be laid out before its rect is recorded below.
  Engine::Canvas::ForceUpdateCanvases();
  TutorialCoordiator::UpdateKeyCoordinateRect("K", target);
  overlay->ShowDialog({"a"}, TutorialAlignment::Top, 1, false, true, 0.0f);
  // Of the three entries just "K" has a recorded rect; the frame must match it despite its
  // neighbours.
  overlay->ToggleBoxArea(true, {"missing", "K", "0.5"}, {"ArrowDown", "BottomLeft"});
  const Engine::Rect want = TutorialCoordiator::TryGetCoordinate("K").second;
  const Engine::Rect frame = UI::OverlayRectTransform::WorldRect(*Rect(overlay->maskFrameRect()));
  EXPECT_NEAR(frame.x, want.x, 0.5f);
  EXPECT_NEAR(frame.y, want.y, 0.5f);
  EXPECT_NEAR(frame.width, want.width, 0.5f);
  EXPECT_NEAR(frame.height, want.height, 0.5f);
  EXPECT_TRUE(overlay->maskBgRect()->gameObject()->activeSelf());
  Engine::GameObject* arrow = nullptr;
  for (const auto& a : overlay->arrows) {
    if (a->name == "ArrowDown") arrow = a.get();
    else EXPECT_FALSE(a->activeSelf()) << a->name;
  }
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->activeSelf());
  Engine::RectTransform* rect = Rect(arrow->transform());
  // BottomLeft anchors the arrow to the frame's lower left corner, mirrors it, and shifts it half
  // its width right and half its height down: a 100 by 80 arrow would sit at (50, -40).
  EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_FLOAT_EQ(rect->localScale().x, -1.0f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, rect->rect().width / 2.0f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -rect->rect().height / 2.0f);

  // An alignment that does not read leaves the arrow as it was; a name no arrow has shows none.
  overlay->ToggleBoxArea(true, {"K"}, {"ArrowDown", "Sideways"});
  EXPECT_FLOAT_EQ(rect->localScale().x, -1.0f);
  overlay->ToggleBoxArea(false, {}, {});
  overlay->ToggleBoxArea(true, {"K"}, {"NoSuchArrow"});
  for (const auto& a : overlay->arrows) EXPECT_FALSE(a->activeSelf()) << a->name;

  // A key without a rect frames nothing; no key at all is logged.
  overlay->ToggleBoxArea(false, {}, {});
  overlay->ToggleBoxArea(true, {"missing"}, {});
  EXPECT_FLOAT_EQ(Rect(overlay->maskFrameRect())->rect().width, 0.0f);
  overlay->ToggleBoxArea(true, {}, {});
  EXPECT_TRUE(log.Has("[ TUTORIAL ] ToggleBoxArea : no highlight key to frame", Engine::LogType::Error));
}

TEST_F(Overlay, ARedisplayWithoutTweenClosesAndReopensSilently) {
  overlay->ShowDialog({"first"}, TutorialAlignment::Top, 1, false, false, 0.0f);
  // Clearing the log ties the HideMenu line below to the second ShowDialog.
  log.lines.clear();
  overlay->ShowDialog({"second"}, TutorialAlignment::Top, 1, false, true, 0.0f);
  EXPECT_TRUE(log.Has("[ Tutorial ] HideMenu 0, 0", Engine::LogType::Log));
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(Page(), "second");
  EXPECT_TRUE(overlay->IsDimmed());
  // The no-tween request lasts for one display and must not leak into the next.
  EXPECT_FALSE(overlay->tutDisableTween);
  overlay->HideMenu(nullptr, 0);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_FALSE(overlay->IsDimmed());
  overlay->HideMenu(nullptr, 0);
  overlay->currentMenu = 0;
  // Menus has one entry, so MaxMenu() is 1 and index 3 names no menu.
  overlay->HideMenu(nullptr, 3);
  EXPECT_TRUE(log.Has("You forgot to include a menu for the hideMenu() call", Engine::LogType::Error));
}

TEST_F(Overlay, TheVeilKeepsStillWhileItsHoleMoves) {
  Engine::Canvas* screen = MakeCanvas("Screen");
  Engine::RectTransform* target = Box(screen->transform(), "Target", {-300.0f, -400.0f}, {80.0f, 80.0f});
  Engine::Canvas::ForceUpdateCanvases();
  TutorialCoordiator::UpdateKeyCoordinateRect("K", target);
  overlay->ShowDialog({"a"}, TutorialAlignment::Middle, 1, false, false, 0.0f);
  // Lets the opened overlay settle, so that the first measurement is of a resting veil.
  runtime.RunFrames(2);
  auto veil = [&] { return UI::OverlayRectTransform::WorldRect(*Rect(overlay->fadeBG.get())); };
  const Engine::Rect before = veil();
  overlay->ToggleBoxArea(true, {"K"}, {"ArrowDown", "TopMiddle"});
  // The veil hangs below the moving frame and would be dragged along unless it is laid out again;
  // several frames give a drift time to show.
  runtime.RunFrames(12);
  const Engine::Rect after = veil();
  EXPECT_NEAR(after.x, before.x, 1.0f);
  EXPECT_NEAR(after.y, before.y, 1.0f);
  EXPECT_NEAR(after.width, before.width, 1.0f);
}
}  // namespace
}  // namespace Harrowind::TQV
