/*
 * Drives the survey, reminder and new-version popups through their buttons and checks what leaves
 * the game. The fixture puts an offline account, a fake analytics port and its own URL opener in
 * place, so sent events and opened addresses collect in `events` and `opened` in order. A test
 * fills in `survey`, opens a popup with Args(), invokes a button and calls Settle() before it
 * checks that the popup has closed, because closing takes time.
 */
#include "ui/framework/widgets/SurveyPopups.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/account/AccountService.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/RecordingAccountService.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "ui/framework/popups/testing/SessionHubTestSupport.h"

namespace UISystem::Testing {
namespace {

using Harrowind::TQV::SurveyData;

// Stands in for the reward popup, which the rewards screens build.
class SurveyRewards : public CountingPopup {};

class SurveyPopupsTest : public PopupTest {
 protected:
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  SurveyPopupsTest() {
    AccountService::SetFactory(AccountService::AccountServiceType::Offline,
                               [] { return std::make_unique<RecordingAccountService>(); });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    std::tie(hub, app) = UISystem::Testing::PlaceHubAndApp(manager);
    PopupTemplates::Add(*manager->popupPrefabGroup, "SurveyRewards",
                        [] { return BuildCountingPopup<SurveyRewards>("SurveyRewards"); });
    // An event is kept as name:id, for example "Survey:first_week"; one without an id property
    // ends at the colon.
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      const auto id = properties.find("id");
      events.push_back(name + ":" + (id != properties.end() ? id->second : std::string()));
    };
    // The rating flag is read at the moment the address opens and added as " rated". This makes
    // the order of the two steps visible: a flag stored after the opening would leave the suffix
    // out.
    Engine::Application::SetURLOpener([this](const std::string& url) {
      opened.push_back(url + (Engine::PlayerPrefs::GetInt("Prefs_Rateus", 0) == 1 ? " rated" : ""));
    });
    survey.SurveyId = "first_week";
    survey.SurveyName = "First week";
    survey.SurveyUrl = "https://example.com/survey";
    survey.TitleInfo_1 = "id_survey_title";
    runtime.RunFrames(1);
  }
  ~SurveyPopupsTest() override {
    // The opener captures this fixture, so it is taken out first; a later opening would otherwise
    // write into a destroyed vector.
    Engine::Application::SetURLOpener(nullptr);
    ReleaseOfflineTestAccount();
  }

  std::shared_ptr<ArgBundle> Args() const {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("SurveyData", survey, true);
    return args;
  }
  // Lets the press delay and the close clip run out.
  void Settle() { runtime.AdvanceTime(1.5); }
  std::string Top() { return manager->OPEN_DIALOGS.empty() ? "" : manager->OPEN_DIALOGS.back().className; }
  bool Viewed(const std::string& key) const { return hub->playerData->GetSurveyViewed(key); }

