/*
 * Builds the main menu from its templates, opens the settings tab and checks which buttons,
 * badges, surveys and labels result from given tables, preferences, level and purchase total. Each
 * test loads its tables before it opens the tab, so the tab's first showing already sees them. The
 * fixture registers the localization, tables and language popup that the menu needs, and its
 * destructor undoes the preferences, language and hooks that would outlast a test.
 */
#include "ui/mainmenu/settings/MainMenuSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/LocalizationHooks.h"
#include "session/hub/NotificationBadgeData.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/localization/LocalizationRegistration.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AppTableRegistration.h"
#include "tuning/tables/ContentListRegistration.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MainMenuTemplates.h"
#include "ui/mainmenu/settings/LanguagePopup.h"
#include "ui/mainmenu/settings/SettingsTabTemplates.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"

namespace Harrowind::TQV::Testing {
namespace {


class MainMenuSettingsTest : public LevelStartTest {
 protected:
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
  MainMenuSettingsTest() {
    canvas = Engine::CreateUiObject("Canvas");
    canvas->gameObject()->AddComponent<Engine::Canvas>();
    ConnectLocalizationHooks();
    TuningData& store = TuningData::Instance();
    RegisterLocalization(store);
    RegisterContentLists(store);
    RegisterAppTables(store);
    // The result passed to the callback is ignored here; the language test would show missing
    // texts through its label checks.
    store.LoadLocalizationTextAsset([](bool) {});
    // Puts the language popup into the group the popup manager draws from, so a click on the
    // language button can open it.
    SettingsTabTemplates::Register(*manager->popupPrefabGroup);
  }
  ~MainMenuSettingsTest() override {
    // Preferences, the language and the hooks live outside the fixture. Left as they are, the next
    // test could start in kid-safe mode or in Japanese.
    for (const char* key : {"KidsSafeEnabled", "language"}) Engine::PlayerPrefs::DeleteKey(key);
    app->SetLanguage("English");
    Localizationdata::SetHooks({});
  }

  // A failed ASSERT in a helper leaves the helper alone: the test is marked as failed, but its
  // body runs on. Surveys default to an empty list, so tests that don't name any get no survey
  // buttons from the tables.
  void LoadTables(const std::string& constants, const std::string& surveys = "[]") {
    ASSERT_TRUE(TuningData::Instance().Load(TitleDataMap{{"TitleConstants", constants}, {"SurveyData", surveys}}, true));
  }
  // The menu with its settings tab shown once.
  MainMenuSettings* OpenSettings() {
    // Each call builds another menu on the same canvas and overwrites the pointer, so a test that
    // opens the tab in a loop destroys the previous menu first.
    menu = MainMenuTemplates::Build(canvas);
    runtime.RunFrames(2);
    menu->SettingButtonClick();
    runtime.AdvanceTime(1.0);  // the tab's open animation
    return menu->mainMenuSettings.get();
  }
  // Gives one entry per slot, left to right: "-" for a hidden button, otherwise the id of the
  // survey its click opened. The popups opened this way stay open, so a caller that goes on using
  // the menu has to dismiss them.
  std::vector<std::string> ShownSurveys(const MainMenuSettings& settings) const {
    std::vector<std::string> shown;
    for (const auto& button : settings.surveyButtons) {
      if (!button->gameObject()->activeSelf()) {
        shown.push_back("-");
        continue;
      }
      button->onClick.Invoke();
      // No frame runs between the click and this read, so the click itself must add the popup to
      // the end of OPEN_DIALOGS with the survey in its bundle.
      shown.push_back(manager->OPEN_DIALOGS.back().popup->argBundle->GetObject("SurveyData").Get<SurveyData::Data>().SurveyId);
    }
    return shown;
  }

