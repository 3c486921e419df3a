/*
 * Runs the two popups that end a habitat, the completion made at start-up and the menu's move to
 * the next habitat, and checks what they save, show and play. The fixture gives a session in which
 * T is the current habitat; a test sets the stars, won levels, catalogue or task record first,
 * then opens a popup or builds the menu, because these read that state as they come up. Saves, map
 * screens and fly-ins go to recorders, and a test fires a recorded callback by hand where it has
 * to mark the end of a playback, scroll or flight. The menu tests build on the same fixture and
 * add tuning tables, stories and downloads.
 */
#include "habitats/views/HabitatPopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "models/habitats/HabitatCompletion.h"
#include "habitats/views/testing/HabitatViewsTestSupport.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Templates.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/hub/testing/RecordingFlyIn.h"
#include "session/player/LevelInfo.h"
#include "store/StoreManager.h"
#include "ui/framework/popups/InvisibleTaskPopup.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MainMenuTemplates.h"
#include "ui/mainmenu/popups/ConfirmPopupTemplates.h"
#include "ui/framework/actions/ActionNodeEvent.h"
#include "tuning/tables/ContentListRegistration.h"
#include "tuning/titledata/TitleData.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "ui/mainmenu/testing/FakeHabitatScreens.h"
#include "session/ports/testing/FakeScreens.h"
#include "tuning/titledata/testing/StoryRows.h"
#include "tuning/habitats/testing/SessionHabitats.h"

namespace Harrowind::TQV::Testing {
namespace {

using Utilities::Testing::TestLogCapture;

// T (12 stars: a1 4 and a2 5, then b1 3) ends at Level0003; U ends at the first level.
constexpr const char* kFinishTuning = R"({
  "StartHabitatId": "T",
  "Habitats": [
    {"Id": "T", "NextHabitat": "U", "CompleteLevel": "Level0003", "Reward": "HabitatBundle", "CurrentDwimble": "wobbert",
     "Sets": [{"Actions": [{"Id": "a1", "Cost": 4}, {"Id": "a2", "Cost": 5}]}, {"Actions": [{"Id": "b1", "Cost": 3}]}]},
    {"Id": "U", "CompleteLevel": "Level0001", "Sets": [{"Actions": [{"Id": "u1", "Cost": 2}]}]}]
})";

// Counts the story checks and finishes each one on the spot, so whatever the menu chains behind a
// check runs within the same call.
class CountingStickerStories : public IStickerStories {
 public:
  int checks = 0;
  void CheckPlayRewardPresentations(std::function<void()> onComplete) override {
    ++checks;
    // An empty callback is allowed: the check is still counted and there is nothing to continue.
    if (onComplete) onComplete();
  }
  bool IsShowingCollectiableStory() const override { return false; }
};

// Shared session for the popup, start-up and menu tests. T starts as the current habitat with an
// empty record, so its full price of 12 stars is still open.
class HabitatFinish : public HabitatViewsTest {
 protected:
  Ports::Testing::ScopedFakeScreens screensPort;
  HabitatFinish() {
    UseSessionHabitats(kFinishTuning, {"T", "U"});
    Progress().CurrentHabitat = "T";
    Progress().Habitats["T"];
    // Both subscriptions sit on the process-wide default broker and write to counters in this
    // fixture, which is why the destructor has to dispose them.
    forcedEvents = Rx::MessageBroker::Default().Receive<HabitatProgress::HabitatForceCompletedEvent>().Subscribe(
        [this](const HabitatProgress::HabitatForceCompletedEvent&) { ++forced; });
    areaRefreshes = Rx::MessageBroker::Default().Receive<AreaButtonEvents::UpdateAreaButton>().Subscribe(
        [this](const AreaButtonEvents::UpdateAreaButton&) { ++refreshed; });
    // The same recorder answers whichever flag is passed, so coin and sticker flights end up in
    // one ordered list of calls.
    screensPort->onSpawnRewardFlyIn = [this](bool) -> IRewardFlyIn* { return &flyIn; };
    // The template may already be registered when a later fixture is built, hence the check before
    // registering. The flying stars need it.
    if (!Engine::Templates::Has("Prefabs/Icon_Star"))
      Engine::Templates::Register("Prefabs/Icon_Star", [] { return Engine::CreateUiObject("Icon_Star")->gameObject(); });
  }
  ~HabitatFinish() override {
    forcedEvents.Dispose();
    areaRefreshes.Dispose();
    // The preference would outlive the test that sets it, and later tests would then read the
    // kid-safe coin balance.
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  }

