/*
 * Drives a real menu, built from its template, through presses, broker messages and time, and
 * checks which popups, banners, tabs, sounds and stored settings result. The fixture adds the
 * canvas, two sounds, five lives and popup templates to what the level-start fixture supplies; a
 * test then prepares levels, tuning rows or hooks, usually before it builds the menu, since much
 * is read while the menu starts. Building does not enter the menu: the start-up chain runs only in
 * tests that publish the world map's ready message. Preferences, tuning data and hooks are shared
 * by the whole process, so whatever a test changes there has to be put back for the next one.
 */
#include "ui/mainmenu/MainMenuPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/habitats/HabitatManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/AudioData.h"
#include "session/hub/ITutorialManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/Preferences.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/Story.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/tables/WatchVideoLimit.h"
#include "ui/framework/scenes/SceneInitializers.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/mainmenu/EventHabitatPlay.h"
#include "ui/mainmenu/MainMenuTemplates.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"
#include "tuning/titledata/testing/StoryRows.h"
#include "models/habitats/HabitatsService.h"

namespace Harrowind::TQV::Testing {
namespace {

using UISystem::Testing::BuildCountingPopup;
using UISystem::Testing::CountingPopup;

// An index, not a level number: labels and story keys count from one, so index 0 is "Level 1" and
// index 2 is the level of "Post_Level3".
constexpr int32_t kLastLevel = 2459;  // of the generated list

// Stand-ins named as the popups the menu asks for, which come with later screens.
class ThanksPopup : public CountingPopup {};
// The menu asks for popups by name, so the class only has to exist under this name and count as a
// popup.
class OutofLifesPopup : public CountingPopup {};
class StoryPopup : public CountingPopup {};

// The two port members answer for the habitat manager and the menu while a test runs. Each is put
// in place by its constructor, before the body of the fixture's constructor.
class MainMenuTest : public LevelStartTest {
 protected:
  // The habitat manager answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IHabitats> habitatsPort{std::make_shared<Harrowind::TQV::HabitatsService>()};
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
  // Starts each test with five lives, so a press on play reaches the level start unless the test
  // takes the lives away.
  MainMenuTest() {
    canvas = Engine::CreateUiObject("Canvas");
    canvas->gameObject()->AddComponent<Engine::Canvas>();
    sounds = hub->gameObject()->AddComponent<AudioData>();
    sounds->ErrorSound = std::make_shared<Engine::AudioClip>("error", 1.0f);
    sounds->starAddClip = std::make_shared<Engine::AudioClip>("staradd", 1.0f);
    hub->AudioClips = sounds;
    hub->playerData->SetLives(5);
    // Templates are registered under the short address, while the schedule uses the full class
    // name, as in "Harrowind.TQV.ThanksPopup"; the cap test checks both forms.
    UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "ThanksPopup", [] { return BuildCountingPopup<ThanksPopup>("ThanksPopup"); });
    UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "OutofLifesPopup",
                                  [] { return BuildCountingPopup<OutofLifesPopup>("OutofLifesPopup"); });
    UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "StoryPopup", [] { return BuildCountingPopup<StoryPopup>("StoryPopup"); });
  }
  // Resets the shared state that tests here change without restoring it themselves; a kid-safe
  // flag left at 1, for instance, would hide the shop button in the next test.
  ~MainMenuTest() override {
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
    TuningData::SetHooks({});
    ITutorialManager::IsAutoSkip = false;
  }

  // Runs two frames so the menu has started before a test looks at it. It is not entered yet, and
  // its input stays blocked until the ready message. Each call replaces the menu member, so a test
  // that builds twice destroys the earlier menu first if it must not linger.
  MainMenuPopup* BuildMenu() {
    menu = MainMenuTemplates::Build(canvas);
    runtime.RunFrames(2);
    return menu;
  }
  // Records one completion of this index alone, then patches the level data. The levels below it
  // get no completion.
  void Complete(int32_t lastIndex) {
    hub->levelInfo->IncrementLevelNumOfTimesCompleted(lastIndex);
    hub->levelInfo->PatchLevelData();
  }
  // Counts the sources that hold the clip at this moment, so a sound whose source has already gone
  // is missed; PlayedOver covers a span of frames.
  int Played(const std::shared_ptr<const Engine::AudioClip>& clip) const {
    int n = 0;
    for (const auto* source : Engine::Object::FindObjectsOfType<Engine::AudioSource>()) n += source->clip == clip ? 1 : 0;
    return n;
  }
  // The addresses of the open popups, bottom first.
  std::vector<std::string> Stack() const {
    // Class names are turned into addresses here, so tests can compare against short names such as
    // "StoryPopup".
    std::vector<std::string> names;
    for (const auto& entry : manager->OPEN_DIALOGS) names.push_back(UISystem::UIPopupManager::GetPopupAddress(entry.className));
    return names;
  }
  // The sounds of the clip started over the frames.
  int PlayedOver(int frames, const std::shared_ptr<const Engine::AudioClip>& clip) {
    // A source keeps its clip for many frames, so sources are gathered in a set: one sound seen in
    // 60 frames still counts once. Looking after every frame also catches a sound that ends before
    // the last one.
    std::set<const Engine::AudioSource*> seen;
    for (int i = 0; i < frames; ++i) {
      runtime.RunFrames(1);
      for (const auto* source : Engine::Object::FindObjectsOfType<Engine::AudioSource>())
        if (source->clip == clip) seen.insert(source);
    }
    return static_cast<int>(seen.size());
  }
  // Counts the entries of the animator into the state.
  static std::shared_ptr<int> CountEntries(Engine::Animator* animator, const std::string& state) {
    // The listener shares ownership of the counter, so it stays valid even if the test drops its
    // own pointer. Entries made before this call are not counted.
    auto count = std::make_shared<int>(0);
    animator->stateEntered.Add([count, state](const Engine::AnimatorStateInfo& info, int32_t) {
      if (info.IsName(state)) ++*count;
    });
    return count;
  }

  Engine::RectTransform* canvas = nullptr;
  AudioData* sounds = nullptr;
  MainMenuPopup* menu = nullptr;
};

