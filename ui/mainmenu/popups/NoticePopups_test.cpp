#include "ui/mainmenu/popups/NoticePopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/loader/ContentDownloadsService.h"
#include "backend/loader/RemoteContentDownloader.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/playfab/PlayFabError.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "ui/mainmenu/popups/ConfirmPopupTemplates.h"
#include "ui/mainmenu/popups/GenericConfirmPopup.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "session/ports/testing/ScopedPort.h"

namespace Harrowind::TQV::Testing {
namespace {

// Answers every link with the error code the test sets (none: success).
class LinkAnsweringAccount : public RecordingAccountService {
 public:
  // Read when LinkFacebook is called, so a test may set it after the popup is open. It keeps its
  // value until it is set again.
  std::optional<PlayFab::PlayFabErrorCode> linkError;
  void LinkFacebook(const std::string&, FlagCallback onResponse) override {
    PlayFabService::PlayFabServiceResponse<bool> response;
    if (linkError) {
      PlayFab::PlayFabError error;
      error.Error = *linkError;
      // Both levels are filled because the PlayFab code sits inside the service error, at
      // response.error->playFabError.
      response.error = PlayFabService::PlayFabServiceError();
      response.error->playFabError = error;
    } else {
      response.Result = true;
    }
    // The answer comes before LinkFacebook returns, so the caller handles it inside its own call.
    onResponse(response);
  }
};

class NoticePopupsTest : public LevelStartTest {
 protected:
  NoticePopupsTest() {
    ConfirmPopupTemplates::Register(*manager->popupPrefabGroup);
    // Runs in the constructor body, after the member initialisers have set the pointer to null, so
    // the account stored here is kept.
    UseOfflineTestAccount<LinkAnsweringAccount>(linking);
    // Loading the "Restart" scene only raises the counter, which lets a test read a reload as a
    // number.
    Engine::SceneManager::Register("Restart", [this](Engine::Scene&) { ++restarts; });
  }

  // All three listeners are put in whatever the texts say, so a listener that fires by mistake
  // shows up in the heard list.
  std::shared_ptr<ArgBundle> Bundle(const std::vector<std::pair<std::string, std::string>>& texts) {
    auto bundle = std::make_shared<ArgBundle>();
    for (const auto& [key, value] : texts) bundle->PutString(key, value);
    bundle->PutListner("OnYes", [this](const ArgBundle&) { heard.push_back("OnYes"); });
    bundle->PutListner("OnNo", [this](const ArgBundle&) { heard.push_back("OnNo"); });
    bundle->PutListner("OnClose", [this](const ArgBundle&) { heard.push_back("OnClose"); });
    return bundle;
  }
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
  // The popup is compared by address and its members are not read, so this can be asked after the
  // popup has closed.
  bool IsOpen(const UISystem::UIBasePopup* popup) const {
    for (const auto& dialog : manager->OPEN_DIALOGS)
      if (dialog.popup == popup) return true;
    return false;
  }

  LinkAnsweringAccount* linking = nullptr;
  // Kept in firing order. Comparing the whole list also proves that nothing else fired and nothing
  // fired twice.
  std::vector<std::string> heard;
  int restarts = 0;
};

TEST_F(NoticePopupsTest, AConfirmPopupShowsOnlyTheAnswersItWasGiven) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> texts;
    bool yes, no;
  };
  // "Message" has to be the first pair of each row, because the check below takes the expected
  // text from texts.front().
  const std::vector<Case> cases = {
      {"no answers", {{"Message", "Nothing to answer"}}, false, false},
      {"yes only", {{"Message", "Sure?"}, {"YesText", "OK"}}, true, false},
      {"both", {{"Message", "Sure?"}, {"YesText", "Yes"}, {"NoText", "No"}}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = Open<GenericConfirmPopup>(Bundle(c.texts), true);
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(2);
    EXPECT_EQ(popup->info->text, c.texts.front().second);
    EXPECT_EQ(Shown(popup->yesButtonContainer), c.yes);
    EXPECT_EQ(Shown(popup->noButtonContainer), c.no);
    EXPECT_FALSE(Shown(popup->supportButtonContainer));
    EXPECT_FALSE(popup->statusCodeText->gameObject()->activeSelf());
    EXPECT_TRUE(popup->closeButton->gameObject()->activeSelf());
  }
}

TEST_F(NoticePopupsTest, YesFiresAtOnceAndThePopupLeavesAfterItsClose) {
  auto* popup = Open<GenericConfirmPopup>(Bundle({{"Message", "Sure?"}, {"YesText", "Yes"}, {"NoText", "No"}}));
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  popup->YesButton->onClick.Invoke();
  // No frame or time has passed since the click, so the listener must run inside Invoke itself.
  EXPECT_EQ(heard, std::vector<std::string>{"OnYes"});
  EXPECT_TRUE(IsOpen(popup));
  runtime.AdvanceTime(2.0);  // the delayed-close guard and the close clip
  EXPECT_FALSE(IsOpen(popup));
  // Still one entry after the close: answering with Yes does not also report "OnClose".
  EXPECT_EQ(heard, std::vector<std::string>{"OnYes"});
}

TEST_F(NoticePopupsTest, AConfirmPopupThatMayNotCloseHidesItsCloseButtonButKeepsItBound) {
  auto bundle = Bundle({{"Message", "Please wait"}, {"StatusCode", "Code: 500"}});
  bundle->PutBool("CanClose", false);
  auto* popup = Open<GenericConfirmPopup>(bundle);
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->statusCodeText->gameObject()->activeSelf());
  EXPECT_EQ(popup->statusCodeText->text, "Code: 500");
  // The back key still reaches the hidden close button.
  popup->closeButton->onClick.Invoke();
  EXPECT_EQ(heard, std::vector<std::string>{"OnClose"});
  runtime.AdvanceTime(2.0);
  EXPECT_FALSE(IsOpen(popup));
}