  // The menu with recording habitat screens.
  MainMenuPopup* BuildMenu() {
    // The recording screens replace the menu's own before the first frame runs, so map calls made
    // while the menu starts up are recorded too.
    MainMenuPopup* menu = MainMenuTemplates::Build(MakeCanvas()->transform());
    menu->habitatScreens = screens;
    runtime.RunFrames(2);
    return menu;
  }
  // Shows a popup by class name, gives it two frames to come up and returns the first live object
  // of its type, or null if there is none. A popup left over from an earlier round could be
  // returned instead, so loops dismiss theirs before opening the next.
  template <typename T>
  T* Open(const char* popupClass, std::shared_ptr<ArgBundle> args) {
    manager->ShowPopup(popupClass, nullptr, std::move(args), false);
    runtime.RunFrames(2);
    const auto found = Engine::Object::FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
  }
  ForceCompletePopup* OpenForceComplete(const std::string& habitat = "T") {
    auto args = std::make_shared<ArgBundle>();
    args->PutString("Habitat", habitat);
    return Open<ForceCompletePopup>("Harrowind.TQV.ForceCompletePopup", args);
  }
  // Takes a zero-based index and includes it: Won(1) wins the levels at 0 and 1, which makes the
  // third level, Level0003 and so T's end level, the next one. Won(2) puts that end level behind
  // the player.
  void Won(int32_t lastIndex) {
    for (int32_t i = 0; i <= lastIndex; ++i) hub->levelInfo->IncrementLevelNumOfTimesCompleted(i);
    hub->levelInfo->PatchLevelData();
  }
  // The record with these tasks built at their prices.
  void Built(const std::map<std::string, int32_t>& prices, int32_t sets) {
    // Adds to the record that is there and creates it if missing. The set count is stored as given
    // and not derived from the tasks, so a test can have all tasks built while a set is still
    // uncounted.
    HabitatProgress::Data& record = Progress().Habitats["T"];
    for (const auto& [id, price] : prices) {
      record.AddCompleted(id);
      record.ActionStars[id] = price;
    }
    record.SetsCompleted = sets;
  }
  void LoadCatalog(std::vector<PlayFab::ClientModels::CatalogItem> items) {
    // A new store manager each time, so nothing from an earlier catalogue remains.
    hub->StoreManager = std::make_shared<StoreManager>();
    PlayFab::ClientModels::GetCatalogItemsResult catalog;
    catalog.Catalog = std::move(items);
    hub->StoreManager->LoadCatalog("", catalog);
  }
  static PlayFab::ClientModels::CatalogItem Pack(const std::string& id, uint32_t coins, std::vector<std::string> items) {
    PlayFab::ClientModels::CatalogItem item;
    item.ItemId = id;
    item.Bundle.emplace();
    item.Bundle->BundledItems = std::move(items);
    // With 0 coins the currency entry is left out altogether, so the popup has to cope with a
    // bundle that has no CO key.
    if (coins > 0) item.Bundle->BundledVirtualCurrencies["CO"] = coins;
    return item;
  }
  static PlayFab::ClientModels::CatalogItem Booster(const std::string& id) {
    PlayFab::ClientModels::CatalogItem item;
    // Id and class are the same string here.
    item.ItemId = item.ItemClass = id;
    item.Consumable.emplace();
    item.Consumable->UsageCount = 1;
    return item;
  }

  std::shared_ptr<FakeHabitatScreens> screens = std::make_shared<FakeHabitatScreens>();
  RecordingFlyIn flyIn;
  Rx::Disposable forcedEvents, areaRefreshes;
  int forced = 0, refreshed = 0;
  TestLogCapture log;
};

// --- force complete

