/*
 * Drives message boxes from creation to destruction under a simulated clock, with mouse and back
 * key input. Each test shows a box through the helper, lets the open clip play if it needs input,
 * acts on it and then advances time past the close clip. Engine references tell whether a box
 * still exists, since they turn empty once it is destroyed. The later tests add the application's
 * back key handler and check whether a box or an ordinary popup takes the key.
 */
#include "ui/framework/popups/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/BackbuttonController.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/MessageBoxManager.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/framework/popups/PopupService.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "session/ports/PopupsPort.h"

namespace UISystem::Testing {
namespace {

using Harrowind::TQV::MessageBoxHelper;

class MessageBoxTest : public PopupTest {
 protected:
  MessageBoxTest() {
    auto* hub = Engine::GameObject::Create("Hub");
    hub->AddComponent<Harrowind::TQV::UI::BackbuttonController>();
  }
  // Lets the box start and play its open clip.
  void Settle() { runtime.AdvanceTime(0.5); }
  // The close clip has run and the box is gone.
  void LetClose() { runtime.AdvanceTime(0.6); }
};

TEST_F(MessageBoxTest, OneButtonIsTwiceAsWideAsInTheTemplate) {
  MessageBox* box = MessageBoxHelper::Show("Title", "Text", "OK", ArgBundle::Callback(), nullptr);
  ASSERT_NE(box, nullptr);
  auto* yes = dynamic_cast<Engine::RectTransform*>(box->YesButton->transform());
  // The template builds both buttons at the same width; with no second caption the remaining one
  // is doubled to fill the row.
  EXPECT_FLOAT_EQ(yes->sizeDelta().x, 2.0f * PopupLayout::kButtonSize.x);
  EXPECT_FALSE(box->NoButton->gameObject()->activeSelf());
  EXPECT_EQ(box->title->text, "Title");
  EXPECT_EQ(box->info->text, "Text");
  EXPECT_EQ(box->yesButtonText->text, "OK");
  EXPECT_FALSE(box->iconContainer->activeSelf());  // no "Icon" given
  EXPECT_TRUE(box->bannerContainer->activeSelf());
}

TEST_F(MessageBoxTest, IsDrawnReadAndClosedWithTheMouse) {
  int closed = 0;
  MessageBox* box =
      MessageBoxHelper::Show("Notice", "Your lives are full.", "OK", [&](const ArgBundle&) { ++closed; }, nullptr);
  ASSERT_NE(box, nullptr);
  Settle();
  std::vector<std::string> texts;
  for (const auto& call : device.Of(Engine::RecordingGraphicsDevice::Call::Kind::Text)) texts.push_back(call.text);
  for (const char* expected : {"Notice", "Your", "lives", "full.", "OK"}) {  // drawn word by word
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected << " in " << ::testing::PrintToString(texts);
  }
  // The press and the release are set in separate frames, so that the input code sees the button
  // down in one frame and up in the next.
  const Engine::Vector2 at = CentreOf(box->YesButton.get());
  Engine::Input::SimulateMouseButton(0, true, at);
  runtime.RunFrames(1);
  Engine::Input::SimulateMouseButton(0, false, at);
  runtime.RunFrames(1);
  LetClose();
  EXPECT_EQ(closed, 1);
  // Closing also takes the box out of the shared list.
  EXPECT_EQ(Harrowind::TQV::MessageBoxManager::Instance()->lstMessageBox.size(), 0u);
}

// A longer language's title and button caption are set smaller on one line inside their band; the
// message below still wraps.
TEST_F(MessageBoxTest, ALongTitleAndCaptionKeepToOneLineWhileTheMessageWraps) {
  MessageBox* box = MessageBoxHelper::Show("Sammle Zauberbücher zum Aufsteigen!",
                                           "Es gibt keine passenden Paare mehr auf dem Spielfeld, also wird neu gemischt.",
                                           "Weiterspielen und nochmals versuchen", ArgBundle::Callback(), nullptr);
  ASSERT_NE(box, nullptr);
  Settle();
  for (const Engine::Text* text : {box->title.get(), box->yesButtonText.get()}) {
    EXPECT_EQ(text->Layout().lines.size(), 1u) << text->text;
    // One line alone could mean that the text fitted anyway; a fitted size below the maximum
    // proves that it was shrunk. The ink is then compared with the label's rectangle, with half a
    // unit allowed for rounding.
    EXPECT_LT(text->fittedFontSize(), text->resizeTextMaxSize) << text->text;
    const Engine::Rect ink = text->inkRect(), room = text->rectTransform()->rect();
    EXPECT_GE(ink.xMin(), room.xMin() - 0.5f) << text->text;
    EXPECT_LE(ink.xMax(), room.xMax() + 0.5f) << text->text;
  }
  EXPECT_GT(box->info->Layout().lines.size(), 1u);
}

TEST_F(MessageBoxTest, YesNoFormRunsTheCallbackThenCloses) {
  int yes = 0;
  int onClose = 0;
  std::string closedTitle;
  // In this form the yes callback comes before the no callback, and the close listener follows
  // them. The listener receives the box's argument bundle, from which the title is read back.
  MessageBox* box = MessageBoxHelper::Show(
      "Quit?", "Really?", "Yes", "No", [&] { ++yes; }, nullptr,
      [&](const ArgBundle& bundle) {
        ++onClose;
        closedTitle = bundle.GetString("Title", "");
      },
      nullptr, UIPopupManager::PopupCanvas::Error);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->NoButton->gameObject()->activeSelf());
  EXPECT_EQ(box->noButtonText->text, "No");
  Settle();
  Engine::Ref<MessageBox> ref(box);
  TapOn(box->YesButton.get());
  EXPECT_EQ(yes, 1);
  // The yes callback has run by now, but the box lives on until its close clip ends.
  EXPECT_TRUE(ref);
  LetClose();
  EXPECT_FALSE(ref);
  EXPECT_EQ(onClose, 1);
  EXPECT_EQ(closedTitle, "Quit?");
}

TEST_F(MessageBoxTest, CloseButtonRunsItsCallbacksAndCloses) {
  int ok = 0;
  int closed = 0;
  // The first callback belongs to the button and the second to the close button, so tapping the
  // close button must leave the first count at zero.
  MessageBox* box = MessageBoxHelper::Show("T", "M", "Retry", [&] { ++ok; }, [&] { ++closed; }, nullptr);
  ASSERT_NE(box, nullptr);
  Settle();
  Engine::Ref<MessageBox> ref(box);
  TapOn(box->closeButton.get());
  // Checked before the close clip has run: the callback comes with the tap, not with the box's
  // destruction.
  EXPECT_EQ(closed, 1);
  LetClose();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ok, 0);
}

