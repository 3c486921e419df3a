/*
 * Plays the part of the user against the popup run: a test reads which popup is on top, answers it
 * and records the sequence. The fixture clears the stored settings, so the run is off unless a
 * test enables it, and puts a GameManager with the popup manager in place before UnitTestComp
 * needs it. The run only advances while runtime is stepped, so CloseTop moves time on after each
 * answer. The remaining tests cover a disabled run, a popup that cannot be shown and the start-up
 * step.
 */
#include "tools/test/UnitTestComp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/hub/GameManager.h"
#include "tools/test/UnitTestLoader.h"
#include "ui/framework/popups/LostConnectionPopup.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "ui/mainmenu/popups/ConfirmPopupTemplates.h"
#include "ui/mainmenu/popups/GenericConfirmPopup.h"

namespace Harrowind::TQV::Test {
namespace {

using Lines = std::vector<std::string>;

class PopupTestRun : public UISystem::Testing::PopupTest {
 protected:
  PopupTestRun() {
    // Settings are shared state, so they are cleared both here and in the destructor; a leftover
    // value could switch the run on in another test.
    Engine::PlayerPrefs::DeleteAll();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app->popupManager = manager;
    ConfirmPopupTemplates::Register(*manager->popupPrefabGroup);
    test = Engine::GameObject::Create("LoadSystem")->AddComponent<UnitTestComp>();
  }
  ~PopupTestRun() override { Engine::PlayerPrefs::DeleteAll(); }

  // The class of the popup on top, or "" when none is open.
  std::string Top() {
    // The message box is looked up in the scene, ahead of the popup manager, and so wins if both
    // have something open.
    if (OpenBox() != nullptr) return "MessageBox";
    UISystem::UIBasePopup* top = manager->getTopMostPopup(false);
    if (top == nullptr) return "";
    if (dynamic_cast<LostConnectionPopup*>(top) != nullptr) return "LostConnectionPopup";
    if (dynamic_cast<GenericConfirmPopup*>(top) != nullptr) return "GenericConfirmPopup";
    return "other";
  }
  // Closes the top popup the way its player would, and lets it leave.
  static MessageBox* OpenBox() {
    MessageBox* box = Engine::Object::FindObjectOfType<MessageBox>();
    // A box that still exists but is inactive counts as closed.
    return box != nullptr && box->gameObject()->activeInHierarchy() ? box : nullptr;
  }
  void CloseTop() {
    if (MessageBox* box = OpenBox()) {
      box->OnCloseClick();
      runtime.AdvanceTime(1.0);
      return;
    }
    UISystem::UIBasePopup* top = manager->getTopMostPopup(false);
    ASSERT_NE(top, nullptr);
    // Each type is answered by the call whose listener the run waits for: "OnTryAgain" on the lost
    // connection popup, "OnYes" on a confirm popup.
    if (auto* lost = dynamic_cast<LostConnectionPopup*>(top)) lost->OnTryAgain();
    else if (auto* confirm = dynamic_cast<GenericConfirmPopup*>(top)) confirm->OnYes();
    // A second covers both the popup's leaving and the run's 0.1 second pause, so the next popup
    // can be up on return.
    runtime.AdvanceTime(1.0);
  }

  Utilities::Testing::TestLogCapture log;
  GameManager* app = nullptr;
  UnitTestComp* test = nullptr;
};

TEST_F(PopupTestRun, OffOrZeroOrNotANumberOnlyMarksItCompleted) {
  // The empty string means no setting is stored at all; "0" is stored as a number and "yes" as
  // text, which takes the parsing path.
  for (const char* stored : {"", "0", "yes"}) {
    Engine::PlayerPrefs::DeleteAll();
    if (std::string(stored) == "0") Engine::PlayerPrefs::SetInt(UnitTestComp::SettingKey, 0);
    else if (*stored != '\0') Engine::PlayerPrefs::SetString(UnitTestComp::SettingKey, stored);
    test->IsCompletedPopup = false;
    EXPECT_FALSE(UnitTestComp::IsEnabled()) << stored;
    test->StartPopupTest();
    // No frame is run in between: a disabled run must be complete when StartPopupTest returns.
    EXPECT_TRUE(test->IsCompletedPopup) << stored;
    EXPECT_EQ(Top(), "");
  }
  UnitTestComp::SetIsEnabled(true);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(UnitTestComp::SettingKey), 1);
}

TEST_F(PopupTestRun, TheSixPopupsComeInOrderEachAfterTheLastHasGone) {
  UnitTestComp::SetIsEnabled(true);
  test->StartPopupTest();
  runtime.RunFrames(2);
  Lines seen;
  // The limit of six keeps a run that never completes from looping forever; the comparison below
  // then shows where it stuck.
  for (int step = 0; step < 6 && !test->IsCompletedPopup; ++step) {
    const std::string top = Top();
    ASSERT_NE(top, "") << "step " << step;
    seen.push_back(top);
    EXPECT_LE(manager->getOpenPopupCount(), 1) << "step " << step;
    if (top == "LostConnectionPopup") {
      // Closed without trying again, nothing moves on.
      runtime.AdvanceTime(1.0);
      EXPECT_EQ(Top(), "LostConnectionPopup");
    }
    CloseTop();
  }
  // The three confirm popups are the content failure, the duplicate login and the generic failure,
  // which share one class.
  EXPECT_EQ(seen, (Lines{"MessageBox", "LostConnectionPopup", "GenericConfirmPopup", "GenericConfirmPopup",
                         "GenericConfirmPopup", "MessageBox"}));
  EXPECT_TRUE(test->IsCompletedPopup);
  EXPECT_TRUE(log.Has("[UnitTest] Completed", Engine::LogType::Log));
}

TEST_F(PopupTestRun, APopupThatCannotBeShownIsLoggedAndSkipped) {
  // Takes the popup's prefab out of the group so that showing it fails while the other popups
  // still work.
  std::erase_if(manager->popupPrefabGroup->m_Prefabs, [](const auto& chunk) { return chunk.label == "LostConnectionPopup"; });
  UnitTestComp::SetIsEnabled(true);
  test->StartPopupTest();
  runtime.RunFrames(2);
  Lines seen;
  for (int step = 0; step < 6 && !test->IsCompletedPopup; ++step) {
    seen.push_back(Top());
    // With nothing open CloseTop would fail its own assertion, so the loop stops and the empty
    // entry shows up in the comparison.
    if (seen.back().empty()) break;
    CloseTop();
  }
  // Five entries instead of six: the run goes from the opening box straight to the first confirm
  // popup.
  EXPECT_EQ(seen, (Lines{"MessageBox", "GenericConfirmPopup", "GenericConfirmPopup", "GenericConfirmPopup", "MessageBox"}));
  EXPECT_TRUE(test->IsCompletedPopup);
  EXPECT_TRUE(log.Has("[UnitTest] could not show LostConnectionPopup: going on", Engine::LogType::Error));
}

TEST_F(PopupTestRun, TheStartUpStepCompletesOneFrameLater) {
  auto* step = Engine::GameObject::Create("UnitTestLoader")->AddComponent<Loader::UnitTestLoader>();
  EXPECT_TRUE(step->Initalize());
  // The settings are empty, so no popup holds the step up, yet it must not report completion
  // before a frame has passed.
  EXPECT_FALSE(step->IsCompleted());
  runtime.RunFrames(1);
  EXPECT_TRUE(step->IsCompleted());
}

}  // namespace
}  // namespace Harrowind::TQV::Test