TEST_F(HabitatFinish, AutoFinishFliesTheStarsAndSavesWhatIsLeft) {
  // Both rounds start with nothing built, so the price is 4 + 5 + 3 = 12. With 30 stars the popup
  // asks 12 and leaves 18; with 7 it asks min(12, 7) = 7 and leaves 0, never a negative balance.
  struct Case {
    int32_t balance;
    const char* required;
    const char* total;
    int32_t saved;
  };
  for (const Case& c : {Case{30, "12", "30", 18}, Case{7, "7", "7", 0}}) {
    SCOPED_TRACE(c.balance);
    // The rounds share one session: without these resets the second would find T already built and
    // completed, and the wait for a save would end at once on the first round's entry.
    Progress().Habitats["T"] = {};
    Progress().HabitatsCompleted.clear();
    habitats->saves.clear();
    forced = 0;
    SetStars(c.balance);
    BuildMenu();
    ForceCompletePopup* popup = OpenForceComplete();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->requiredStars->text, c.required);
    EXPECT_EQ(popup->totalStars->text, c.total);

    popup->autoFinishButton->onClick.Invoke();
    // The button locks on the press, so a second press during the flight cannot start another one.
    EXPECT_FALSE(popup->autoFinishButton->interactable());
    runtime.RunFrames(3);
    EXPECT_TRUE(habitats->saves.empty()) << "the habitat completes once the fifth star lands";
    ASSERT_TRUE(runtime.RunUntil([&] { return !habitats->saves.empty(); }, 600));
    // The flight is capped at kMaxFlyingStars, so 12 stars and 7 stars both send five icons.
    EXPECT_EQ(popup->animatingStars, 5);
    EXPECT_EQ(habitats->saves.front().Stars, c.saved);
    EXPECT_EQ(Stars(), c.saved);
    EXPECT_EQ(Progress().Habitats["T"].SetsCompleted, 2);
    EXPECT_EQ(Progress().HabitatsCompleted, std::vector<std::string>{"T"});
    EXPECT_EQ(forced, 1);

    // The map plays the props automatically after half a second; only then is the habitat completed.
    ASSERT_FALSE(screens->shown.empty());
    // A reference into the recorder's list, valid until the list is cleared at the end of the
    // round.
    const FakeHabitatScreens::Shown& shown = screens->shown.back();
    EXPECT_TRUE(shown.bundle->GetBool("Automatic", false));
    EXPECT_FLOAT_EQ(shown.delay, 0.5f);
    // All three tasks are built in the 7-star round as well, although the stars did not cover
    // their price.
    EXPECT_EQ(shown.completed, (std::vector<std::string>{"a1", "a2", "b1"}));
    const int before = completed;
    // The recorder does not play anything, so the test fires the listener the way the map would at
    // the end of its playback.
    shown.bundle->GetListner("OnComplete")(*shown.bundle);
    EXPECT_EQ(completed, before + 1);
    runtime.AdvanceTime(2.0);
    screens->shown.clear();
    manager->dismissAllOpenPopups();
    runtime.RunFrames(3);
  }
}

TEST_F(HabitatFinish, NothingLeftCompletesAtOnceWithoutAFlight) {
  // All tasks are built but just one of the two sets is counted: the habitat is still unfinished
  // while 12 - 12 = 0 stars are owed.
  Built({{"a1", 4}, {"a2", 5}, {"b1", 3}}, 1);
  SetStars(9);
  ForceCompletePopup* popup = OpenForceComplete();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->requiredStars->text, "0");
  popup->autoFinishButton->onClick.Invoke();
  // No frame runs between the press and this check, so the save has to go out inside the click
  // itself.
  ASSERT_EQ(habitats->saves.size(), 1u) << "no flight to wait for";
  EXPECT_EQ(habitats->saves.front().Stars, 9);
  EXPECT_EQ(popup->animatingStars, 0);
  EXPECT_EQ(Stars(), 9);
  EXPECT_EQ(forced, 1);
}

// A refused save keeps the stars taken and gives the buttons back; a second press sends only the
// save again, a continue press closes.
TEST_F(HabitatFinish, AfterAFailedSaveTheButtonsWorkAndASecondPressOnlyResends) {
  // Both rounds begin with the same refused save; they differ in the button pressed afterwards.
  for (const bool retry : {true, false}) {
    SCOPED_TRACE(retry);
    Progress().Habitats["T"] = {};
    habitats->saves.clear();
    forced = 0;
    SetStars(30);
    // An error with no value is a refused save. It is set again in each round because the retry
    // round switches the reply to success.
    habitats->saveReply = Response{PlayFabService::PlayFabServiceError{}, std::nullopt};
    ForceCompletePopup* popup = OpenForceComplete();
    ASSERT_NE(popup, nullptr);
    popup->autoFinishButton->onClick.Invoke();
    ASSERT_TRUE(runtime.RunUntil([&] { return !habitats->saves.empty(); }, 600));
    // The completion event waits for an accepted save, while the 12 stars are already gone from
    // the balance: 30 - 12 = 18.
    EXPECT_EQ(forced, 0);
    EXPECT_EQ(Stars(), 18);
    EXPECT_TRUE(popup->autoFinishButton->interactable());
    if (retry) {
      habitats->saveReply = Response{std::nullopt, true};
      popup->autoFinishButton->onClick.Invoke();
      ASSERT_EQ(habitats->saves.size(), 2u);
      // The second save repeats 18. Charging again would send 18 - 12 = 6.
      EXPECT_EQ(habitats->saves.back().Stars, 18);
      EXPECT_EQ(Stars(), 18) << "the stars are taken once";
      EXPECT_EQ(forced, 1);
    } else {
      popup->Continuebutton->onClick.Invoke();
      ASSERT_TRUE(runtime.RunUntil([&] { return !manager->PopupTypeOpen("Harrowind.TQV.ForceCompletePopup"); }, 300));
    }
    manager->dismissAllOpenPopups();
    runtime.RunFrames(3);
  }
}