// The selection of index 7 must not matter: with nothing completed, the press goes back to index
// 0. The story key adds one to that, so "Pre_Level1" is chosen although "Pre_Level2" is loaded
// too, and the story opens on top of the level start.
TEST_F(MainMenuTest, WithNoLevelCompletedAPressOpensTheFirstLevelThenItsStory) {
  app->EnbaleStory = true;
  LoadStories({"Pre_Level1", "Pre_Level2"});
  SelectLevel(7);
  BuildMenu()->OnClickedPlay();
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 0);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"LevelStartPopup", "StoryPopup"}));
  const auto& story = manager->OPEN_DIALOGS.back().popup->argBundle;
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->GetString("StoryKey", ""), "Pre_Level1");
  EXPECT_EQ(Played(sounds->ErrorSound), 0);
}

// Nothing is completed here, so the press would open the first level; having no lives is what
// diverts it, and the level start must not appear beneath the offer.
TEST_F(MainMenuTest, WithoutLivesThePressSoundsTheErrorAndOffersLives) {
  hub->playerData->SetLives(0);
  BuildMenu()->OnClickedPlay();
  EXPECT_EQ(Stack(), std::vector<std::string>{"OutofLifesPopup"});
  EXPECT_EQ(Played(sounds->ErrorSound), 1);
}

// Zero lives come first to show that the cap is tested before the lives: there is no error sound
// and no offer of lives.
TEST_F(MainMenuTest, AtTheLevelCapThePressAsksForTheThankYouPopupWhateverTheLives) {
  Complete(kLastLevel);
  BuildMenu();
  for (const int32_t lives : {0, 5}) {
    // A popup left waiting by the first pass would make OnClickedPlay refuse the second press.
    manager->scheduledPopUps.clear();
    hub->playerData->SetLives(lives);
    menu->OnClickedPlay();
    // Either form passes, because the popup may have opened at once or still be waiting in the
    // schedule.
    EXPECT_TRUE(manager->PopupAddressOpen("ThanksPopup") || manager->ExistInSchedule("Harrowind.TQV.ThanksPopup"))
        << lives;
    EXPECT_FALSE(manager->PopupTypeOpen<LevelStartPopup>());
    EXPECT_EQ(Played(sounds->ErrorSound), 0);
  }
}

