/*
 * Drives the sprite buttons, the edge anchoring, the scrolling strip and the text wrapping in a
 * headless engine, with simulated touches in place of a finger. The touch fixture has a camera of
 * known size, so a world position can be turned into the pixel to touch; a simulated touch takes
 * effect in the frame run after it. The strip's fixture adds templates for a button and a knob and
 * reports how far the strip has moved. Expected positions follow from the screen size, the
 * one-unit buttons and the gaps of 0.05.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/presentation/Scroller.h"
#include "ui/framework/presentation/SpriteButtons.h"
#include "ui/framework/presentation/WordWrapTextMesh.h"

namespace {

using Harrowind::TQV::Scroller;
using Harrowind::TQV::SpriteButton;
using Harrowind::TQV::SpriteButtonManager;
using Harrowind::TQV::UIButton;
using Harrowind::TQV::UIButtonManager;
using Harrowind::TQV::WordWrapTextMesh;
using State = SpriteButton::EButtonState;

// Counts clicks, which the managers report through ButtonUp.
class CountingButton : public SpriteButton {
 public:
  int clicks = 0;
  // The count goes up before the base looks at the state, so it records calls from the manager,
  // whether or not the button was down.
  void ButtonUp() override {
    ++clicks;
    SpriteButton::ButtonUp();
  }
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CountingButton>(*this); }
};

// A portrait screen of 1080 by 1920 pixels seen by a camera of size 5: 5.625 by 10 world units.
struct TouchWorld {
  // Declared first so that the runtime exists before the constructor's body creates objects.
  Engine::HeadlessRuntime runtime;
  Engine::Camera* camera = nullptr;

  TouchWorld() {
    // Input is static and outlives a single test, so it is reset before a new world is used.
    Engine::Input::ResetInputAxes();
    auto* go = Engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera = go->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5.0f;
  }

  // One world unit is 1920 / 10 = 192 pixels, and the camera looks at the middle of the screen:
  // world x -1.5 lies 288 pixels left of centre, at pixel 252.
  Engine::Vector2 Pixel(Engine::Vector3 world) const {
    const Engine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  void Touch(Engine::TouchPhase phase, Engine::Vector3 world) {
    // The touch has to be set before the frame runs, since the components poll the input in their
    // Update.
    Engine::Input::SimulateTouch(0, phase, Pixel(world));
    runtime.RunFrames(1);
  }
};

template <typename T = CountingButton>
T* MakeButton(const char* name, Engine::Vector3 at, Engine::Transform* parent = nullptr) {
  auto* go = Engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  go->AddComponent<Engine::SpriteRenderer>()->size = {1.0f, 1.0f};
  go->AddComponent<Engine::BoxCollider2D>();
  return go->AddComponent<T>();
}

TEST(SpriteButton, StatesThroughPressReleaseAndCancel) {
  Engine::HeadlessRuntime runtime;
  struct Case {
    State from;
    State afterDown, afterUp, afterCancel;
  };
  // The last row stands for the numbered states: pressing and releasing act just on Up and Down
  // and leave Third alone, while cancelling spares only Disabled and Selected and so sends Third
  // to Up.
  const Case cases[] = {
      {State::Up, State::Down, State::Up, State::Up},
      {State::Down, State::Down, State::Up, State::Up},
      {State::Disabled, State::Disabled, State::Disabled, State::Disabled},
      {State::Selected, State::Selected, State::Selected, State::Selected},
      {State::Third, State::Third, State::Third, State::Up},
  };
  SpriteButton* button = MakeButton<SpriteButton>("B", {});
  for (const Case& c : cases) {
    // The starting state is set again before each operation, so that no result depends on the
    // operation before it.
    button->SetState(c.from);
    button->ButtonDown();
    EXPECT_EQ(button->State(), c.afterDown) << static_cast<int>(c.from);
    button->SetState(c.from);
    button->ButtonUp();
    EXPECT_EQ(button->State(), c.afterUp) << static_cast<int>(c.from);
    button->SetState(c.from);
    button->ButtonCancel();
    EXPECT_EQ(button->State(), c.afterCancel) << static_cast<int>(c.from);
  }

  // A state with a sprite shows it; one without keeps the picture.
  auto up = std::make_shared<Engine::Sprite>();
  up->name = "up";
  auto down = std::make_shared<Engine::Sprite>();
  down->name = "down";
  // The list covers indices 0 and 1. Down (1) finds its sprite; Selected (3) lies past the end, so
  // the picture set by Down stays.
  button->ButtonStateSprites = {up, down};
  button->SetState(State::Down);
  EXPECT_EQ(button->sRenderer()->spriteName(), "down");
  button->SetState(State::Selected);
  EXPECT_EQ(button->sRenderer()->spriteName(), "down");
}

TEST(SpriteButtonManager, ClicksOnlyWhenReleasedOnThePressedButtonOfItsLayer) {
  TouchWorld w;
  w.runtime.RunFrames(1);
  w.camera->gameObject()->AddComponent<SpriteButtonManager>()->ButtonLayer = 1;
  CountingButton* a = MakeButton("A", {-1.5f, 0.0f, 0.0f});
  CountingButton* b = MakeButton("B", {1.5f, 0.0f, 0.0f});
  CountingButton* other = MakeButton("Other", {0.0f, 3.0f, 0.0f});
  a->ButtonLayer = b->ButtonLayer = 1;
  other->ButtonLayer = 2;

  w.Touch(Engine::TouchPhase::Began, {-1.5f, 0.0f, 0.0f});
  EXPECT_EQ(a->State(), State::Down);
  // The release point differs from the press point but is still on the same button, which is all a
  // click needs.
  w.Touch(Engine::TouchPhase::Ended, {-1.4f, 0.2f, 0.0f});
  EXPECT_EQ(a->clicks, 1);
  EXPECT_EQ(a->State(), State::Up);

  // Released over the other button: no click on either, and the press is cancelled.
  w.Touch(Engine::TouchPhase::Began, {-1.5f, 0.0f, 0.0f});
  // The release finds B while A is the remembered button, so ButtonUp is called on neither. A
  // returns to Up through ButtonCancel, which leaves the click count alone.
  w.Touch(Engine::TouchPhase::Ended, {1.5f, 0.0f, 0.0f});
  EXPECT_EQ(a->clicks, 1);
  EXPECT_EQ(b->clicks, 0);
  EXPECT_EQ(a->State(), State::Up);

  // A second finger cancels the press.
  w.Touch(Engine::TouchPhase::Began, {-1.5f, 0.0f, 0.0f});
  // Both touches are set before one frame is run, because the manager cancels when it sees a touch
  // count above one in a frame.
  Engine::Input::SimulateTouch(0, Engine::TouchPhase::Stationary, w.Pixel({-1.5f, 0.0f, 0.0f}));
  Engine::Input::SimulateTouch(1, Engine::TouchPhase::Began, w.Pixel({1.5f, 0.0f, 0.0f}));
  w.runtime.RunFrames(1);
  EXPECT_EQ(a->State(), State::Up);
  Engine::Input::SimulateTouch(0, Engine::TouchPhase::Ended, w.Pixel({-1.5f, 0.0f, 0.0f}));
  Engine::Input::SimulateTouch(1, Engine::TouchPhase::Ended, w.Pixel({1.5f, 0.0f, 0.0f}));
  w.runtime.RunFrames(2);
  // The count is still the one from the first click: the cancel forgot A, so lifting the fingers
  // finds no press to complete.
  EXPECT_EQ(a->clicks, 1);

  // A button of another layer is never pressed.
  w.Touch(Engine::TouchPhase::Began, {0.0f, 3.0f, 0.0f});
  // The manager remembers this button but does not call ButtonDown, as layer 2 is not its own
  // layer 1; the release is turned down by the same comparison.
  EXPECT_EQ(other->State(), State::Up);
  w.Touch(Engine::TouchPhase::Ended, {0.0f, 3.0f, 0.0f});
  EXPECT_EQ(other->clicks, 0);
}

TEST(UIButtonManager, MovesAnchoredButtonsByTheirEdgesDifferences) {
  TouchWorld w;
  // Laid out against a narrower and shorter screen than the real 5.625 by 10 units.
  const Engine::Vector2 layoutMin{-2.0f, -4.0f};
  const Engine::Vector2 layoutMax{2.0f, 4.0f};
  // Half of the real width is 5.625 / 2 = 2.8125, so the right edge lies 0.8125 beyond the
  // layout's, and the left edge as far the other way. Vertically the edges are at 5 and -5 against
  // 4 and -4.
  const float right = 2.8125f - 2.0f;
  const float left = -2.8125f + 2.0f;
  const float top = 1.0f;
  const float bottom = -1.0f;
  struct Case {
    UIButton::EAnchor anchor;
    float dx, dy;
  };
  const Case cases[] = {
      {UIButton::EAnchor::None, 0, 0},          {UIButton::EAnchor::BottomRight, right, bottom},
      {UIButton::EAnchor::Bottom, 0, bottom},   {UIButton::EAnchor::BottomLeft, left, bottom},
      {UIButton::EAnchor::Left, left, 0},       {UIButton::EAnchor::TopLeft, left, top},
      {UIButton::EAnchor::Top, 0, top},         {UIButton::EAnchor::TopRight, right, top},
      {UIButton::EAnchor::Right, right, 0},
  };
  auto* manager = Engine::GameObject::Create("Manager")->AddComponent<UIButtonManager>();
  // Start reads this flag, so it is set, and the buttons are made, before the first frame runs.
  manager->FindButtonsOnStart = true;
  std::vector<UIButton*> made;
  for (const Case& c : cases) {
    UIButton* button = MakeButton<UIButton>("Anchored", {1.0f, 1.0f, 0.5f});
    button->Anchor = c.anchor;
    button->TetheredScreenMin = layoutMin;
    button->TetheredScreenMax = layoutMax;
    made.push_back(button);
  }
  w.runtime.RunFrames(1);
  // The button without an anchor is listed as well; it is passed over when the positions are
  // shifted.
  ASSERT_EQ(manager->ButtonList.size(), made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    const Engine::Vector3 p = made[i]->transform()->localPosition();
    // From (1, 1), TopRight ends at (1.8125, 2) and Left at (0.1875, 1). Comparing by index works
    // for position because the buttons were made in the order of the cases.
    EXPECT_NEAR(p.x, 1.0f + cases[i].dx, 1e-4f) << static_cast<int>(cases[i].anchor);
    EXPECT_NEAR(p.y, 1.0f + cases[i].dy, 1e-4f) << static_cast<int>(cases[i].anchor);
    EXPECT_FLOAT_EQ(p.z, 0.5f);
  }
}

// A strip of 1 by 1 buttons, pitch 1.05, knob of 0.5 wide; its own drag zone stands above them.
struct ScrollerWorld : TouchWorld {
  Scroller* scroller = nullptr;

  explicit ScrollerWorld(int32_t items = 21) {
    Engine::Templates::Register("TestScrollButton", [] { return MakeButton("Item", {})->gameObject(); });
    Engine::Templates::Register("TestScrollKnob", [] {
      auto* go = Engine::GameObject::Create("Knob");
      go->AddComponent<Engine::SpriteRenderer>()->size = {0.5f, 0.3f};
      go->AddComponent<Engine::BoxCollider2D>()->size = {0.5f, 0.3f};
      return go;
    });
    auto* go = Engine::GameObject::Create("Strip");
    // The object stays inactive while it is put together, so that the strip wakes with its
    // template names and item count already set. Waking it earlier would build the pool from the
    // defaults.
    go->SetActive(false);
    auto* zone = go->AddComponent<Engine::BoxCollider2D>();
    zone->size = {20.0f, 1.0f};
    // The zone covers local heights 2.5 to 3.5, clear of the buttons and the knob, so a touch
    // there can hit nothing but the strip itself.
    zone->offset = {0.0f, 3.0f};
    scroller = go->AddComponent<Scroller>();
    scroller->ButtonPrefab = "TestScrollButton";
    scroller->ScrollbarPrefab = "TestScrollKnob";
    scroller->buttonCount = items;
    go->SetActive(true);
    runtime.RunFrames(1);
  }

  float pitch() const { return scroller->scrollIntervalSize; }
  // The strip's place is kept as whole columns passed plus a remainder that is zero or negative.
  // After 2.5 pitches the interval is 2 and the position -0.525, which gives 2.1 + 0.525 = 2.625
  // units.
  float moved() const { return pitch() * static_cast<float>(scroller->scrollInterval) - scroller->scrollPosition; }
  float knobX() const { return scroller->scrollbar->transform()->position().x; }
  Engine::Vector3 WorldOf(const SpriteButton* button) const { return button->transform()->position(); }
};

TEST(Scroller, WakesWithItsPoolAndShowsTheFirstFiveColumns) {
  ScrollerWorld w;
  Scroller& s = *w.scroller;
  EXPECT_EQ(s.scrollIntervalMax, 7);
  ASSERT_EQ(s.activeButtons.size(), 10u);
  // Ten of the pool's fourteen buttons are shown, which leaves four free.
  EXPECT_EQ(s.buttons.size(), 4u);
  EXPECT_NEAR(w.pitch(), 1.05f, 1e-5f);
  // The strip begins at the screen's left edge plus the padding of 0.3.
  EXPECT_NEAR(s.transform()->localPosition().x, -2.8125f + 0.3f, 1e-4f);
  for (int d = 0; d < 10; ++d) {
    // Shown buttons run down a column before going on to the next: index 5 is column 2, row 1, at
    // x 0.5 + 2 * 1.05 = 2.6 and y -0.5. The rows are also 1.05 apart.
    const Engine::Vector3 p = s.activeButtons[static_cast<size_t>(d)]->transform()->localPosition();
    EXPECT_NEAR(p.x, 0.5f + static_cast<float>(d / 2) * 1.05f, 1e-4f) << d;
    EXPECT_NEAR(p.y, d % 2 == 0 ? 0.55f : -0.5f, 1e-4f) << d;
  }
  for (const auto& free : s.buttons) EXPECT_TRUE(free->gameObject()->activeSelf()) << "free ones keep their look";
  EXPECT_NEAR(s.scrollbarMin, -2.8125f + 0.05f + 0.3f, 1e-4f);
  // The right end leaves room for the knob's width of 0.5 on top of the margins, so the range runs
  // from -2.4625 to 1.9625.
  EXPECT_NEAR(s.scrollbarMax, 2.8125f - 0.05f - 0.5f - 0.3f, 1e-4f);
  EXPECT_NEAR(w.knobX(), s.scrollbarMin, 1e-4f);
  EXPECT_NEAR(s.scrollbar->transform()->position().y, -1.05f, 1e-4f);
}

TEST(Scroller, AFingerTurnsIntoADragPastTheStartDistance) {
  struct Case {
    float travel;
    bool tutorial;
    int clicks;
    bool drags;
  };
  // The start distance is 0.2. Travel of 0.15 keeps the press and ends in a click; 0.25 gives the
  // press up and begins a drag, unless a tutorial is running, when the press is given up and
  // nothing moves.
  const Case cases[] = {{0.15f, false, 1, false}, {0.25f, false, 0, true}, {0.25f, true, 0, false}};
  for (const Case& c : cases) {
    ScrollerWorld w;
    if (c.tutorial) {
      // An IsFinished that returns false is what makes running() true; with the function left
      // empty there is no tutorial.
      w.scroller->tutorialDialog.IsFinished = [] { return false; };
      w.scroller->tutorialDialog.ObjectHighlighted = [](const std::string&) { return true; };
    }
    // Index 2 is the upper button of the second column. The cast holds because the registered
    // template makes CountingButton objects.
    auto* button = static_cast<CountingButton*>(w.scroller->activeButtons[2].get());
    const Engine::Vector3 at = w.WorldOf(button);
    w.Touch(Engine::TouchPhase::Began, at);
    EXPECT_EQ(button->State(), State::Down);
    // Vertical travel never counts.
    Engine::Vector3 finger = at + Engine::Vector3{-c.travel, 0.4f, 0.0f};
    w.Touch(Engine::TouchPhase::Moved, finger);
    EXPECT_EQ(w.scroller->currentButton.get() != nullptr, c.clicks == 1) << c.travel << c.tutorial;
    // Once the press is given up, further travel moves the strip only when a drag began.
    if (c.clicks == 0) {
      finger = finger + Engine::Vector3{-0.5f, 0.0f, 0.0f};
      w.Touch(Engine::TouchPhase::Moved, finger);
    }
    // Read before the release, so that it shows what the moves alone did.
    const float afterMove = w.moved();
    w.Touch(Engine::TouchPhase::Ended, finger);
    EXPECT_EQ(button->clicks, c.clicks) << c.travel << c.tutorial;
    EXPECT_EQ(button->State(), State::Up);
    // The drag yields 0.5 and not 0.75: the first 0.25 is used up in starting it, and only the
    // travel after that moves the strip.
    EXPECT_NEAR(afterMove, c.drags ? 0.5f : 0.0f, 1e-3f) << c.travel << c.tutorial;
    EXPECT_FALSE(w.scroller->isScrolling);
  }
}

TEST(Scroller, StopsAtBothEndsAndRecyclesColumnsAsTheyPass) {
  {
    ScrollerWorld w;
    Scroller& s = *w.scroller;
    SpriteButton* first = s.activeButtons[0].get();
    const float startX = first->transform()->localPosition().x;
    // Scroll is called directly here, so these moves are not subject to the start distance of a
    // touch.
    s.Scroll({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(s.scrollPosition, -0.01f, 1e-5f) << "dragging right stops just left of the start";
    EXPECT_NEAR(first->transform()->localPosition().x, startX - 0.01f, 1e-5f);
  }

  // 2.5 pitches in one frame: two columns leave at the left and come back at the right.
  ScrollerWorld far;
  Scroller& f = *far.scroller;
  SpriteButton* leaving = f.activeButtons[0].get();
  f.Scroll({-2.5f * far.pitch(), 0.0f, 0.0f});
  EXPECT_EQ(f.scrollInterval, 2);
  // Of the 2.625 units moved, two columns take 2.1, and the remaining 0.525 stays as a negative
  // offset.
  EXPECT_NEAR(f.scrollPosition, -0.5f * far.pitch(), 1e-4f);
  ASSERT_EQ(f.activeButtons.size(), 10u);
  // The button from the first column has left the shown list and is hidden, not just placed
  // elsewhere.
  EXPECT_FALSE(f.hasButton(leaving));
  EXPECT_FALSE(leaving->gameObject()->activeSelf());
  EXPECT_NEAR(f.activeButtons[0]->transform()->localPosition().x, 0.5f - 0.5f * far.pitch(), 1e-4f);
  // Index 8 is the upper button of the fifth shown column. Its x is 0.5 + 4 * 1.05 less the offset
  // of 0.525, that is 4.175, so the recycled column lines up with the others.
  EXPECT_NEAR(f.activeButtons[8]->transform()->localPosition().x, 0.5f + 3.5f * far.pitch(), 1e-4f);
  EXPECT_NEAR(f.activeButtons[9]->transform()->localPosition().y, -0.5f, 1e-4f);

  // Far to the left: it stops at the last column, the last step recycling nothing.
  f.Scroll({-4.0f * far.pitch(), 0.0f, 0.0f});
  // 2.5 and 4 pitches make 6.5, hence six whole columns, one short of the maximum of 7.
  EXPECT_EQ(f.scrollInterval, 6);
  std::vector<SpriteButton*> before;
  for (const auto& b : f.activeButtons) before.push_back(b.get());
  f.Scroll({-100.0f, 0.0f, 0.0f});
  // The stop is at seven pitches, 7.35 units, although 100 were asked for.
  EXPECT_NEAR(far.moved(), 7.0f * far.pitch(), 1e-3f);
  ASSERT_EQ(f.activeButtons.size(), before.size());
  // The same objects in the same order show that the step from the sixth column to the seventh
  // took none from the pool.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(f.activeButtons[i].get(), before[i]);

  // All the way back in one move.
  f.Scroll({100.0f, 0.0f, 0.0f});
  EXPECT_EQ(f.scrollInterval, 0);
  EXPECT_NEAR(f.scrollPosition, -0.01f, 1e-3f);
  ASSERT_EQ(f.activeButtons.size(), 10u);
  EXPECT_NEAR(f.activeButtons[0]->transform()->localPosition().x, 0.5f - 0.01f, 1e-3f);
  // Index 9 is again in the fifth column, at 0.5 + 4.2 - 0.01 = 4.69, so one long move back leaves
  // the columns in the order they started in.
  EXPECT_NEAR(f.activeButtons[9]->transform()->localPosition().x, 0.5f + 4.0f * far.pitch() - 0.01f, 1e-3f);
}

TEST(Scroller, TheKnobStandsForTheStripsPlace) {
  ScrollerWorld w;
  Scroller& s = *w.scroller;
  const Engine::Vector3 knob = s.scrollbar->transform()->position();
  w.Touch(Engine::TouchPhase::Began, knob);
  EXPECT_TRUE(s.isScrollbaring);
  w.Touch(Engine::TouchPhase::Moved, knob);
  w.Touch(Engine::TouchPhase::Moved, knob + Engine::Vector3{s.scrollSize * 0.5f, 0.0f, 0.0f});
  EXPECT_NEAR(w.knobX(), s.scrollbarMin + s.scrollSize * 0.5f, 1e-3f);
  // Half the knob's travel stands for half of the seven columns, in steps of 0.01.
  EXPECT_NEAR(w.moved(), 3.67f, 2e-3f);
}

TEST(Scroller, TheKnobIsPinnedWhenThereIsNothingToScroll) {
  ScrollerWorld few(4);
  Scroller& f = *few.scroller;
  EXPECT_EQ(f.scrollIntervalMax, 0);
  // With fewer items than activeSize, just as many buttons are shown as there are items.
  EXPECT_EQ(f.activeButtons.size(), 4u);
  const Engine::Vector3 pinned = f.scrollbar->transform()->position();
  few.Touch(Engine::TouchPhase::Began, pinned);
  few.Touch(Engine::TouchPhase::Moved, pinned);
  few.Touch(Engine::TouchPhase::Moved, pinned + Engine::Vector3{1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(few.knobX(), f.scrollbarMin, 1e-5f);
  // The knob must hold its place when asked to follow the strip as well as when it is dragged,
  // even though the maximum interval is zero.
  f.UpdateScrollBar();
  EXPECT_NEAR(few.knobX(), f.scrollbarMin, 1e-5f);
}

TEST(Scroller, PressesOnlyShownButtonsAndTheStripsOwnZoneDrags) {
  ScrollerWorld w;
  Scroller& s = *w.scroller;
  // A free button that is still shown from its template starts no press.
  SpriteButton* spare = s.buttons[0].get();
  // Moved well below the strip, so that the touch can find this button and no shown one.
  spare->transform()->SetPosition({0.0f, -3.0f, 0.0f});
  w.Touch(Engine::TouchPhase::Began, {0.0f, -3.0f, 0.0f});
  EXPECT_EQ(s.currentButton.get(), nullptr);
  EXPECT_EQ(spare->State(), State::Up);
  w.Touch(Engine::TouchPhase::Ended, {0.0f, -3.0f, 0.0f});

  w.Touch(Engine::TouchPhase::Began, {0.0f, 3.0f, 0.0f});
  EXPECT_TRUE(s.isScrolling);
  EXPECT_FALSE(s.isScrollbaring);
  w.Touch(Engine::TouchPhase::Moved, {0.0f, 3.0f, 0.0f});
  w.Touch(Engine::TouchPhase::Moved, {-0.3f, 3.0f, 0.0f});
  // A drag from the zone has no start distance to overcome, so all of the 0.3 reaches the strip.
  EXPECT_NEAR(w.moved(), 0.3f, 1e-3f);
  w.Touch(Engine::TouchPhase::Ended, {-0.3f, 3.0f, 0.0f});
  EXPECT_FALSE(s.isScrolling);

  // Under a tutorial only highlighted objects react.
  s.tutorialDialog.IsFinished = [] { return false; };
  // Only the knob is highlighted, while the touch lands on the object named "Strip", so the drag
  // that worked a moment ago must not begin.
  s.tutorialDialog.ObjectHighlighted = [](const std::string& name) { return name == "Knob"; };
  w.Touch(Engine::TouchPhase::Began, {0.0f, 3.0f, 0.0f});
  EXPECT_FALSE(s.isScrolling);
  w.Touch(Engine::TouchPhase::Ended, {0.0f, 3.0f, 0.0f});
}

// Every character one unit wide, as the wrap examples measure them.
class UnitWidthWrap : public WordWrapTextMesh {
 public:
  int measured = 0;
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UnitWidthWrap>(*this); }

 protected:
  float CharacterWidth(const std::string&) override {
    // Counts the measurements themselves, which lets the test see when a width is reused.
    ++measured;
    return 1.0f;
  }
};

TEST(WordWrapTextMesh, BreaksBeforeWordsThatDoNotFitAndEndsEveryLine) {
  Engine::HeadlessRuntime runtime;
  auto* go = Engine::GameObject::Create("Label");
  auto* label = go->AddComponent<Engine::Text>();
  auto* wrap = go->AddComponent<UnitWidthWrap>();
  struct Case {
    const char* text;
    float width;
    const char* expected;
  };
  // At width 6, "aa bb" stays together and "cc" goes to the next line. At width 5 the same five
  // characters are already split, so a line that would be filled exactly is broken. Width 0 turns
  // wrapping off, and a space at the end is dropped.
  const Case cases[] = {
      {"aa bb cc", 6, "aa bb\ncc"},
      {"aa bb cc", 5, "aa\nbb\ncc"},
      {"aa bb cc", 0, "aa bb cc"},
      {"aaaaaaa b", 3, "aaaaaaa\nb"},  // words are never broken
      {"aa ", 10, "aa"},
      {"", 4, ""},
  };
  label->text = "kept";
  for (const Case& c : cases) EXPECT_EQ(wrap->wrapLine(c.text, c.width), c.expected) << c.text << " " << c.width;
  EXPECT_EQ(label->text, "kept") << "the label's text comes back after measuring";
  // Cleared because the cases above have raised it. They also measured both letters, so the count
  // of 2 shows that widths are not carried over from one call to the next.
  wrap->measured = 0;
  wrap->wrapLine("abab", 10);
  EXPECT_EQ(wrap->measured, 2) << "each character is measured once a call";

  label->text = "ab\ncd";
  wrap->FitToWidth(100.0f);
  // Fitting ends the last line with a break too, though both lines fit the width.
  EXPECT_EQ(label->text, "ab\ncd\n");
  wrap->SetWidth(100.0f);
  // SetWidth fits the text as it now stands, whose final break opens an empty third line; that
  // line gets a break of its own, so repeated fitting lengthens the text.
  EXPECT_EQ(label->text, "ab\ncd\n\n");
  wrap->SetWidth(6.0f);
  // SetText wraps with the width given to SetWidth before, so the width has to be set first.
  wrap->SetText("aa bb cc");
  EXPECT_EQ(label->text, "aa bb\ncc\n");
  wrap->SetText("");
  // Empty text stays empty and gets no line break.
  EXPECT_EQ(label->text, "");
}

}  // namespace