TEST_F(HabitatFinish, AHabitatWithoutTuningCannotBeFinished) {
  SetStars(30);
  ForceCompletePopup* popup = OpenForceComplete("Nowhere");
  ASSERT_NE(popup, nullptr);
  // A fully built habitat shows 0 as well and can be finished, so the label cannot tell the two
  // apart; the locked button does.
  EXPECT_EQ(popup->requiredStars->text, "0");
  EXPECT_FALSE(popup->autoFinishButton->interactable());
  // The click is raised directly on the locked button, and still no save may go out.
  popup->autoFinishButton->onClick.Invoke();
  EXPECT_TRUE(habitats->saves.empty());
}

// --- auto-completion at start-up

TEST_F(HabitatFinish, TheStartUpCompletesOnlyAnUnfinishedHabitatWhoseEndLevelIsNext) {
  struct Case {
    const char* habitat;
    int32_t highestWon;  // -1: none
    bool finished;
    bool due;
  };
  // T ends at Level0003: with index 1 won it is next and due, with only index 0 won Level0002
  // comes first. U ends at the first level, so it is due before anything is won.
  for (const Case& c : {Case{"T", 1, false, true}, Case{"T", 0, false, false}, Case{"T", 1, true, false},
                        Case{"U", -1, false, true}}) {
    SCOPED_TRACE(std::string(c.habitat) + " " + std::to_string(c.highestWon));
    // Wins add up in the level info, so each case needs a fresh one; otherwise the second case
    // would still have index 1 won.
    hub->levelInfo = std::make_shared<LevelInfo>();
    if (c.highestWon >= 0) Won(c.highestWon);
    Progress().CurrentHabitat = c.habitat;
    Progress().HabitatsCompleted = c.finished ? std::vector<std::string>{c.habitat} : std::vector<std::string>{};
    manager->scheduledPopUps.clear();
    refreshed = 0;
    auto* controller = Engine::GameObject::Create("Startup")->AddComponent<StartupPopupController>();
    controller->CheckHabitatAutoComplete();
    // The schedule was emptied just before, so any entry in it comes from this check.
    const bool queued = manager->ExistInSchedule("Collecting MiniGameKey") || !manager->scheduledPopUps.empty();
    EXPECT_EQ(queued, c.due);
    EXPECT_EQ(refreshed, c.due ? 0 : 1) << "the area buttons refresh only when nothing is due";
    Engine::Object::Destroy(controller->gameObject());
    runtime.RunFrames(1);
  }
}

TEST_F(HabitatFinish, CompletingBooksOnlyNewCostsAndSendsTheUnclampedBalance) {
  Built({{"a1", 4}}, 0);
  // a1 is built, a2 has a price on record but is not built, and b1 is untouched. The price on
  // record counts as paid, so a2 gets built without a new charge.
  Progress().Habitats["T"].ActionStars["a2"] = 1;  // priced before, not yet built
  SetStars(1);
  BuildMenu();
  int calledBack = 0;
  StartupPopupController::CompleteHabitat("T", [&] { ++calledBack; });
  EXPECT_EQ(calledBack, 1);
  ASSERT_EQ(habitats->saves.size(), 1u);
  // Unlike the popup, this path does not limit the charge to the stars in hand: 1 - 3 = -2 goes
  // out as it is.
  EXPECT_EQ(habitats->saves.front().Stars, 1 - 3) << "only b1 is new";
  // The price recorded earlier stays 1 and is not overwritten by the tuned cost of 5.
  EXPECT_EQ(Progress().Habitats["T"].ActionStars.at("a2"), 1);
  EXPECT_EQ(Progress().HabitatsCompleted, std::vector<std::string>{"T"});
  ASSERT_EQ(screens->shown.size(), 1u);
  EXPECT_TRUE(screens->shown.front().bundle->GetBool("Automatic", false));
  EXPECT_FLOAT_EQ(screens->shown.front().delay, 0.5f);
  EXPECT_EQ(forced, 1);
  const int before = completed;
  screens->shown.front().bundle->GetListner("OnComplete")(*screens->shown.front().bundle);
  EXPECT_EQ(completed, before + 1);
}