TEST_F(MainMenuTest, PlayIsRefusedWhileAPopupWaitsInTheSchedule) {
  BuildMenu();
  manager->SchedulePopUp("Harrowind.TQV.ThanksPopup", 5, nullptr, nullptr, nullptr);
  menu->OnClickedPlay();
  EXPECT_TRUE(Stack().empty());
  // Others route a press without that test.
  menu->PlayClick();
  // PlayClick skips the test for waiting popups, so the level start opens although the schedule
  // still holds one.
  EXPECT_TRUE(manager->PopupTypeOpen<LevelStartPopup>());
}

// A sticker story on screen holds the press too, and lets it through once it has ended.
TEST_F(MainMenuTest, PlayIsRefusedWhileAStickerStoryPlays) {
  // Completes every story check at once, so only the showing flag can hold the press back.
  struct Stories : IStickerStories {
    bool showing = true;
    void CheckPlayRewardPresentations(std::function<void()> onComplete) override {
      if (onComplete) onComplete();
    }
    bool IsShowingCollectiableStory() const override { return showing; }
  };
  auto stories = std::make_shared<Stories>();
  BuildMenu()->stickerStories = stories;
  menu->OnClickedPlay();
  EXPECT_TRUE(Stack().empty());
  stories->showing = false;
  menu->OnClickedPlay();
  EXPECT_TRUE(manager->PopupTypeOpen<LevelStartPopup>());
}

// Index 2, the third level, is completed and index 3 selected, which is the state just after
// winning level 3; hence the story expected is "Post_Level3".
TEST_F(MainMenuTest, TheReadyMessageEntersTheMenuAndRunsTheStartupPopupsThenThePostLevelStory) {
  app->EnbaleStory = true;
  LoadStories({"Post_Level3"});
  Complete(2);
  SelectLevel(3);
  BuildMenu();
  // Attached after the build but before the message, which is early enough because the start-up
  // popups run only once the message arrives.
  menu->startupPopupController = canvas->gameObject()->AddComponent<StartupPopupController>();
  EXPECT_FALSE(menu->isEntered);
  EXPECT_FALSE(menu->IsMainMenuInputEnabled());
  int completed = 0;
  // The subscription is tied to the menu, so it ends with it and does not outlive the local
  // counter for long.
  Rx::MessageBroker::Default()
      .Receive<StartupPopupController::ScheduleCompleted>()
      .Subscribe([&](const StartupPopupController::ScheduleCompleted&) { ++completed; })
      .AddTo(menu);
  // No frame runs between this call and the checks, so entering, the start-up popups and the story
  // must all happen inside Publish.
  Rx::MessageBroker::Default().Publish(SceneInitializerWorldMap::SceneInitializerWorldMapComplete{});
  EXPECT_TRUE(menu->isEntered);
  EXPECT_TRUE(menu->IsMainMenuInputEnabled());
  EXPECT_TRUE(menu->IsInitialized);
  EXPECT_TRUE(app->initialPopupsCompleted);
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(Stack(), std::vector<std::string>{"StoryPopup"});
  EXPECT_EQ(manager->OPEN_DIALOGS.back().popup->argBundle->GetString("StoryKey", ""), "Post_Level3");
}

// The hook keeps the completion instead of calling it, which freezes the start between two steps:
// the menu is already entered, but the start-up popups are not done until granted() runs.
TEST_F(MainMenuTest, TheStartupPopupsWaitForTheDeliveredPurchasesToBeGranted) {
  BuildMenu();
  menu->startupPopupController = canvas->gameObject()->AddComponent<StartupPopupController>();
  std::function<void()> granted;
  MainMenuPopup::processRestoredPurchases = [&](std::function<void()> done) { granted = std::move(done); };
  Rx::MessageBroker::Default().Publish(SceneInitializerWorldMap::SceneInitializerWorldMapComplete{});
  EXPECT_TRUE(menu->isEntered);
  ASSERT_TRUE(granted);
  EXPECT_FALSE(app->initialPopupsCompleted);
  granted();
  EXPECT_TRUE(app->initialPopupsCompleted);
  // The hook is static and refers to a local of this test, so it must not survive it.
  MainMenuPopup::processRestoredPurchases = nullptr;
}

