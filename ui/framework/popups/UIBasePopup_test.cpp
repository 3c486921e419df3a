/*
 * Opens, closes and destroys popups through the manager of the shared fixture, then checks the
 * stack, the callbacks and the moment an object goes. Time passes where a test calls RunFrames or
 * AdvanceTime, so a check before such a call sees the state of the same frame. Closing has two
 * moments that the tests keep apart: the popup leaves the stack and its dismiss listener runs, and
 * some frames later its object is destroyed. An Engine::Ref shows the second, as it reads empty
 * once the object is gone.
 */
#include "ui/framework/popups/UIBasePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"

namespace UISystem::Testing {
namespace {

using Popup = PopupTest;

TEST_F(Popup, ShowsContentAtOnceAndFillsItOneFrameLater) {
  bool visibleInCallback = false;
  // The start values differ from the expected ones, so the checks below also fail if the callback
  // never runs. The ASSERT inside the lambda leaves only the lambda, not the test.
  int showsInCallback = -1;
  int stackInCallback = -1;
  manager->ShowPopup<CountingPopup>(
      [&](CountingPopup* popup) {
        ASSERT_NE(popup, nullptr);
        visibleInCallback = popup->content->activeInHierarchy();
        showsInCallback = popup->shows;
        stackInCallback = manager->getOpenPopupCount();
      },
      nullptr);
  EXPECT_TRUE(visibleInCallback);
  EXPECT_EQ(showsInCallback, 0);
  EXPECT_EQ(stackInCallback, 1);
  auto* popup = dynamic_cast<CountingPopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(popup, nullptr);
  // The popup is already on the stack and visible, yet shows goes from 0 to 1 only in the next
  // frame. That gap lets a client callback set the popup up before it is filled.
  EXPECT_EQ(popup->shows, 0);
  runtime.RunFrames(1);
  EXPECT_EQ(popup->shows, 1);
  EXPECT_TRUE(popup->contentVisibleAtShow);
  EXPECT_TRUE(manager->isShowingPopupOfType<CountingPopup>());
}

// The dismiss listener runs once with the popup's bundle, however the popup goes.
TEST_F(Popup, DismissListenerRunsExactlyOnce) {
  // The third ending closes and destroys in one frame, so two ways to the listener meet and must
  // still give one call. The last one takes the popup down together with its parent.
  const std::vector<std::pair<std::string, std::function<void(CountingPopup*)>>> endings = {
      {"closed", [](CountingPopup* p) { p->ClosePopup(); }},
      {"destroyed", [](CountingPopup* p) { Engine::Object::Destroy(p->gameObject()); }},
      {"closed then destroyed", [](CountingPopup* p) {
         p->ClosePopup();
         Engine::Object::Destroy(p->gameObject());
       }},
      {"parent destroyed", [](CountingPopup* p) { Engine::Object::Destroy(p->transform()->parent()->gameObject()); }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    int calls = 0;
    int seen = 0;
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("Level", 7);
    args->PutListner(UIBasePopup::ONDISMISS_LISTNER_KEY, [&](const ArgBundle& bundle) {
      ++calls;
      seen = bundle.GetInt("Level", 0);
    });
    CountingPopup* popup = Open(args);
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(1);
    end(popup);
    runtime.RunFrames(3);
    EXPECT_EQ(calls, 1);
    // The 7 can only come from the popup's own bundle: GetInt falls back to 0, so a listener
    // handed another bundle would leave 0 here.
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(manager->getOpenPopupCount(), 0);
    // This ending also destroyed the transform that popups are created under, and without it
    // ShowPopup logs an error and opens nothing. The old manager goes first and a frame runs
    // before the new one is made.
    if (name == "parent destroyed") {
      // Put the popup parent back for the next case.
      manager = nullptr;
      Engine::Object::Destroy(UIPopupManager::Instance()->gameObject());
      runtime.RunFrames(1);
      manager = PopupTemplates::CreatePopupManager();
    }
  }
}

TEST_F(Popup, ABundleWithoutTheDismissListenerLeavesNone) {
  CountingPopup* popup = Open(std::make_shared<ArgBundle>());
  ASSERT_NE(popup, nullptr);
  // A bundle that lacks the listener must leave the callback empty, and closing has to work
  // without one.
  EXPECT_FALSE(popup->onDismissCallback);
  popup->ClosePopup();
  runtime.RunFrames(3);
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
}

TEST_F(Popup, DuplicatesAreRefusedUnlessAllowed) {
  ASSERT_NE(Open(), nullptr);
  bool called = false;
  // Goes to the manager directly to show that a refusal skips the client callback instead of
  // passing it null.
  manager->ShowPopup<CountingPopup>([&](CountingPopup*) { called = true; }, nullptr);
  EXPECT_FALSE(called);
  EXPECT_EQ(manager->getOpenPopupCount(), 1);
  EXPECT_NE(Open(nullptr, true), nullptr);
  EXPECT_EQ(manager->getOpenPopupCount(), 2);
  // Another class opens beside them.
  EXPECT_NE(Open<OtherPopup>(), nullptr);
  EXPECT_EQ(manager->getOpenPopupCount(), 3);
}

TEST_F(Popup, HiddenPopupsStillCountAsOpen) {
  CountingPopup* popup = Open();
  manager->hideAllOpenPopups();
  EXPECT_FALSE(popup->content->activeSelf());
  // Hiding switches off the content but keeps the entry in OPEN_DIALOGS, so a second popup of the
  // class is refused.
  EXPECT_EQ(Open(), nullptr);
  manager->unhideAllOpenPopups();
  EXPECT_TRUE(popup->content->activeSelf());
}

// A popup destroyed without a dismiss leaves no empty entry that would block its class.
TEST_F(Popup, DestroyedWithoutDismissDoesNotBlockItsClass) {
  CountingPopup* popup = Open();
  runtime.RunFrames(1);
  Engine::Object::Destroy(popup->gameObject());
  runtime.RunFrames(1);
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
  EXPECT_FALSE(manager->PopupTypeOpen<CountingPopup>());
  EXPECT_NE(Open(), nullptr);
  EXPECT_EQ(manager->getOpenPopupCount(), 1);
}

// Arguments whose dismiss listener counts into `dismissed`.
std::shared_ptr<ArgBundle> CountingDismissals(int& dismissed) {
  // The listener holds a reference to the caller's counter, so the counter must outlive any popup
  // that is given this bundle.
  return std::make_shared<ArgBundle>(UIBasePopup::ONDISMISS_LISTNER_KEY,
                                     ArgBundle::Callback([&dismissed](const ArgBundle&) { ++dismissed; }));
}

TEST_F(Popup, CloseButtonPressAnimationDelaysTheClose) {
  int dismissed = 0;
  CountingPopup* popup = OpenSettled<CountingPopup>(CountingDismissals(dismissed));
  Engine::Ref<CountingPopup> ref(popup);
  TapOn(popup->closeButton.get());
  // The button stays off while the press plays, which is why the second tap adds nothing:
  // dismissed ends at 1, not 2.
  EXPECT_FALSE(popup->closeButton->interactable());
  EXPECT_EQ(dismissed, 0);
  TapOn(popup->closeButton.get());  // ignored while the press plays
  runtime.AdvanceTime(0.3);
  EXPECT_EQ(dismissed, 1);
  runtime.RunFrames(2);
  EXPECT_FALSE(ref);
}

// A popup in the usual close pattern: its override closes through its own step, which ends in
// the base's close (as a DestroyPanel does).
class OwnClosePopup : public CountingPopup {
 public:
  static inline int overrides = 0;  // outlives the popup
  void ClosePopupClicked() override {
    ++overrides;
    UIBasePopup::ClosePopupClicked();
  }
};

// The base's delayed close resumes the base's close: the override, which led there, is not
// entered a second time, and the popup closes once.
TEST_F(Popup, DelayedCloseDoesNotReenterTheOverride) {
  // Templates are found by address, so the name must equal the last part of the class name.
  // Without this entry the manager would find no template and Open would yield no popup.
  PopupTemplates::Add(*manager->popupPrefabGroup, "OwnClosePopup",
                      [] { return BuildCountingPopup<OwnClosePopup>("OwnClosePopup"); });
  const std::vector<std::pair<std::string, std::function<void(OwnClosePopup*)>>> starts = {
      {"close button", [this](OwnClosePopup* p) { TapOn(p->closeButton.get()); }},
      {"base close", [](OwnClosePopup* p) { p->UIBasePopup::ClosePopupClicked(); }},
  };
  for (const auto& [name, start] : starts) {
    SCOPED_TRACE(name);
    int dismissed = 0;
    OwnClosePopup* popup = Open<OwnClosePopup>(CountingDismissals(dismissed));
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(2);
    Engine::Ref<OwnClosePopup> ref(popup);
    start(popup);
    // Read after the start, because the button leads through the override while the qualified base
    // call skips it. Only a rise during the following 0.3 s would mean that the override was
    // entered again.
    const int overridesAtStart = OwnClosePopup::overrides;
    EXPECT_EQ(dismissed, 0);  // the press animation plays first
    runtime.AdvanceTime(0.3);
    EXPECT_EQ(OwnClosePopup::overrides, overridesAtStart);
    EXPECT_EQ(dismissed, 1);
    runtime.RunFrames(2);
    EXPECT_FALSE(ref);
  }
}

TEST_F(Popup, CloseButtonWithoutPressAnimationClosesInTheSameFrame) {
  int dismissed = 0;
  CountingPopup* popup = OpenSettled<CountingPopup>(CountingDismissals(dismissed));
  // Without an Animator there is no press to wait for. DestroyImmediate removes it at once, so the
  // click in this same frame already finds none.
  Engine::Object::DestroyImmediate(popup->closeButton->GetComponent<Engine::Animator>());
  Engine::Ref<CountingPopup> ref(popup);
  popup->closeButton->onClick.Invoke();
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
  runtime.RunFrames(1);  // hide sequence: one frame, "Close", 0.001 s
  // Leaving the stack comes before destruction: the object is still there after the first frame
  // and gone after the third.
  EXPECT_TRUE(ref);
  runtime.RunFrames(2);
  EXPECT_FALSE(ref);
}

TEST_F(Popup, DismissingFromTheMiddleKeepsTheOrderAndTellsNoOne) {
  CountingPopup* bottom = Open();
  OtherPopup* middle = Open<OtherPopup>();
  CountingPopup* top = Open(nullptr, true);
  middle->ClosePopup();
  ASSERT_EQ(manager->getOpenPopupCount(), 2);
  EXPECT_EQ(manager->OPEN_DIALOGS[0].popup.get(), bottom);
  EXPECT_EQ(manager->OPEN_DIALOGS[1].popup.get(), top);
  // onDismiss calls onForeground only when the dismissed popup was the top one, and the middle one
  // was not.
  EXPECT_EQ(top->foregrounds, 0);
  // The top closing itself brings the one below to the foreground; dismissTopMostPopup does not.
  top->ClosePopup();
  EXPECT_EQ(bottom->foregrounds, 1);
  OtherPopup* next = Open<OtherPopup>();
  (void)next;
  // The manager takes the entry off the stack before it closes the popup, so onDismiss no longer
  // finds that popup on top. The count therefore stays at the 1 reached by the step before.
  manager->dismissTopMostPopup();
  EXPECT_EQ(bottom->foregrounds, 1);
  EXPECT_TRUE(bottom->isInForeground());
}

TEST_F(Popup, DismissAllClosesFromTheTopDown) {
  Open();
  Open<OtherPopup>();
  Open(nullptr, true);
  Harrowind::Utilities::Testing::TestLogCapture log;
  manager->dismissAllOpenPopups();
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
  // dismissTopMostPopup logs this line once per call, so 3 lines for 3 popups show that the loop
  // goes through it and stops at the empty stack.
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const auto& line) { return line.message == "Dismissing top popup"; }),
            3);
}