TEST_F(HabitatFinish, ARefusedStartUpSaveKeepsTheCompletionAndPlaysNothing) {
  habitats->saveReply = Response{PlayFabService::PlayFabServiceError{}, std::nullopt};
  BuildMenu();
  // The callback may be empty. The record is completed before the reply is known and is not rolled
  // back on a refusal; the map playback and the event depend on an accepted save.
  StartupPopupController::CompleteHabitat("T", nullptr);
  EXPECT_EQ(Progress().Habitats["T"].SetsCompleted, 2);
  EXPECT_TRUE(screens->shown.empty());
  EXPECT_EQ(forced, 0);
}

// --- rewards

TEST_F(HabitatFinish, TheRewardsShowTheBundlesCoinsItemsAndCharacter) {
  // One bundle has no coins at all, the other holds four boosters, one more than the popup can
  // show.
  LoadCatalog({Pack("NoCoins", 0, {"HammerBooster"}),
               Pack("Many", 300, {"SwapBooster", "HammerBooster", "AreaBombsBooster", "ColorBombBooster"}),
               Booster("HammerBooster"), Booster("SwapBooster"), Booster("AreaBombsBooster"), Booster("ColorBombBooster")});
  hub->playerData->SetCurrencyData(PlayerData::CURRENCY_CO, 1000, 0, 0, 0);
  BuildMenu();
  {
    auto args = std::make_shared<ArgBundle>();
    args->PutString("Reward", "NoCoins");
    HabitatRewardsPopup* popup = Open<HabitatRewardsPopup>("Harrowind.TQV.HabitatRewardsPopup", args);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardCoinsText->text, "0");
    EXPECT_EQ(popup->playerCoinsText->text, "1000");
    ASSERT_TRUE(popup->rewardCharacter);
    // The character comes from the CurrentDwimble of T, the current habitat, and not from the
    // bundle.
    EXPECT_EQ(popup->rewardCharacter->name, "wobbert");
    EXPECT_TRUE(popup->rewardCharacter->activeSelf());
    popup->CloseAnimation();
    runtime.AdvanceTime(1.0);
    ASSERT_FALSE(flyIn.calls.empty());
    // The ten icons of kCoinIcons fly even though the reward is 0 coins.
    EXPECT_EQ(flyIn.calls.front(), "Coins 10 0");
    manager->dismissAllOpenPopups();
    runtime.RunFrames(3);
  }
  {
    auto args = std::make_shared<ArgBundle>();
    args->PutString("Reward", "Many");
    HabitatRewardsPopup* popup = Open<HabitatRewardsPopup>("Harrowind.TQV.HabitatRewardsPopup", args);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardCoinsText->text, "300");
    // Three of the four items get an image, in bundle order, so ColorBombBooster is left out.
    ASSERT_EQ(popup->rewardBoosters.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      const std::string expected = std::vector<std::string>{"SwapBooster", "HammerBooster", "AreaBombsBooster"}[i];
      EXPECT_EQ(popup->rewardBoosters[i]->sprite, popup->spritesContainer->GetSpriteByLabel(expected)) << i;
    }
  }
}

TEST_F(HabitatFinish, InKidSafeModeTheBalanceShowsTheDisplayedCoinsLessTheReward) {
  LoadCatalog({Pack("Reward", 300, {})});
  hub->playerData->SetCurrencyData(PlayerData::CURRENCY_CO, 1300, 0, 0, 0);
  // The displayed coins already include the reward, so the popup shows the balance from before it:
  // 1300 - 300 = 1000.
  hub->playerData->SetDisplayCoins(1300);
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Reward", "Reward");
  HabitatRewardsPopup* popup = Open<HabitatRewardsPopup>("Harrowind.TQV.HabitatRewardsPopup", args);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(AccountService::KidSafeActive());
  EXPECT_EQ(popup->playerCoinsText->text, "1000");
}