  Engine::RectTransform* canvas = nullptr;
  MainMenuPopup* menu = nullptr;
};

TEST_F(MainMenuSettingsTest, KidSafeModeHidesFacebookAndProfileAndAsksForParentalSupport) {
  // Both features are allowed by the tables, which leaves the preference as the one thing that
  // differs between the two passes.
  LoadTables(R"({"AllowFBLogin": 1, "UnlockProfile": 1})");
  for (const bool kidSafe : {false, true}) {
    SCOPED_TRACE(kidSafe);
    Engine::PlayerPrefs::SetInt("KidsSafeEnabled", kidSafe ? 1 : 0);
    MainMenuSettings* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->facebookHolder->activeSelf(), !kidSafe);
    EXPECT_EQ(settings->changeUsernameButton->gameObject()->activeSelf(), !kidSafe);
    EXPECT_EQ(settings->getSupportText->text, kidSafe ? "Parental Support" : "Support");
    Engine::Object::Destroy(menu->gameObject());
    // Runs a frame after the destroy, before the next pass builds its own menu on the canvas.
    runtime.RunFrames(1);
  }
}

TEST_F(MainMenuSettingsTest, TheProfileButtonShowsFromItsUnlockLevelOn) {
  LoadTables(R"({"UnlockProfile": 10})");
  // With the unlock at 10, selecting 8 means playing level 9, which is too low; selecting 9 means
  // level 10, which just reaches it; selecting 10 means level 11.
  for (const auto& [selected, shown] : {std::pair{8, false}, std::pair{9, true}, std::pair{10, true}}) {
    SCOPED_TRACE(selected);
    SelectLevel(selected);  // the play button takes level selected + 1
    MainMenuSettings* settings = OpenSettings();
    EXPECT_EQ(settings->changeUsernameButton->gameObject()->activeSelf(), shown);
    Engine::Object::Destroy(menu->gameObject());
    runtime.RunFrames(1);
  }
}

TEST_F(MainMenuSettingsTest, SurveysTakeTheSlotsInListOrderByLevelAndPurchaseTotal) {
  LoadTables("{}", R"([
    {"SurveyId": "level0", "Status": true, "Condition": "Level", "ConditionValue": 0},
    {"SurveyId": "off", "Status": false, "Condition": "Level", "ConditionValue": 0},
    {"SurveyId": "price5", "Status": true, "Condition": "Price", "ConditionValue": 5},
    {"SurveyId": "other", "Status": true, "Condition": "Coins", "ConditionValue": 0},
    {"SurveyId": "level3", "Status": true, "Condition": "Level", "ConditionValue": 3},
    {"SurveyId": "level1", "Status": true, "Condition": "Level", "ConditionValue": 1}])");
  // One cent below the price survey's threshold. "off" fails on its status, "other" on a condition
  // that isn't handled, and "level3" and "level1" on the level, which leaves "level0".
  app->cumulativePrice = 4.99;
  MainMenuSettings* settings = OpenSettings();
  ASSERT_EQ(settings->surveyButtons.size(), 3u);
  // Surveys that don't qualify take up no slot; the hidden buttons come after the filled ones.
  EXPECT_EQ(ShownSurveys(*settings), (std::vector<std::string>{"level0", "-", "-"}));
  EXPECT_EQ(manager->OPEN_DIALOGS.back().className, "SurveyPopup");

  // Leaving the tab hides them; showing it again reads the level and the purchases anew.
  menu->HomeButtonClick();
  for (const auto& button : settings->surveyButtons) EXPECT_FALSE(button->gameObject()->activeSelf());
  // Closes the survey popup that reading the slots left open, before the tab is shown again.
  manager->dismissAllOpenPopups();
  runtime.RunFrames(2);
  // Exactly 5 now qualifies, so the limit is inclusive. At selected level 3 four surveys pass:
  // level0, price5, level3 and level1. They keep their list order rather than being sorted by
  // level, so level1 is the one that finds no slot.
  app->cumulativePrice = 5.0;
  SelectLevel(3);
  menu->SettingButtonClick();
  // More qualifying surveys than slots: the last is not shown.
  EXPECT_EQ(ShownSurveys(*settings), (std::vector<std::string>{"level0", "price5", "level3"}));
}