TEST_F(Popup, MissingTemplateShowsNothing) {
  // No template is added for this class, so ShowPopup logs an error and returns before it reaches
  // the client callback.
  class Unknown : public CountingPopup {};
  bool called = false;
  manager->ShowPopup<Unknown>([&](Unknown*) { called = true; }, nullptr);
  EXPECT_FALSE(called);
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
}

TEST(PopupAddress, IsTheLastPartOfTheClassName) {
  EXPECT_EQ(UIPopupManager::GetPopupAddress("Harrowind.TQV.TrophyRoomLevelStartPopup"), "TrophyRoomLevelStartPopup");
  EXPECT_EQ(UIPopupManager::GetPopupAddress("MessageBox"), "MessageBox");
  EXPECT_EQ(UIPopupManager::GetPopupAddress<CountingPopup>(), "CountingPopup");
}

TEST_F(Popup, EachShowMovesThePopupToItsSavedPosition) {
  CountingPopup* popup = Open();
  EXPECT_EQ(popup->transform()->localPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
  popup->transform()->SetLocalPosition({10.0f, 20.0f, 0.0f});
  popup->SavePosition();
  popup->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  // The popup stands at the origin just before this call, so the 10, 20 read afterwards must come
  // from the saved position.
  manager->ShowPopup(popup, nullptr);
  EXPECT_EQ(popup->transform()->localPosition(), Engine::Vector3(10.0f, 20.0f, 0.0f));
}

}  // namespace
}  // namespace UISystem::Testing