TEST_F(HabitatFinish, AnUnknownRewardClosesAtOnceAndKeepsTheCompletion) {
  LoadCatalog({Pack("Reward", 300, {})});
  Progress().HabitatsCompleted = {"T"};
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Reward", "Missing");
  // Shown directly and not through Open, because the popup closes itself and may be gone before it
  // could be looked up.
  manager->ShowPopup("Harrowind.TQV.HabitatRewardsPopup", nullptr, args, false);
  ASSERT_TRUE(runtime.RunUntil([&] { return !manager->PopupTypeOpen("Harrowind.TQV.HabitatRewardsPopup"); }, 120));
  EXPECT_TRUE(log.Has("Habitat rewards: the catalogue has no bundle Missing", Engine::LogType::Warning));
  EXPECT_EQ(Progress().HabitatsCompleted, std::vector<std::string>{"T"});
}

TEST_F(HabitatFinish, ClosingWithAStickerFliesItInThenPlaysTheStickerStories) {
  LoadCatalog({Pack("Reward", 300, {})});
  MainMenuPopup* menu = BuildMenu();
  auto stories = std::make_shared<CountingStickerStories>();
  // Swapped in before the popup closes, since closing is what leads to the story check.
  menu->stickerStories = stories;
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Reward", "Reward");
  args->PutObject("Sticker", ::TQV::PlayFabService::Api::Models::CollectibleItemResult{"s1", 1, "book"});
  HabitatRewardsPopup* popup = Open<HabitatRewardsPopup>("Harrowind.TQV.HabitatRewardsPopup", args);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->collectible.has_value());
  popup->CloseAnimation();
  ASSERT_TRUE(runtime.RunUntil([&] { return !manager->PopupTypeOpen("Harrowind.TQV.HabitatRewardsPopup"); }, 300));
  // The coins fly first and the sticker second, so the last call is the sticker's.
  ASSERT_EQ(flyIn.calls.size(), 2u);
  EXPECT_EQ(flyIn.calls.back(), "Collectible 1 1");
  EXPECT_EQ(stories->checks, 0) << "the stories wait for the sticker to land";
  // The recorder keeps the landing callback until the test fires it. The popup has already closed
  // by now, so what runs here must not depend on it being open.
  flyIn.last(nullptr);
  EXPECT_EQ(stories->checks, 1);
}

// --- the menu's completion and unlock

class StoryPopup : public UISystem::Testing::CountingPopup {};

// Adds what the menu can open in these tests: the confirm popups and a counting story popup whose
// arguments show which story was asked for.
class HabitatMenu : public HabitatFinish {
 protected:
  HabitatMenu() {
    ConfirmPopupTemplates::Register(*manager->popupPrefabGroup);
    UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "StoryPopup",
                                  [] { return UISystem::Testing::BuildCountingPopup<StoryPopup>("StoryPopup"); });
  }
  ~HabitatMenu() override { TuningData::SetHooks({}); }
  // The tables of the run, with the title constants given.
  void LoadTables(const std::string& constants) {
    // Forty generated levels leave room beyond T's end level, so a next level exists after Won(2).
    TuningData::Instance().Load(TitleDataMap{{"TitleConstants", constants},
                                             {"LevelList", GeneratedLevelList(40, {})},
                                             {"BoosterList", detail::ReadData("Tuning/json/BoosterList")}},
                                true);
  }
  // Completes T in both places that hold it: the record with its tasks and two sets, and the list
  // of completed habitats.
  void FinishT() {
    Built({{"a1", 4}, {"a2", 5}, {"b1", 3}}, 2);
    Progress().HabitatsCompleted = {"T"};
  }
  // Compares resolved popup addresses, since the open list stores class names. Gives an empty
  // string when no story popup with arguments is open.
  std::string OpenStory() const {
    for (const auto& entry : manager->OPEN_DIALOGS)
      if (UISystem::UIPopupManager::GetPopupAddress(entry.className) == "StoryPopup" && entry.popup->argBundle)
        return entry.popup->argBundle->GetString("StoryKey", "");
    return "";
  }
};

