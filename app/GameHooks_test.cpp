// What the game's own wiring hands from one part to another, each seen through the running game:
// a popup's click sound, the advert cap by the player's days since install, the habitat and
// purchase reports to analytics, the push token and the player's language, the daily bonus's
// next notification, the tutorial's screen commands and overlay keys, the booster manager's use
// event and the reward popup of the debug console.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/ConsentGiven.h"
#include "app/testing/DataFolderOverlay.h"
#include "app/testing/GameOnMenu.h"
#include "app/testing/TempDataFolder.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "backend/loader/SystemLoader.h"
#include "collectibles/CollectiblesListView.h"
#include "foundation/data/TimestampHelper.h"
#include "habitats/views/BuildHabitatView.h"
#include "habitats/views/EpisodePopups.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/rx/MessageBroker.h"
#include "platform/vendors/AnalyticsSink.h"
#include "platform/vendors/TestNotifications.h"
#include "platform/vendors/TestStore.h"
#include "platform/system/Clock.h"
#include "rewards/DailyBonusPopup.h"
#include "services/analytics/SessionHolder.h"
#include "session/hub/AudioData.h"
#include "session/hub/BoosterManager.h"
#include "session/hub/GameData.h"
#include "session/player/DailyBonusRecord.h"
#include "session/player/HabitatProgress.h"
#include "session/player/InventoryItem.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/AdvertsPort.h"
#include "store/BundleRewardPopup.h"
#include "store/StoreManager.h"
#include "tutorial/data/TutorialEventDispatcher.h"
#include "tutorial/data/TutorialManager.h"
#include "ui/framework/widgets/TutorialCoordiator.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"
#include "ui/mainmenu/popups/GenericConfirmPopup.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;

// Every line of the analytics file, parsed.
std::vector<nlohmann::ordered_json> AnalyticsLines() {
  // The sink's file is opened afresh on each call, so a caller polling inside RunUntil sees lines
  // written since its last look. A missing file gives an empty list.
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream file(Vendors::AnalyticsSink::FilePath());
  for (std::string line; std::getline(file, line);) {
    // With exceptions off, a line that is not whole JSON comes back as a discarded value and is
    // skipped, so a half-written last line does not end the test. The ordered type keeps the keys
    // as they were written.
    auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
  }
  return lines;
}

// The analytics lines whose text holds every one of the pieces.
std::vector<std::string> LinesWith(const std::vector<std::string>& pieces) {
  std::vector<std::string> found;
  for (const auto& line : AnalyticsLines()) {
    // dump() writes compact JSON with no space after a colon, so a piece such as
    // "game_language":"fr" matches whatever the spacing in the file.
    const std::string text = line.dump();
    bool all = true;
    // The pieces may stand in any order and anywhere in the line, and an empty list of pieces
    // matches every line.
    for (const std::string& piece : pieces) all = all && text.find(piece) != std::string::npos;
    if (all) found.push_back(text);
  }
  return found;
}

// The analytics lines that hold the piece, for a failure's message.
std::string Shown(const std::string& piece) {
  std::string all;
  for (const std::string& line : LinesWith({piece})) all += line + "\n";
  return all.empty() ? "no line with " + piece : all;
}

// Boots the game for each test through StartToMenu; the tests then act on the running screens and
// look at what came out the other side. Anything a test wants in place before the boot, such as
// the language, has to be set before that call.
class GameHooks : public Testing::GameOnMenu {
 protected:
  // Both are process-wide and would outlive the test: the audio device is a local of the test that
  // sets it, and a server time left set would carry over into the next boot.
  ~GameHooks() override {
    Engine::SetAudioDevice(nullptr);
    TimestampHelper::ClearServerTime();
  }
  // The preferences belong to the data folder, so the path has to be set before the language is
  // stored. BootGame sets the same path again later and then finds the value there.
  void AdjustOptions(AppOptions& options) override {
    if (language.empty()) return;
    Engine::Application::SetPersistentDataPath(options.dataDir);
    Engine::PlayerPrefs::SetString("language", language);
    Engine::PlayerPrefs::Save();
  }
  // Goes through the hub without a null check, so it may be used only once StartToMenu has
  // succeeded.
  static PlayerData* Player() { return GameData::Instance()->GetPlayerData().get(); }
  // Moves the time on first and then runs three frames, so that work which has come due in that
  // time gets its chance to run.
  void Settle(double seconds = 1.0) {
    runtime.AdvanceTime(seconds);
    runtime.RunFrames(3);
  }