TEST_F(MessageBoxTest, ForcedQuitSkipsTheCloseListener) {
  int onClose = 0;
  MessageBox* box = MessageBoxHelper::Show("T", "M", "OK", [&](const ArgBundle&) { ++onClose; }, nullptr);
  Settle();
  Engine::Ref<MessageBox> ref(box);
  // A forced quit still plays out and destroys the box, but the close listener isn't told.
  box->Quit(true);
  LetClose();
  EXPECT_FALSE(ref);
  EXPECT_EQ(onClose, 0);
}

TEST_F(MessageBoxTest, FindLooksBoxesUpByAnArgument) {
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Id", "net");
  // This form gives no button captions, so both the yes button and the row that holds it are
  // hidden.
  MessageBox* box = MessageBoxHelper::Show("T", "M", args);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->YesButton->gameObject()->activeSelf());
  EXPECT_FALSE(box->buttonContainer->activeSelf());
  EXPECT_EQ(MessageBoxHelper::Find("Id", "net"), box);
  EXPECT_EQ(MessageBoxHelper::Find("Id", "other"), nullptr);
  // A box without the key is passed over, so a value that exists under another key doesn't match.
  EXPECT_EQ(MessageBoxHelper::Find("Missing", "net"), nullptr);
}

TEST_F(MessageBoxTest, NoTemplateShowsNothing) {
  // With the prefab group emptied there is nothing to build a box from: the helper returns null,
  // logs an error and runs neither callback.
  manager->popupPrefabGroup->m_Prefabs.clear();
  Harrowind::Utilities::Testing::TestLogCapture log;
  int calls = 0;
  EXPECT_EQ(MessageBoxHelper::Show("T", "M", "OK", [&] { ++calls; }, [&] { ++calls; }, nullptr), nullptr);
  // The two spaces are part of the logged text and must be kept for the match.
  EXPECT_TRUE(log.Has("Prefab failed  to load", Engine::LogType::Error));
  EXPECT_EQ(calls, 0);
}