// The end level next and the habitat unfinished: the force-complete popup, whatever the lives.
TEST_F(HabitatMenu, PlayAtTheEndLevelOpensTheForceCompletePopupAndMarksTheBoss) {
  struct Case {
    int32_t highestWon;
    bool finished;
    bool forceComplete;
  };
  for (const Case& c : {Case{1, false, true}, Case{0, false, false}, Case{1, true, false}}) {
    SCOPED_TRACE(std::to_string(c.highestWon) + (c.finished ? " finished" : ""));
    hub->levelInfo = std::make_shared<LevelInfo>();
    Won(c.highestWon);
    Progress().Habitats["T"] = {};
    Progress().HabitatsCompleted.clear();
    if (c.finished) FinishT();
    // With no lives left, a lives check placed ahead of the end-level check would keep the popup
    // from opening.
    hub->playerData->SetLives(0);
    MainMenuPopup* menu = BuildMenu();
    // The flag follows the level alone: it is set in the finished case too, where play does not
    // open the popup.
    EXPECT_EQ(app->IsBoosLevel, c.highestWon == 1) << "the next level is the end level";
    menu->OnClickedPlay();
    runtime.RunFrames(2);
    EXPECT_EQ(manager->PopupTypeOpen("Harrowind.TQV.ForceCompletePopup"), c.forceComplete);
    if (c.forceComplete) {
      EXPECT_EQ(manager->OPEN_DIALOGS.back().popup->argBundle->GetString("Habitat", ""), "T");
    }
    manager->dismissAllOpenPopups();
    Engine::Object::Destroy(menu->gameObject());
    runtime.RunFrames(3);
  }
}

TEST_F(HabitatMenu, BelowTheBossStoriesACompletedHabitatMovesOnAtOnce) {
  // Three levels are won, far below 50, so no boss story stands between the completion and the
  // move. The tables have to be loaded before the menu is built, which is when it reads them.
  LoadTables(R"({"BossNarativeUnlockLevel": 50})");
  FinishT();
  Won(2);
  MainMenuPopup* menu = BuildMenu();
  ASSERT_TRUE(menu->onCompletedHabitat);
  menu->CheckStickerStory(nullptr);
  EXPECT_TRUE(log.Has("StroyKeyRemove", Engine::LogType::Log));
  ASSERT_FALSE(screens->calls.empty());
  // A result of 0 means the call starts with "scroll "; the rest of the text is left open.
  EXPECT_EQ(screens->calls.back().rfind("scroll ", 0), 0u) << screens->calls.back();
  ASSERT_TRUE(screens->scrolled);
  const size_t scrolls = screens->calls.size();
  // Fires the recorded end of the scroll. The calls from here on must come in this order: U is
  // unlocked, then its map is shown, then the build view.
  screens->scrolled();
  EXPECT_EQ(std::vector<std::string>(screens->calls.begin() + static_cast<std::ptrdiff_t>(scrolls), screens->calls.end()),
            (std::vector<std::string>{"unlock U after T", "map U", "build view"}));
  EXPECT_EQ(Progress().CurrentHabitat, std::optional<std::string>("U"));
  EXPECT_NE(Progress().GetHabitatProgress("U"), nullptr);
  // A later sticker-story check finds the move made and does not present it again.
  const size_t made = screens->calls.size();
  menu->CheckStickerStory(nullptr);
  EXPECT_EQ(screens->calls.size(), made);
}

TEST_F(HabitatMenu, AtTheLevelCapTheThanksShowOnTheFirstVisitOnly) {
  // Works on a copy, so the shared content keeps its own level cap.
  auto content = std::make_shared<SupportedContent>(*SupportedContent::Shared());
  content->LevelCap = 3;
  SupportedContent::SetSessionAsset([content] { return content; });
  LoadTables(R"({"LevelCap": 3})");
  FinishT();
  // Three wins reach the cap of 3. T is finished and names U as next, so the cap is what holds the
  // move back.
  Won(2);
  for (const bool first : {true, false}) {
    // A thanks popup still scheduled from the first visit would otherwise be counted for the
    // second.
    manager->scheduledPopUps.clear();
    MainMenuPopup* menu = BuildMenu();
    EXPECT_FALSE(menu->onCompletedHabitat) << "no move on at the cap";
    const bool thanks = manager->PopupTypeOpen("Harrowind.TQV.ThanksPopup") || manager->ExistInSchedule("Harrowind.TQV.ThanksPopup");
    EXPECT_EQ(thanks, first);
    // The viewed mark is kept in the player data, which both menus share, and it is what stops the
    // thanks on the second visit.
    EXPECT_TRUE(hub->playerData->GetContentViewed("LevelCap_3"));
    manager->dismissAllOpenPopups();
    Engine::Object::Destroy(menu->gameObject());
    runtime.RunFrames(3);
  }
}