TEST_F(MainMenuSettingsTest, AvatarBadgesShowTheProfileDotBannerAndHighlight) {
  LoadTables(R"({"UnlockProfile": 1})");
  MainMenuSettings* settings = OpenSettings();
  EXPECT_FALSE(settings->palyerProfileNotificationDot->activeSelf());
  NotificationBadgeData badges;
  // A badge of another type comes first, to prove that the dot depends on the badge's type and not
  // on there being a badge at all.
  badges.AddBadge(NotificationBadgeData::TypeCollectibles, {{"collectionId", "c1"}});
  hub->playerData->SetBadges(badges);
  EXPECT_FALSE(settings->palyerProfileNotificationDot->activeSelf());
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "a2"}});
  hub->playerData->SetBadges(badges);
  // No frame runs after SetBadges, so the tab has to react to the change at once. The collectibles
  // badge is still in the set and doesn't get in the way.
  EXPECT_TRUE(settings->palyerProfileNotificationDot->activeSelf());
  EXPECT_TRUE(settings->newBanner->activeSelf());
  EXPECT_TRUE(settings->newAvatarHeilighter->activeSelf());
}

TEST_F(MainMenuSettingsTest, TheLanguagePopupListsEightLanguagesAndAChoiceReloadsTheTexts) {
  LoadTables("{}");
  MainMenuSettings* settings = OpenSettings();
  std::vector<int32_t> changed;
  Rx::MessageBroker::Default()
      .Receive<LanguageChange::LanguageChanged>()
      .Subscribe([&](const LanguageChange::LanguageChanged& m) { changed.push_back(static_cast<int32_t>(m.language)); })
      .AddTo(menu);
  // The menu takes touches once its start-up popups are done; the road test taps it.
  settings->languageChangeButton->onClick.Invoke();
  runtime.RunFrames(3);
  // The cast gives null if another kind of popup is on top, and the ASSERT then ends the test
  // before the pointer is used.
  auto* popup = dynamic_cast<LanguagePopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(popup, nullptr);
  // Walks the holder anew on each call and skips children without a LanguageChange, so later
  // checks see the buttons as they are then.
  const auto buttons = [&] {
    std::vector<LanguageChange*> found;
    for (int i = 0; i < popup->buttonHolder->childCount(); ++i)
      if (auto* change = popup->buttonHolder->GetChild(i)->GetComponent<LanguageChange>()) found.push_back(change);
    return found;
  };
  const auto highlighted = [&] {
    std::vector<std::string> lit;
    for (LanguageChange* change : buttons())
      if (change->specialBg->activeSelf()) lit.push_back(change->title->text);
    return lit;
  };
  std::vector<std::string> titles;
  for (LanguageChange* change : buttons()) titles.push_back(change->title->text);
  // The position in this list matters: the test picks Japanese by index 7 and expects the same
  // number in the message.
  EXPECT_EQ(titles, (std::vector<std::string>{"English", "Français", "Deutsch", "Español", "Italiano", "Português", "한국어", "日本語"}));
  EXPECT_EQ(highlighted(), std::vector<std::string>{"English"});

  TapOn(buttons()[7]->languageButton.get());
  runtime.RunFrames(2);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("language", ""), "Japanese");
  // One element means that one tap sent exactly one message.
  EXPECT_EQ(changed, std::vector<int32_t>{7});
  EXPECT_EQ(highlighted(), std::vector<std::string>{"日本語"});
  // The tab's labels follow, and the popup stays until its continue button.
  EXPECT_EQ(settings->getSupportText->text, "サポート");
  EXPECT_EQ(settings->languageChangeButton->transform()->Find("Label")->gameObject()->GetComponent<Engine::Text>()->text, "言語");
  EXPECT_EQ(manager->getTopMostPopup(false), popup);
  TapOn(popup->continueButton.get());
  runtime.AdvanceTime(1.5);
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