// The row holds two pairs of limits, split at level 5. Before the menu starts, the level limit is
// 1; with next level 6 the session limit goes from 3 to 7 and the level limit from 1 to 4.
TEST_F(MainMenuTest, TheStartSetsThePrizeWheelLimitsOfTheNextLevel) {
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"WatchVideoLimit", R"([{"Country_Code": "Default", "Android_DwimbleWheelSessionLimit": 3,
          "Android_DwimbleWheelLevelLimit": 1, "PastLevel": 5, "Android_100_level_DwimbleWheelSessionLimit": 7,
          "Android_100_level_DwimbleWheelLevelLimit": 4}])"}},
      true));
  // Fetched before the menu exists and read again through the same pointer afterwards, so the menu
  // has to change this record in place.
  const auto limits = TuningData::Instance().Get<WatchVideoLimit>();
  ASSERT_TRUE(limits);
  EXPECT_EQ(limits->DwimbleWheelLevelLimit, 1);
  SelectLevel(5);  // the next level, 6, is past the row's level 5
  BuildMenu();
  Rx::MessageBroker::Default().Publish(SceneInitializerWorldMap::SceneInitializerWorldMapComplete{});
  runtime.RunFrames(2);
  EXPECT_EQ(limits->DwimbleWheelSessionLimit, 7);
  EXPECT_EQ(limits->DwimbleWheelLevelLimit, 4);
}

// The home button is checked as well, to show that the mode hides single buttons and not the whole
// bar.
TEST_F(MainMenuTest, KidSafeModeHidesTheLeaderboardAndShopButtons) {
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  BuildMenu();
  EXPECT_FALSE(menu->shopButton->gameObject()->activeSelf());
  EXPECT_FALSE(menu->leaderboardButton->gameObject()->activeSelf());
  EXPECT_TRUE(menu->homeButotn->gameObject()->activeSelf());
}

// The badge needs a hook, a running sale and kid-safe mode off; the last case shows that a missing
// hook counts as no sale.
TEST_F(MainMenuTest, TheSaleBadgeShowsWhileTheWeekendSaleRunsOutsideKidSafeMode) {
  struct Case {
    bool hooked;
    bool running;
    int kidSafe;
    bool shown;
  };
  for (const Case c : {Case{true, true, 0, true}, Case{true, false, 0, false}, Case{true, true, 1, false}, Case{false, false, 0, false}}) {
    auto& hook = StartupPopupController::Hooks().isWeekendSaleRunning;
    hook = c.hooked ? std::function<bool()>([running = c.running] { return running; }) : nullptr;
    Engine::PlayerPrefs::SetInt("KidsSafeEnabled", c.kidSafe);
    BuildMenu();
    EXPECT_EQ(menu->saleTag->activeSelf(), c.shown) << c.hooked << c.running << c.kidSafe;
    // The frame lets the destruction take effect before the next case builds another menu.
    Engine::Object::Destroy(menu->gameObject());
    runtime.RunFrames(1);
  }
  StartupPopupController::Hooks().isWeekendSaleRunning = nullptr;
}

// With index 1 next and the flag set, the label starts from the level just won, "Level 1", and
// changes to "Level 2" during the following 90 frames. The menu clears the flag as it starts, so
// the later refresh goes straight to "Level 3" without sound or hook call.
TEST_F(MainMenuTest, AfterAWonLevelTheLabelCountsUpOnceAndALaterRefreshSetsItAtOnce) {
  int unlocked = 0;
  StartupPopupController::Hooks().newLevelUnlocked = [&unlocked] { ++unlocked; };
  SelectLevel(1);
  app->showNewLevelAnimation = true;
  BuildMenu();
  EXPECT_EQ(menu->playButtonTxt->text, "Level 1");
  EXPECT_FALSE(app->showNewLevelAnimation);
  EXPECT_EQ(PlayedOver(90, sounds->starAddClip), 1);
  EXPECT_EQ(menu->playButtonTxt->text, "Level 2");

  // Waiting here keeps the first sound's source out of the second count, which must be zero.
  runtime.AdvanceTime(1.5);  // the sound is over
  SelectLevel(2);
  menu->RefreshHud();
  EXPECT_EQ(menu->playButtonTxt->text, "Level 3");
  EXPECT_EQ(PlayedOver(90, sounds->starAddClip), 0);
  EXPECT_EQ(unlocked, 1) << "only the animated change tells the schedule";
  StartupPopupController::Hooks().newLevelUnlocked = nullptr;
}