TEST_F(HabitatMenu, AnUnknownNextHabitatCompletesWithoutAMoveOn) {
  auto tuning = HabitatTuning::Create(R"({"StartHabitatId": "T", "Habitats": [
    {"Id": "T", "NextHabitat": "Gone", "CompleteLevel": "Level0003", "Sets": [{"Actions": [{"Id": "a1", "Cost": 4}]}]}]})");
  HabitatTuning::SetSessionAsset([tuning] { return tuning; });
  Progress().Habitats["T"].AddCompleted("a1");
  // The record matches this smaller tuning, one set with one task, so T counts as finished and the
  // missing next habitat is the sole obstacle.
  Progress().Habitats["T"].SetsCompleted = 1;
  Progress().HabitatsCompleted = {"T"};
  Won(2);
  MainMenuPopup* menu = BuildMenu();
  EXPECT_FALSE(menu->onCompletedHabitat);
  EXPECT_TRUE(log.Has("Habitat T names an unknown next habitat Gone", Engine::LogType::Warning));
}

// While the unlocked habitat downloads, home reopens the download popup; after it, the first press
// selects home and plays the habitat's unlock story.
TEST_F(HabitatMenu, HomeDuringADownloadReopensItsPopupThenPlaysTheUnlockStory) {
  app->EnbaleStory = true;
  LoadStories({"U_Unlock"});
  MainMenuPopup* menu = BuildMenu();
  const System::Guid download = System::Guid::NewGuid();
  // Puts the menu by hand into the state of a running download for U.
  menu->pendingHabitatDownloadGuid = download;
  menu->pendingHabitatShowEnvironment = "U";
  menu->isHomeClicked = false;
  menu->homeButotn->onClick.Invoke();
  runtime.RunFrames(2);
  ASSERT_TRUE(manager->PopupTypeOpen("Harrowind.TQV.DownloadContentPopup"));
  EXPECT_EQ(manager->OPEN_DIALOGS.back().popup->argBundle->GetString("AddressableKey", ""), "U");
  // The press during the download is not counted as the home press, so the next one can still play
  // the story.
  EXPECT_FALSE(menu->isHomeClicked);
  manager->dismissAllOpenPopups();
  runtime.RunFrames(3);

  menu->OnRemoteDownloadComplete(System::Guid::NewGuid(), true);
  EXPECT_EQ(menu->pendingHabitatDownloadGuid, download) << "another download leaves it pending";
  // The matching id ends the wait even with false as the result, and an empty id then means that
  // nothing is pending.
  menu->OnRemoteDownloadComplete(download, false);
  EXPECT_EQ(menu->pendingHabitatDownloadGuid, System::Guid());
  menu->homeButotn->onClick.Invoke();
  runtime.RunFrames(2);
  EXPECT_TRUE(menu->isHomeClicked);
  EXPECT_EQ(OpenStory(), "U_Unlock");
  // The habitat to show outlives the download and is dropped once the home press has used it, so
  // the unlock story is not asked for again.
  EXPECT_FALSE(menu->pendingHabitatShowEnvironment);
}

TEST_F(HabitatMenu, TheCompletedHabitatViewSubscribesToHideTheHudOnce) {
  MainMenuPopup* menu = BuildMenu();
  int hidden = 0;
  // Counts the resulting action and not the event published below, so the menu's own subscription
  // is what gets measured.
  ActionNodeEvent::Broker().Receive<ActionNodeEvent::Execute>().Subscribe([&](const ActionNodeEvent::Execute& e) {
    if (e.key == "hide homeHud") ++hidden;
  }).AddTo(menu);
  for (int i = 0; i < 3; ++i) {
    menu->ShowCompletedHabitatView("T");
    runtime.RunFrames(2);
    ASSERT_TRUE(manager->PopupTypeOpen("Harrowind.TQV.HabitatViewPopup"));
    manager->OPEN_DIALOGS.back().popup->ClosePopup();
    runtime.RunFrames(3);
  }
  EXPECT_EQ(std::count(screens->calls.begin(), screens->calls.end(), "playback T"), 3);
  // The openings above may have hidden the HUD themselves, so counting starts over here.
  hidden = 0;
  Rx::MessageBroker::Default().Publish(HabitatListViewEvents::HideHomeHud{});
  // If each opening added a subscription, one event would hide the HUD three times.
  EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