  // The game's name for the language, not its code: "French" here is reported as "fr" by the
  // login. Empty leaves the preferences untouched.
  std::string language;
};

TEST_F(GameHooks, APopupsButtonPlaysTheSoundTablesClick) {
  ASSERT_NE(StartToMenu(), nullptr);
  // Installed only after the menu is up, so the sounds of the boot are not among its voices.
  Engine::NullAudioDevice device;
  Engine::SetAudioDevice(&device);
  const AudioData* sounds = GameData::Instance()->AudioClips.get();
  ASSERT_TRUE(sounds != nullptr && sounds->ButtonSound);
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Message", std::string("Sure?"));
  args->PutString("YesText", std::string("Yes"));
  Popups()->ShowPopup("Harrowind.TQV.GenericConfirmPopup", nullptr, args, true);
  auto* popup = WaitForTop<TQV::GenericConfirmPopup>();
  ASSERT_NE(popup, nullptr);
  const auto clicks = [&] {
    int n = 0;
    // Each comparison adds 0 or 1, so n counts the voices that play the click's own file and
    // passes over other sounds.
    for (const auto& voice : device.Voices()) n += voice.request.file == sounds->ButtonSound->file();
    return n;
  };
  // Opening the popup must not have played the click, or the count after the tap would prove
  // nothing about the button.
  EXPECT_EQ(clicks(), 0);
  ClickAt(canvas, runtime, CentreOf(popup->YesButton.get()));
  runtime.RunFrames(2);
  EXPECT_GE(clicks(), 1);
}

TEST_F(GameHooks, HabitatUnlockAndCompletionReachAnalytics) {
  ASSERT_NE(StartToMenu(), nullptr);
  Settle(2.0);
  ASSERT_NE(TQV::BuildHabitatView::Instance(), nullptr);
  const std::string current = Player()->HabitatProgress.CurrentHabitat.value_or("");
  ASSERT_FALSE(current.empty());
  // The event is published straight to the broker without unlocking anything, so what is tested is
  // the path from the message to the analytics file.
  Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatUnlockedEvent{"Pond"});
  Settle();
  // The report counts levels from 1 and writes them as text: a selected index of 0 is expected as
  // "level_id":"1".
  const std::string level = "\"level_id\":\"" + std::to_string(GameData::Instance()->levelInfo->SelectedLevelIndex() + 1) + "\"";
  // Exactly one line is wanted, so a listener subscribed twice fails here as surely as a missing
  // one.
  EXPECT_EQ(LinesWith({"Habitat_Unlock", level, "\"habitat_name\":\"Pond\""}).size(), 1u) << Shown("Habitat");

  Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatCompletedEvent{current});
  auto* popup = WaitForTop<TQV::EpisodeCompletePopup>();
  ASSERT_NE(popup, nullptr);
  popup->CloseAnimation();
  // Ten further rounds, ten seconds and thirty frames in all, let the popup finish closing before
  // the completion line is looked for.
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_EQ(LinesWith({"Habitat_Completed", "\"habitat_name\":\"" + current + "\""}).size(), 1u) << Shown("Habitat");
}

TEST_F(GameHooks, ThePushTokenReachesAttributionAndTheLoginNamesThePlayersLanguage) {
  // Must come before StartToMenu, since AdjustOptions stores it for the boot to read.
  language = "French";
  ASSERT_NE(StartToMenu(), nullptr);
  EXPECT_FALSE(LinesWith({"deviceToken", "\"tokenSet\":true"}).empty()) << Shown("session");
  // The quotes are part of the piece, so only the whole JSON string "login" matches and not a
  // longer word that contains it.
  const auto logins = LinesWith({"\"login\"", "game_language"});
  ASSERT_FALSE(logins.empty()) << Shown("login");
  EXPECT_NE(logins.back().find("\"game_language\":\"fr\""), std::string::npos) << logins.back();
}