  GameData* hub = nullptr;
  GameManager* app = nullptr;
  SurveyData::Data survey;
  std::vector<std::string> events;
  std::vector<std::string> opened;
};

// Closes the same survey twice for each type. The first closing marks the survey and its "_hint",
// and a typed survey then shows its reminder; at the second the mark is already there and nothing
// may open. None leaves the same marks without a reminder.
TEST_F(SurveyPopupsTest, AClosedSurveyOffersItsReminderOnceByItsType) {
  struct Case {
    SurveyPopup::SurveyTypes type;
    const char* reminder;  // empty: none
  };
  const Case cases[] = {{SurveyPopup::SurveyTypes::DodididuDwimble, "SecondSurveyPopup"},
                        {SurveyPopup::SurveyTypes::DwimbleMVP, "SurveyMvpSecondPopup"},
                        {SurveyPopup::SurveyTypes::None, ""}};
  int n = 0;
  for (const Case& c : cases) {
    // A new id per case (survey0, survey1, survey2) keeps the marks of one case from silencing the
    // reminder of the next.
    survey.SurveyId = "survey" + std::to_string(n++);
    SCOPED_TRACE(survey.SurveyId);
    for (int round = 0; round < 2; ++round) {
      SurveyPopup* popup = OpenSettled<SurveyPopup>(Args());
      ASSERT_NE(popup, nullptr);
      // Setting the type after opening is early enough, since the reminder is chosen when the
      // survey closes.
      popup->surveyType = c.type;
      popup->CloseButton->onClick.Invoke();
      Settle();
      EXPECT_TRUE(Viewed(survey.SurveyId + "_hint"));
      EXPECT_TRUE(Viewed(survey.SurveyId)) << "marked once it closed";
      if (round == 0 && *c.reminder) {
        ASSERT_EQ(manager->OPEN_DIALOGS.size(), 1u);
        EXPECT_EQ(Top(), c.reminder);
        manager->dismissAllOpenPopups();
        Settle();
      }
      EXPECT_TRUE(manager->OPEN_DIALOGS.empty()) << "round " << round;
    }
  }
}

// The reminder shows TitleInfo_2 and Desc_2, not the TitleInfo_1 that the fixture fills in, and
// Continue closes it.
TEST_F(SurveyPopupsTest, TheReminderShowsTheFollowUpTexts) {
  survey.TitleInfo_2 = "id_survey_thanks";
  survey.Desc_2 = "id_survey_thanks_desc";
  SecondSurveyPopup* popup = OpenSettled<SecondSurveyPopup>(Args());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titles.front()->text, "id_survey_thanks") << "the id before texts load";
  EXPECT_TRUE(popup->description->gameObject()->activeSelf());
  popup->ContinueButton->onClick.Invoke();
  Settle();
  EXPECT_TRUE(manager->OPEN_DIALOGS.empty());
}

// The page opens on both presses, but the event goes out in the first round alone.
TEST_F(SurveyPopupsTest, ARewardSurveyOffersItsRewardAndSendsItsEventOnce) {
  survey.IsReward = true;
  for (int round = 0; round < 2; ++round) {
    SurveyPopup* popup = OpenSettled<SurveyPopup>(Args());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->rewardObject->activeSelf());
    EXPECT_FALSE(popup->noRewardObject->activeSelf());
    popup->GoButton->onClick.Invoke();
    // The reward is on top straight after the press, before Settle() has given the survey time to
    // close.
    if (round == 0) {
      EXPECT_EQ(Top(), "UISystem.Testing.SurveyRewards");
    }
    Settle();
    manager->dismissAllOpenPopups();
    Settle();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/survey", "https://example.com/survey"}));
  EXPECT_EQ(events, (std::vector<std::string>{"Survey:first_week"}));
  EXPECT_TRUE(Viewed("first_week_Reward"));
  EXPECT_TRUE(Viewed("first_week_Open"));
}

TEST_F(SurveyPopupsTest, OnlyWebAddressesOpen) {
  Harrowind::Utilities::Testing::TestLogCapture log;
  for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", ""}) {
    EXPECT_FALSE(Harrowind::TQV::SurveyPages::Open(address)) << address;
  }
  EXPECT_TRUE(Harrowind::TQV::SurveyPages::Open("HTTP://example.com/a"));
  EXPECT_TRUE(Harrowind::TQV::SurveyPages::Open("https://example.com/b"));
  EXPECT_EQ(opened, (std::vector<std::string>{"HTTP://example.com/a", "https://example.com/b"}));
  EXPECT_TRUE(log.Has("Survey address refused, only http and https open: 'javascript:alert(1)'", Engine::LogType::Error));
}

// An empty Message leaves the template's own text in place, while a filled Title replaces it.
TEST_F(SurveyPopupsTest, TheNewVersionNoticeKeepsTemplateTextsAndRatesBeforeTheStorePage) {
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Message", "");
  args->PutString("Title", "Version 2 is here");
  PromoteNewVersionPopup* popup = OpenSettled<PromoteNewVersionPopup>(args);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->messageTextField->text, "A new version of the game is ready, with new levels and fixes.");
  EXPECT_EQ(popup->titleTextField->text, "Version 2 is here");
  popup->getUpdateButton->onClick.Invoke();
  // Checked before Settle(): the store page opens on the press itself, not once the popup has
  // closed.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened.front().ends_with(" rated")) << opened.front();
  EXPECT_TRUE(opened.front().starts_with("https://play.google.com/store/apps/details?id="));
  Settle();
  EXPECT_TRUE(manager->OPEN_DIALOGS.empty());
}

}  // namespace
}  // namespace UISystem::Testing