TEST_F(MainMenuTest, TheBannerFollowsTheLevelsDifficulty) {
  // The generated list makes index 4 hard and index 3 easy.
  for (const auto& [index, hard] : std::vector<std::pair<int32_t, bool>>{{4, true}, {3, false}}) {
    SelectLevel(index);
    BuildMenu();
    EXPECT_EQ(menu->hardLevelinfo->activeSelf(), hard) << index;
    EXPECT_EQ(menu->normalLevelinfo->activeSelf(), !hard) << index;
    // The label pointer moves to the text inside the chosen banner, so code that writes the label
    // has to go through playButtonTxt after the banner is picked.
    EXPECT_EQ(menu->playButtonTxt.get(), hard ? menu->hardLevelText.get() : menu->normalLevelText.get());
    EXPECT_EQ(menu->playButtonTxt->text, "Level " + std::to_string(index + 1));
    Engine::Object::DestroyImmediate(menu->gameObject());
  }
}

// Three menus are built in turn: an event habitat with its own level, the same habitat without
// one, and no event habitat at all. The main level differs from the expected banner in the first
// two, so a menu that used the main level would fail.
TEST_F(MainMenuTest, InsideAnEventHabitatTheBannerIsTheEventLevelsAndNoBonusLevelTakesTheButton) {
  SelectLevel(3);  // an easy main level
  Habitat habitat;
  habitat.Id = "dv_test";
  habitat.GroupId = "DudavOrur";
  HabitatManager::Instance().SwitchHabitat(&habitat, nullptr, false);
  auto hard = std::make_shared<LevelList::Data>();
  hard->lvName = "Level77";
  hard->LevelDifficulty = ::ELevelDifficulty::VeryHard;
  EventHabitatPlay::LevelRecord current = hard;
  const int owner = 0;
  // The provider reads the local variable by reference, so setting it to null later changes its
  // answer without registering again. The address of owner identifies the registration and is
  // needed again to remove it.
  EventHabitatPlay::Register("DudavOrur", &owner, [] {}, {}, [&current] { return current; });
  BuildMenu();
  EXPECT_TRUE(menu->superHardLeevlInfo->activeSelf());
  EXPECT_FALSE(menu->normalLevelinfo->activeSelf());
  EXPECT_EQ(menu->playButtonTxt.get(), menu->superhardLevelText.get());
  Engine::Object::DestroyImmediate(menu->gameObject());

  // Without a level of its own the event's habitat shows the regular banner, not the main level's.
  SelectLevel(4);  // a hard main level, with a bonus level
  // The row offers a bonus for index 4, the one selected, so only the event habitat can keep
  // bonusLevelInfo empty in the next menu.
  TuningData::Instance().Load(TitleDataMap{{"BonusLevels", R"({"items": [{"Id": 3, "levelId": 4, "levelName": "Level0002"}]})"}}, false);
  current = nullptr;
  BuildMenu();
  EXPECT_TRUE(menu->normalLevelinfo->activeSelf());
  EXPECT_FALSE(menu->hardLevelinfo->activeSelf());
  EXPECT_FALSE(menu->bonusLevelInfo.has_value());
  Engine::Object::DestroyImmediate(menu->gameObject());
  EventHabitatPlay::Unregister("DudavOrur", &owner);
  HabitatManager::Instance().Clear();
  BuildMenu();
  EXPECT_TRUE(menu->bonusLevelInfo.has_value()) << "the same menu outside offers the bonus level";
  // An empty table replaces the row, since the tuning data outlives this test.
  TuningData::Instance().Load(TitleDataMap{{"BonusLevels", R"({"items": []})"}}, false);
}