TEST_F(GameHooks, ARealMoneyPurchaseIsReportedAsAStorePurchaseWithItsRevenue) {
  ASSERT_NE(StartToMenu(), nullptr);
  ::StoreManager* store = GameData::Instance()->StoreManager.get();
  ASSERT_NE(store, nullptr);
  const std::string product = "dwimbles.coins.1200";
  store->PurchaseProduct(product, store->GetCatalogVersionForItem(product), nullptr, nullptr, nullptr, {});
  // The purchase stops at the test store's confirmation. The origin is checked while it waits
  // there, and ConfirmShown(true) then lets it go on.
  ASSERT_TRUE(runtime.RunUntil([] { return Vendors::TestStore::IsConfirming(); }, 300));
  EXPECT_EQ(SessionHolder::instance->origin_description, "Store_Purchase");
  Vendors::TestStore::ConfirmShown(true);
  // The result is not checked here: if the wait runs out, the size check below fails instead. The
  // looser search ends the wait, and the stricter one then demands the revenue and the product on
  // the same line.
  runtime.RunUntil([] { return !LinesWith({"af_purchase"}).empty(); }, 600);
  const auto revenue = LinesWith({"af_purchase", "af_revenue", product});
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_NE(revenue[0].find("\"af_quantity\":\"1\""), std::string::npos) << revenue[0];
}

TEST_F(GameHooks, ADailyBonusClaimPlansTheNextDaysNotification) {
  ASSERT_NE(StartToMenu(), nullptr);
  // A reference into the player's data, so the fields set below are the ones the popup will read.
  auto& record = Player()->dailyBonus;
  record = nlohmann::ordered_json::object();
  record["Day"] = 1;
  record["Week"] = "1";
  // Ten seconds before the current server time, so the wait for the day 1 bonus is already over
  // when the popup opens.
  record["NextDayTime"] = std::to_string(TimestampHelper::GetTimestamp(TimestampHelper::CurrentServerTime()) - 10);
  Player()->lastPlayerLogin = PlayerData::currentLoginTime();
  GameData::Instance()->levelInfo->SetSelectedLevelIndex(30);
  Popups()->ShowPopup("Harrowind.TQV.DailyBonusPopup", nullptr, nullptr, true);
  auto* popup = WaitForTop<TQV::DailyBonusPopup>();
  ASSERT_TRUE(popup != nullptr && popup->collectNow);
  popup->collectNow->onClick.Invoke();
  // The day moving from 1 to 2 is the sign that the claim has gone through; only then is
  // NextDayTime read for the expected delivery.
  ASSERT_TRUE(runtime.RunUntil([] { return DailyBonusRecord::Number(Player()->dailyBonus, "Day") == 2; }, 900));
  const System::DateTime due = System::DateTime::FromUnixSeconds(*DailyBonusRecord::Number(Player()->dailyBonus, "NextDayTime"));
  bool planned = false;
  std::string pending;
  for (const auto& notification : Vendors::TestNotifications::Pending()) {
    // Compared in UTC, since the due time is built from Unix seconds. A difference under two
    // seconds either way passes, which allows for rounding and for time that ran during the claim.
    planned = planned || std::abs((notification.DeliveryTime.ToUniversalTime() - due).TotalSeconds()) < 2.0;
    pending += notification.DeliveryTime.ToUniversalTime().ToString("o") + " ";
  }
  EXPECT_TRUE(planned) << "no notification at " << due.ToString("o") << ", only at " << pending;
}