// The back key goes through the application's handler: boxes first, newest first; then popups.
class BackKey : public MessageBoxTest {
 protected:
  // The game manager is created here and given one frame to start before a test presses the key.
  BackKey() {
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    runtime.RunFrames(1);
  }
  // Members are initialised before the constructor's body runs, so the popup service is already in
  // place when the game manager is created.
  Ports::Testing::ScopedPort<Ports::IPopups> popupService{std::make_shared<PopupService>()};
};

TEST_F(BackKey, ClosesTheNewestBoxFirst) {
  CountingPopup* popup = Open();
  Engine::Ref<MessageBox> older(MessageBoxHelper::Show("Older", "M", "OK", ArgBundle::Callback(), nullptr));
  Engine::Ref<MessageBox> newer(MessageBoxHelper::Show("Newer", "M", "OK", ArgBundle::Callback(), nullptr));
  Settle();
  PressBack();
  LetClose();
  EXPECT_TRUE(older);
  EXPECT_FALSE(newer);
  PressBack();
  LetClose();
  EXPECT_FALSE(older);
  // Both presses so far went to boxes, and the popup beneath them is untouched.
  EXPECT_EQ(manager->getOpenPopupCount(), 1);
  // No box left: the popup on top takes the key (its close button plays its press first).
  PressBack();
  runtime.AdvanceTime(0.3);
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
  (void)popup;
}

// The box stays open and the key isn't passed on: the popup beneath it must still be open as well.
TEST_F(BackKey, ABoxWithAHiddenCloseButtonSwallowsIt) {
  Open();
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("HideClose", true);
  Engine::Ref<MessageBox> box(MessageBoxHelper::Show("T", "M", "Retry", nullptr, nullptr, args));
  Settle();
  PressBack();
  LetClose();
  EXPECT_TRUE(box);
  EXPECT_EQ(manager->getOpenPopupCount(), 1);
}

TEST_F(BackKey, PopupsFollowTheirBackButtonType) {
  struct Case {
    EBackButtonType type;
    bool withCloseButton;
    bool closes;
  };
  // None closes with or without a close button, CloseOk closes only when there is one, and Custom
  // leaves the popup open even though it has one.
  const Case cases[] = {
      {EBackButtonType::None, false, true},    {EBackButtonType::None, true, true},
      {EBackButtonType::CloseOk, true, true},  {EBackButtonType::CloseOk, false, false},
      {EBackButtonType::CloseCancel, true, true}, {EBackButtonType::Custom, true, false},
  };
  for (const Case& c : cases) {
    // The trace packs both inputs into one number: a type of value 2 with a close button reads 21,
    // without one 20.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + (c.withCloseButton ? 1 : 0));
    CountingPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->BackButtonType = c.type;
    // Clears only the popup's reference to the button; the button object itself isn't destroyed
    // here.
    if (!c.withCloseButton) popup->closeButton.reset();
    runtime.RunFrames(1);
    PressBack();
    runtime.AdvanceTime(0.3);
    EXPECT_EQ(manager->getOpenPopupCount(), c.closes ? 0 : 1);
    // Cases that leave their popup open would spoil the next count, so leftovers are dismissed and
    // given a few frames to go.
    manager->dismissAllOpenPopups();
    runtime.RunFrames(3);
  }
}

}  // namespace
}  // namespace UISystem::Testing