// Follows one path through the tabs: home, settings, areas, then home twice. Opening one tab must
// close the one before it.
TEST_F(MainMenuTest, AreasWhileSettingsIsOpenClosesSettingsAndHomeTwicePressesOnce) {
  BuildMenu();
  ASSERT_TRUE(menu->isHomeClicked);
  auto* home = menu->homeButotn->GetComponent<Engine::Animator>();
  // Attached after the build, so the home button's state changes during start-up do not count.
  const auto homePressed = CountEntries(home, "Pressed");
  const auto homeOff = CountEntries(home, "Normal");
  menu->SettingButtonClick();
  runtime.RunFrames(2);
  EXPECT_TRUE(menu->isSettingShown);
  EXPECT_TRUE(menu->settingBackground->raycastTarget);
  EXPECT_EQ(*homeOff, 1);

  menu->MapButtonClick();
  // Gives the closing animation of settings time to finish, as the tab object is switched off only
  // at its end.
  runtime.AdvanceTime(0.5);
  EXPECT_TRUE(menu->isAreaShown);
  EXPECT_FALSE(menu->isSettingShown);
  EXPECT_FALSE(menu->settingsContent->blocksRaycasts);
  EXPECT_TRUE(menu->areaContent->blocksRaycasts);
  EXPECT_FALSE(menu->tabSetting->activeSelf());  // its close animation hides it
  EXPECT_FALSE(menu->settingBackground->raycastTarget);
  EXPECT_EQ(*homeOff, 1);  // home was no longer the active tab

  // The second call finds home already active and must not trigger the button again, so one
  // "Pressed" entry is expected for two calls.
  menu->HomeButtonClick();
  menu->HomeButtonClick();
  runtime.RunFrames(2);
  EXPECT_EQ(*homePressed, 1);
  EXPECT_TRUE(menu->isHomeClicked);
  EXPECT_FALSE(menu->isAreaShown);
}

// The unlock level is compared with the selected index, and reaching it is enough: unlock - 1 is
// locked, unlock is open.
TEST_F(MainMenuTest, TheLeaderboardOpensFromItsUnlockLevelAndOnlyLogsBelowIt) {
  const int32_t unlock = TitleConstants().LeaderboardUnlockLevel;
  LogLines log;
  SelectLevel(unlock - 1);
  BuildMenu();
  EXPECT_TRUE(menu->leaderboardLockButton->activeSelf());
  menu->LeaderboardButtonClick();
  EXPECT_EQ(log.Count("Leaderboard is Locked"), 1);
  EXPECT_FALSE(menu->isLeaderboardShown);
  EXPECT_TRUE(menu->isHomeClicked);

  SelectLevel(unlock);
  // The menu is not rebuilt, so this call is what switches the lock over to the open button after
  // the selection changes.
  menu->CheckLeaderboardAvailable();
  EXPECT_TRUE(menu->leaderboardOnButton->activeSelf());
  EXPECT_FALSE(menu->leaderboardLockButton->activeSelf());
  menu->LeaderboardButtonClick();
  EXPECT_TRUE(menu->isLeaderboardShown);
  EXPECT_FALSE(menu->isHomeClicked);
  EXPECT_EQ(log.Count("Leaderboard is Locked"), 1);
}

// Presses go through the buttons' own click events, so the wiring is tested along with the
// handlers.
TEST_F(MainMenuTest, TheSettingsTogglesAreStoredAndTheTutorialToggleTwiceReturnsToZero) {
  BuildMenu();
  menu->SettingButtonClick();
  Preferences& prefs = *hub->Prefs();
  const bool sound = prefs.IsSFXEnabled();
  const bool hints = prefs.HintEnabled();
  Engine::Button* toggles[] = {menu->soundButton.get(), menu->hintButton.get()};
  for (Engine::Button* toggle : toggles) toggle->onClick.Invoke();
  EXPECT_EQ(prefs.IsSFXEnabled(), !sound);
  EXPECT_EQ(prefs.HintEnabled(), !hints);
  EXPECT_EQ(menu->soundButton->GetComponent<Engine::Animator>()->GetBool("ToggleEnabled"), !sound);

  // The stored value means "skip tutorials", the reverse of what the toggle shows: "1" goes with a
  // toggle that is off.
  menu->tutorialButton->onClick.Invoke();
  EXPECT_EQ(hub->playerData->GetTutorialVariable("autoskip"), "1");
  EXPECT_TRUE(ITutorialManager::IsAutoSkip);
  EXPECT_FALSE(menu->tutorialButton->GetComponent<Engine::Animator>()->GetBool("ToggleEnabled"));
  menu->tutorialButton->onClick.Invoke();
  EXPECT_EQ(hub->playerData->GetTutorialVariable("autoskip"), "0");
  EXPECT_FALSE(ITutorialManager::IsAutoSkip);
  // Four buttons were pressed but only two events are recorded; the last belongs to the tutorial
  // toggle.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events.back().first, "Tutorial_AutoSkip");
  EXPECT_EQ(events.back().second["Window"], "MainMenuSetting");
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