TEST_F(GameHooks, TheTutorialsScreenCommandsPressTheHabitatAndBookScreens) {
  ASSERT_NE(StartToMenu(), nullptr);
  // Five stars are granted before the map scene is loaded, so there is something to pay with when
  // the build button is pressed.
  Player()->SetCurrencyData(PlayerData::CURRENCY_ST, 5, 0, 0, 0);
  Engine::SceneManager::LoadScene("WorldMap");
  ASSERT_NE(ToMenu(), nullptr);
  Settle(2.0);
  using Dispatch = TQV::TutorialEventDispatcher;
  TQV::BuildHabitatView* build = TQV::BuildHabitatView::Instance();
  ASSERT_TRUE(build != nullptr && !build->GetDecorationViews().empty());
  const std::string task = build->GetDecorationViews().begin()->first;
  TQV::DecorationView* view = build->FindDecorationView(task);
  // A command is a list: its name first, then the id of the thing to press. Expanding the view
  // comes first because the build command below acts on the same task.
  EXPECT_TRUE(Dispatch::DispatchActionCommand({"cmd_click_habitat", task}));
  Settle(1.2);
  EXPECT_TRUE(view->IsExpanded());
  // Read just before the build command, so a fall in the balance belongs to that press.
  const int32_t stars = Player()->GetCurrencyValue(PlayerData::CURRENCY_ST);
  EXPECT_TRUE(Dispatch::DispatchActionCommand({"cmd_click_buildbutton", task}));
  Settle();
  EXPECT_LT(Player()->GetCurrencyValue(PlayerData::CURRENCY_ST), stars) << "the task was not bought";

  // The current habitat's card in the areas tab opens its task list.
  TQV::MainMenuPopup::Instance()->MapButtonClick();
  Settle(1.5);
  // With no popup open beforehand, the one found after the command can only have come from it.
  ASSERT_EQ(Popups()->getTopMostPopup(false), nullptr);
  EXPECT_TRUE(Dispatch::DispatchActionCommand({"cmd_click_selecthabitatbutton", Player()->HabitatProgress.CurrentHabitat.value_or("")}));
  Settle();
  UISystem::UIBasePopup* tasks = Popups()->getTopMostPopup(false);
  ASSERT_NE(tasks, nullptr) << "the habitat's card opened nothing";
  tasks->ClosePopupClicked();
  Settle(1.5);

  // The collections list's book, by its id.
  TQV::MainMenuPopup::Instance()->HomeButtonClick();
  Settle(1.5);
  TQV::MainMenuPopup::Instance()->MapButtonClick();
  Settle(1.5);
  TQV::MainMenuPopup::Instance()->areasController->SelectTab("collections");
  Settle(1.5);
  auto* books = Engine::Object::FindObjectOfType<TQV::CollectiblesListView>(true);
  ASSERT_NE(books, nullptr);
  ASSERT_FALSE(books->itemViews.empty());
  EXPECT_TRUE(Dispatch::DispatchActionCommand({"cmd_click_selectbookbutton", books->itemViews.begin()->first}));
  Settle();
  EXPECT_TRUE(books->bookOpen);
}

TEST_F(GameHooks, TheMenuAndTheLevelStartPublishTheirTutorialKeys) {
  // The map is static and keeps the keys of an earlier boot in the same process; without clearing
  // it, a menu that published nothing could still pass.
  TQV::TutorialCoordiator::keyCoordinate.clear();
  TQV::MainMenuPopup* menu = StartToMenu();
  ASSERT_NE(menu, nullptr);
  for (const char* key : {"mainmenu_play", "mainmenu_tab_home", "mainmenu_tab_area", "mainmenu_tab_shop"}) {
    const auto [known, rect] = TQV::TutorialCoordiator::TryGetCoordinate(key);
    // The key must be known and also have a real width, so an entry published with an empty
    // rectangle fails.
    EXPECT_TRUE(known && rect.width > 0.0f) << key;
  }
  ClickAt(canvas, runtime, CentreOf(menu->playButton.get()));
  ASSERT_NE(WaitForTop<TQV::LevelStartPopup>(), nullptr);
  for (const char* key : {"levelstart_play", "levelstart_booster_0", "levelstart_booster_2"}) {
    const auto [known, rect] = TQV::TutorialCoordiator::TryGetCoordinate(key);
    EXPECT_TRUE(known && rect.width > 0.0f) << key;
  }
}