TEST_F(NoticePopupsTest, ALinkRefusedAsAlreadyLinkedOrClaimedReloadsTheGame) {
  struct Case {
    std::optional<PlayFab::PlayFabErrorCode> error;
    int restarts;
    bool answered;
  };
  const std::vector<Case> cases = {
      {PlayFab::PlayFabErrorCode::AccountAlreadyLinked, 1, false},
      {PlayFab::PlayFabErrorCode::LinkedAccountAlreadyClaimed, 1, false},
      {PlayFab::PlayFabErrorCode::ServiceUnavailable, 0, false},  // stays open to try again
      {std::nullopt, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error ? static_cast<int>(*c.error) : 0);
    // The counter belongs to the fixture and would carry over from row to row; the third row
    // expects 0 after two rows that restarted.
    restarts = 0;
    std::vector<bool> answers;
    auto bundle = std::make_shared<ArgBundle>();
    // The listener refers to this row's own vector, so the login has to be answered before the row
    // ends.
    bundle->PutListner("OnLogin", [&answers](const ArgBundle& result) { answers.push_back(result.GetBool("Success", false)); });
    auto* popup = Open<FacebookConfirmationPopup>(bundle, true);
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(2);
    linking->linkError = c.error;
    popup->OnFacebookLogin("fb-1");
    runtime.RunFrames(2);
    EXPECT_EQ(restarts, c.restarts);
    // A refused link must give no answer at all, not a false one: the list is empty for the three
    // errors and holds one true for success.
    EXPECT_EQ(answers, c.answered ? std::vector<bool>{true} : std::vector<bool>{});
  }
}

TEST_F(NoticePopupsTest, ADownloadPopupDestroyedWithoutItsCloseLeavesTheDownloaderAlone) {
  const Ports::Testing::ScopedPort<Ports::IContentDownloads> downloads{std::make_shared<ContentDownloadsService>()};
  auto* downloader = Engine::GameObject::Create("Downloader")->AddComponent<RemoteContentDownloader>();
  // Counting from a baseline keeps other listeners of the event out of the check: one more while
  // the popup lives, the same number again afterwards.
  const size_t before = downloader->OnProgressUpdate.Count();
  auto* popup = Open<DownloadContentPopup>();
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  EXPECT_EQ(downloader->OnProgressUpdate.Count(), before + 1);
  // Destroying the object goes round the close clip, so the subscription has to end on the destroy
  // path. The frame after it lets the destruction take effect.
  Engine::Object::Destroy(popup->gameObject());
  runtime.RunFrames(1);
  EXPECT_EQ(downloader->OnProgressUpdate.Count(), before);
  downloader->OnProgressUpdate.Invoke(System::Guid::NewGuid(), 0.5f);  // reaches nothing dead
}

TEST_F(NoticePopupsTest, AnEventDetailsCountdownShowsOnlyWithTimeLeft) {
  // The two values on either side of the limit: 0 must hide the panel and 1 must show it.
  for (const int32_t seconds : {0, 1}) {
    SCOPED_TRACE(seconds);
    auto bundle = std::make_shared<ArgBundle>();
    bundle->PutInt("TimeSeconds", seconds);
    auto* popup = Open<EventDetailsPopup>(bundle, true);
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(2);
    ASSERT_TRUE(popup->timerPanel);
    EXPECT_EQ(popup->timerPanel->gameObject()->activeSelf(), seconds > 0);
    if (seconds == 0) continue;
    // The popup's field has the general countdown type, while the banner belongs to TimerPanel,
    // hence the cast.
    auto* timer = dynamic_cast<UI::TimerPanel*>(popup->timerPanel.get());
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->timerBanner->activeSelf());
    runtime.AdvanceTime(1.5);  // one second shown, then the banner hides
    EXPECT_FALSE(timer->timerBanner->activeSelf());
  }
}

TEST_F(NoticePopupsTest, QuittingFromTheExitPopupEndsTheGameBeforeTheClipPlays) {
  auto* popup = Open<ExitPopup>();
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  popup->quitButton->onClick.Invoke();
  EXPECT_TRUE(Engine::Application::quitRequested());
  // The popup is still listed although the quit was already requested, so quitting does not wait
  // for the close.
  EXPECT_TRUE(IsOpen(popup));
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
