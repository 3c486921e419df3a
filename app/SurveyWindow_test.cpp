// A survey over the game's own menu in the offscreen window: its go button, clicked by mouse and
// in a second run tapped by a finger, opens the survey's page; with --links off the page is not
// opened and the refusal is logged. The new-version notice of a first arrival over the map.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/GameOnMenu.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "session/hub/GameManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TuningManifest.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "session/hub/ArgBundle.h"
#include "tuning/tables/LeaderboardsData.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/widgets/SurveyPopups.h"

namespace Dwimbles {
namespace {

using Tap = std::function<void(Engine::Vector2)>;

// Both the address put into the survey and the value the recorder is compared with, so the match
// covers the query part as well.
constexpr const char* kPage = "https://survey.example.org/dwimbles?id=7";

// The fixture replaces the application's URL opener with one that appends to opened, so a test
// judges by that list and no browser is started.
class SurveyWindow : public Testing::GameOnMenu {
 protected:
  SurveyWindow() {
    Engine::Application::SetURLOpener([this](const std::string& url) { opened.push_back(url); });
  }
  // The opener captures this and is set on the application, not on the fixture; it is cleared here
  // because the destructor's body runs before opened is destroyed.
  ~SurveyWindow() override { Engine::Application::SetURLOpener(nullptr); }
  // The options take links as it stands at the start, so a test that wants another value sets it
  // before StartToMenu.
  void AdjustOptions(AppOptions& options) override { options.links = links; }

  // The menu, the survey opened over it as its settings button opens it, and its go button.
  void PressGo(const Tap& tap, const std::string& shot) {
    // A failed ASSERT in this helper leaves PressGo but not the test that called it, whose own
    // checks still run.
    ASSERT_NE(StartToMenu(), nullptr);
    Harrowind::TQV::SurveyData::Data survey;
    survey.SurveyId = "S7";
    survey.SurveyName = "Dwimble";
    survey.SurveyUrl = kPage;
    survey.TitleInfo_1 = "id_survey_title";
    survey.Desc_1 = "id_survey_desc";
    auto bundle = std::make_shared<ArgBundle>();
    bundle->PutObject("SurveyData", survey, true);
    Popups()->ShowPopup("Harrowind.TQV.SurveyPopup", nullptr, bundle, false);
    SurveyPopup* popup = WaitForTop<SurveyPopup>();
    ASSERT_NE(popup, nullptr) << "the survey never showed";
    // The button has to exist and be active before its centre is worked out for the pixel and the
    // tap.
    ASSERT_TRUE(popup->GoButton && popup->GoButton->gameObject()->activeInHierarchy());
    KeepShot(canvas, shot + ".png");
    const Engine::Color32 drawn = canvas.PixelAt(CentreOf(popup->GoButton.get()));
    // Fails on a grey darker than 20, as a bare black canvas would give: 0,0,0 fails, while
    // 20,20,20 or 10,10,12 passes.
    EXPECT_FALSE(drawn.r == drawn.g && drawn.g == drawn.b && drawn.r < 20) << "the go button is drawn";
    tap(CentreOf(popup->GoButton.get()));
    // Time and frames pass before opened is looked at; with links off, an empty list would mean
    // little right after the tap.
    runtime.AdvanceTime(0.5);
    runtime.RunFrames(3);
  }

  std::string links = "on";
  std::vector<std::string> opened;
};

TEST_F(SurveyWindow, AMouseOnGoOpensTheSurveysPage) {
  PressGo(MouseTaps(canvas, runtime), "survey_mouse");
  // Comparing the whole list also demands a single opening: a page opened twice from one click
  // would fail.
  EXPECT_EQ(opened, std::vector<std::string>{kPage});
}

TEST_F(SurveyWindow, AFingerOnGoOpensTheSurveysPage) {
  PressGo(FingerTaps(canvas, runtime), "survey_touch");
  EXPECT_EQ(opened, std::vector<std::string>{kPage});
}

TEST_F(SurveyWindow, WithLinksOffNoPageOpens) {
  // Set before PressGo, which starts the game with these options.
  links = "off";
  ::testing::internal::CaptureStdout();
  PressGo(MouseTaps(canvas, runtime), "survey_links_off");
  // Reached even when an ASSERT inside PressGo fails, so the capture begun above is ended in
  // either case.
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(opened.empty());
  // The captured text is printed on failure, since the capture kept it off the console.
  EXPECT_NE(out.find(std::string("links are off, ") + kPage + " was not opened"), std::string::npos) << out;
}

TEST_F(SurveyWindow, AFirstArrivalAfterAnUpdateShowsTheNewVersionNotice) {
  ASSERT_NE(StartToMenu(), nullptr);
  auto manifest = std::make_shared<Harrowind::TQV::TuningManifest>();
  // The second string of the row is the message the notice is expected to show below.
  manifest->UpgradeNews = {{"999.0", "A new version with more levels is out.", "New version!"}};
  Harrowind::TQV::TuningData::Instance().TuningManifest = manifest;
  auto* schedule = Engine::Object::FindObjectOfType<Harrowind::TQV::StartupPopupController>();
  ASSERT_NE(schedule, nullptr);
  // Read while the menu is still uncovered, to compare with the same point once the notice is up.
  const Engine::Color32 menuPixel = canvas.PixelAt({540.0f, 960.0f});

  // The schedule as a first arrival at the map runs it.
  Harrowind::Utilities::Testing::TestLogCapture log;
  // The game has already reached the menu in this test, so the flag is cleared before the schedule
  // is triggered again.
  GameManager::Instance()->initialPopupsShown = false;
  schedule->TriggerPopups({});
  PromoteNewVersionPopup* notice = WaitForTop<PromoteNewVersionPopup>();
  ASSERT_NE(notice, nullptr) << "the notice never showed";
  // The capture began before TriggerPopups, so a log line naming the popup while it was being
  // opened would be caught here.
  for (const auto& line : log.lines) EXPECT_EQ(line.message.find("PromoteNewVersion"), std::string::npos) << line.message;
  KeepShot(canvas, "new_version_notice.png");
  ASSERT_TRUE(notice->messageTextField);
  EXPECT_EQ(notice->messageTextField->text, "A new version with more levels is out.");
  ASSERT_TRUE(notice->getUpdateButton && notice->getUpdateButton->gameObject()->activeInHierarchy());
  const Engine::Color32 over = canvas.PixelAt({540.0f, 960.0f});
  // The pixel counts as unchanged when all three channels are equal; a difference in one of them
  // is enough.
  EXPECT_FALSE(over.r == menuPixel.r && over.g == menuPixel.g && over.b == menuPixel.b) << "the notice covers the map";

  ClickAt(canvas, runtime, CentreOf(notice->getUpdateButton.get()));
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  // An ASSERT, because opened[0] is read next; the page is then recognised by the application's
  // identifier rather than by a full address.
  ASSERT_EQ(opened.size(), 1u) << "the update button opens the store page";
  EXPECT_NE(opened[0].find(Engine::Application::identifier()), std::string::npos) << opened[0];
}

}  // namespace
}  // namespace Dwimbles