TEST_F(GameHooks, AConsumedInLevelBoosterSendsOneUseEvent) {
  TQV::MainMenuPopup* menu = StartToMenu();
  ASSERT_NE(menu, nullptr);
  ClickAt(canvas, runtime, CentreOf(menu->playButton.get()));
  auto* start = WaitForTop<TQV::LevelStartPopup>();
  ASSERT_NE(start, nullptr);
  ClickAt(canvas, runtime, CentreOf(start->playButton.get()));
  TQV::MatchThree::MatchThreeGame* game = nullptr;
  // The lambda captures game by reference, so the pointer is filled in by the same check that ends
  // the wait.
  ASSERT_TRUE(runtime.RunUntil([&] {
    game = TQV::MatchThree::MatchThreeGame::Instance();
    return game != nullptr && game->IsLoadCompleted;
  }, 1800));
  using Type = BoosterInfo::BoosterType;
  InventoryItem hammer;
  // The same booster goes by three names in this test: HammerBooster in the inventory, Tinkerby as
  // a type and Hammer_Booster in the use event.
  hammer.ItemId = hammer.ItemClass = "HammerBooster";
  hammer.InstanceId = "hooks-test-hammer";
  hammer.RemainingUses = 3;
  Player()->UserInventory.OfflinePurchaseItem(hammer);
  // Exactly 3 also shows that the new player held none before, so the one consumed comes from this
  // grant.
  ASSERT_EQ(Player()->UserInventory.GetRemainingUses(Type::Tinkerby), 3);
  const int32_t before = game->BoosterUsedCount;
  TQV::BoosterManager::Instance()->ConsumeBooster(Type::Tinkerby);
  runtime.RunFrames(30);
  EXPECT_EQ(game->BoosterUsedCount, before + 1);
  EXPECT_EQ(game->usedBoosterName.back(), "Hammer_Booster");
}

TEST_F(GameHooks, TheConsolesBundleRewardOpensTheRewardPopup) {
  ASSERT_NE(StartToMenu(), nullptr);
  ASSERT_TRUE(Engine::DebugConsole::RunCommandLine("bundlereward"));
  EXPECT_NE(WaitForTop<::BundleRewardPopup>(), nullptr);
}

// Two lives of the game on one data folder, the second three days after the first; the tuning's
// cap allows no advert on the first day and plenty later.
class AdvertCap : public Testing::TempDataFolderTest {
 protected:
  // The small table is laid over the real data: an account in its first day falls under a limit of
  // 0, one three days old under the limit of 60.
  AdvertCap() : TempDataFolderTest("dwimbles-adcap") {
    content.Put("Tuning/json/AdsLimit.json", R"([{"Days": 1, "AdLimit": 0}, {"Days": 100000, "AdLimit": 60}])");
  }
  // The engine is pointed back at the real data before the overlay member is destroyed, because a
  // destructor's body runs ahead of its members' destructors.
  ~AdvertCap() override {
    Engine::Application::SetDataPath(realData);
    System::Clock::SetShiftTicks(0);
    Engine::Debug::SetConsoleOutput(true);
  }

  // Whether another advert may be shown once the menu is up; none when it never came.
  std::optional<bool> BelowCapOnTheMenu(const std::string& clock) {
    // A local, so each life ends with its own runtime on return, and only the data folder carries
    // the account over to the next one.
    Engine::HeadlessRuntime runtime;
    // Has to come before BootGame, which loads the tuning, or the real advert limits would be
    // used.
    Engine::Application::SetDataPath(content.path().string());
    AppOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    options.clock = clock;
    Testing::GiveConsent(dataDir);
    TQV::TutorialManager::isEnabled = false;
    BootGame(options);
    const bool up = runtime.RunUntil([] {
      const GameData* hub = GameData::Instance();
      return SystemLoader::IsCompleted() && hub != nullptr && hub->load() != nullptr && !hub->load()->LoadingNewScene() &&
             TQV::MainMenuPopup::Instance() != nullptr;
    }, 4000);
    // Nothing is kept apart from false, so a boot that stalls fails both expectations instead of
    // passing as "cap reached".
    if (!up) return std::nullopt;
    return Ports::Adverts().CheckAdLimit();
  }

  // Declared before content, which is built from it; members are initialised in this order.
  std::string realData = Engine::Application::dataPath();
  Testing::DataFolderOverlay content{realData};
};

TEST_F(AdvertCap, FollowsTheDaysSinceTheAccountWasMade) {
  ASSERT_TRUE(content.ok() && !dataDir.empty());
  // The order matters: the first life makes the account at the present time, and the second finds
  // it with the clock shifted by 3 x 86400 = 259200 seconds.
  EXPECT_EQ(BelowCapOnTheMenu(""), std::optional<bool>(false));
  EXPECT_EQ(BelowCapOnTheMenu("+3d"), std::optional<bool>(true));
}

}  // namespace
}  // namespace Dwimbles
