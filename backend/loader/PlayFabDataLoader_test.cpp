// The backend data loader over a scripted account: the new and the returning player's roads, the
// minimum-version gate, the catalogues answered in any order or failing, the login errors, the
// completion messages and the tables fetched after the first level.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backend/loader/PlayFabDataLoader.h"
#include "backend/loader/testing/ScriptedAccount.h"
#include "backend/online/PlayFabService.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "platform/vendors/CrashReporter.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/ports/testing/FakeSocial.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AppInformation.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/ports/testing/FakePopups.h"

namespace {

namespace CM = PlayFab::ClientModels;
namespace M = TQV::PlayFabService::Api::Models;
using Harrowind::TQV::TuningData;
using Testing::ScriptedAccount;
using Type = AccountService::AccountServiceType;

// Reads the crash reporter's file whole, so tests can search it for breadcrumbs and reported
// exceptions.
std::string CrashLog() {
  std::ifstream in(Vendors::CrashReporter::FilePath());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* Manifest = R"({"TuningRevisions":[{"clientVersion":"0.0.0","revision":"r7"}]})";
// The name r7 links the fixtures: the manifest picks it from client version 0.0.0, and this entry
// maps it to the one bundle, Bundle_r7, that the title-data answers must contain.
const char* Revisions = R"({"Revisions":{"r7":{"Bundles":["Bundle_r7"]}}})";

// Sets up the account, store, popup and social fakes around the loader. Requests are recorded by
// the scripted account, and a test answers them by calling the stored callbacks, which gives it
// control over their order and outcome.
class PlayFabDataLoaderTest : public ::testing::Test {
 protected:
  // Declared before the port that takes it, because members are initialised in declaration order.
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  Ports::Testing::ScopedFakePopups popupsPort;
  PlayFabDataLoaderTest() {
    Engine::Application::SetVersion("3.1.2");
    AccountService::SetFactory(Type::PlayFab, [this] {
      auto made = std::make_unique<ScriptedAccount>();
      // The service owns the account; the fixture keeps a plain pointer to the latest one.
      // Switching the service type again, as several tests do, builds a new account with empty
      // request lists and moves the pointer.
      account = made.get();
      return made;
    });
    AccountService::Instance().SetAccountServiceType(Type::PlayFab);
    popupsPort->onTryShow = [this](const std::string& popupClass, const ArgBundle& args) {
      popups.push_back({popupClass, args});
      return true;
    };
    // Reads the member at the time of the call, so a test can replace catalogVersions after the
    // constructor has run.
    store->requiredCatalogVersions = [this] { return catalogVersions; };
    completions = Rx::MessageBroker::Default().Receive<PlayFabDataLoader::PlayFabDataLoaderComplete>().Subscribe(
        [this](const auto&) { ++completeMessages; });
    downloaded = Rx::MessageBroker::Default().Receive<TQV::PlayFabService::PlayFabService::TuningDataDownloaded>().Subscribe(
        [this](const auto& m) { downloadedMessages += m.isFirstLogin ? 1 : 100; });
  }
  ~PlayFabDataLoaderTest() override {
    // The subscriptions and the factory capture this fixture, so they are removed before it goes.
    // Destroying the singletons keeps loaded tables and the account from reaching the next test.
    completions.Dispose();
    downloaded.Dispose();
    AccountService::SetFactory(Type::PlayFab, nullptr);
    AccountService::Destroy();
    TuningData::Destroy();
  }

  // Creates a new step on each call and sends the login without answering it. A test that starts
  // twice therefore begins with a step that has no login behind it.
  PlayFabDataLoader* Start() {
    step = Engine::GameObject::Create("PlayFabDataLoader")->AddComponent<PlayFabDataLoader>();
    EXPECT_TRUE(step->Initalize());
    return step;
  }

  // The login answered with this user data and title data.
  static CM::LoginResult Login(const std::map<std::string, std::string>& userData, std::map<std::string, std::string> titleData = {}) {
    CM::LoginResult result;
    result.PlayFabId = "PLAYER1";
    CM::GetPlayerCombinedInfoResultPayload payload;
    // An empty map gives a payload without a level record, which is the new player's case.
    for (const auto& [key, value] : userData) payload.UserData[key].Value = value;
    payload.TitleData = std::move(titleData);
    result.InfoResultPayload = payload;
    return result;
  }
  static std::map<std::string, std::string> RevisionTitleData() {
    return {{"TuningManifest_Android", Manifest}, {"Revisions", Revisions}};
  }
  void AnswerLogin(const CM::LoginResult& result) {
    // Takes the latest login callback, so the same call also serves as the answer to a retried
    // login.
    ASSERT_FALSE(account->logins.empty());
    account->logins.back()(ScriptedAccount::Ok(result));
  }
  // A returning player up to the catalogue requests.
  void ReturningUpToCatalogs() {
    // Walks the login, the title data and the duplicate check by hand and stops with one catalogue
    // request open per entry of catalogVersions. An empty JSON object is enough for the bundle to
    // load.
    Start();
    AnswerLogin(Login({{"LevelsComplete", "4"}}, RevisionTitleData()));
    ASSERT_EQ(account->titleData.size(), 1u);
    CM::GetTitleDataResult tables;
    tables.Data["Bundle_r7"] = "{}";
    account->titleData.front().second(ScriptedAccount::Ok(tables));
    ASSERT_EQ(account->duplicateChecks.size(), 1u);
    EXPECT_TRUE(account->duplicateChecks.front().initial);
    account->duplicateChecks.front().answer(ScriptedAccount::Ok(true));
  }
  // Counts popups opened through the port by class. The account's unrecoverable-error popups are
  // recorded separately in errorPopups.
  int32_t Popups(const std::string& popupClass) const {
    int32_t n = 0;
    for (const auto& p : popups) n += p.first == popupClass ? 1 : 0;
    return n;
  }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  ScriptedAccount* account = nullptr;
  PlayFabDataLoader* step = nullptr;
  std::vector<std::pair<std::string, ArgBundle>> popups;
  std::vector<std::string> catalogVersions{"main", "sale"};
  std::shared_ptr<Ports::Testing::FakeSocial> social = std::make_shared<Ports::Testing::FakeSocial>();
  Ports::Testing::ScopedPort<ISocial> socialPort{social};
  // A reference into the fake, so it has to be declared after social and shows later entries
  // without being fetched again.
  const std::vector<std::string>& leaderboardGroups = social->processed;
  int32_t completeMessages = 0, downloadedMessages = 0;
  Rx::Disposable completions, downloaded;
};

TEST_F(PlayFabDataLoaderTest, TheRecordOfCompletedLevelsPicksTheRoad) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> userData;
    bool returning;
  } cases[] = {
      {"missing", {}, false},
      {"zero", {{"LevelsComplete", "0"}}, false},
      {"some", {{"LevelsComplete", "3"}}, true},
      {"no whole number", {{"LevelsComplete", "3.5x"}}, true},
  };
  for (const Case& c : cases) {
    // A fresh account per case, which is why the request counts below start from zero again.
    AccountService::Instance().SetAccountServiceType(Type::PlayFab);
    Start();
    ASSERT_EQ(account->loginKeys.size(), 1u);
    EXPECT_EQ(account->loginKeys.front(), PlayFabDataLoader::LoginTitleKeys());
    AnswerLogin(Login(c.userData, RevisionTitleData()));
    if (c.returning) {
      EXPECT_FALSE(step->IsCompleted()) << c.name;
      ASSERT_EQ(account->titleData.size(), 1u) << c.name;
      // The order matters in the comparison: the revision's bundle first, then the added keys as
      // listed.
      std::vector<std::string> expected{"Bundle_r7"};
      for (const auto& key : PlayFabDataLoader::AddedTitleKeys()) expected.push_back(key);
      EXPECT_EQ(account->titleData.front().first, expected);
    } else {
      // The packed tables at once: no catalogue, no duplicate check, no post-login.
      EXPECT_TRUE(step->IsCompleted()) << c.name;
      // The flag is set by the new player's road itself, without any title-data answer.
      EXPECT_TRUE(TuningData::Instance().IsTitleDataLoaded());
      EXPECT_TRUE(account->titleData.empty() && account->catalogs.empty() && account->postLogins.empty() &&
                  account->duplicateChecks.empty())
          << c.name;
    }
  }
}

// The login carries no title data, so the manifest cannot load and no revision is known. The
// failure inside LoadManifest does not stop the login; the check in ReturningPlayer does.
TEST_F(PlayFabDataLoaderTest, AReturningPlayerWithoutAKnownRevisionStopsAtTheGenericError) {
  Start();
  AnswerLogin(Login({{"LevelsComplete", "2"}}));
  // Runs some frames to show that nothing completes the step later on.
  runtime.RunFrames(3);
  EXPECT_FALSE(step->IsCompleted());
  ASSERT_EQ(Popups("GenericConfirmPopup"), 1);
  EXPECT_EQ(popups.back().second.GetString("StatusCode", ""), "st1");
  EXPECT_TRUE(popups.back().second.GetBool("Support", false));
  // The word "unknown" stands in the log because there is no revision name to report.
  EXPECT_NE(CrashLog().find("Tuning Revision could not be found unknown"), std::string::npos);
  EXPECT_TRUE(account->titleData.empty());
}

// The cases cover the edges: "3.1.x" reads as 3.1.0 and falls short of "3.1.1", "3.1" is filled up
// to meet "3.1.0", an empty minimum is reached by "3.1.0", and "10.0" beats "9.9" as numbers.
TEST_F(PlayFabDataLoaderTest, TheVersionComparisonReadsEachPartAsANumber) {
  struct Case {
    const char* app;
    const char* minimum;
    bool reaches;
  } cases[] = {{"3.1.2", "3.1", true}, {"3.1", "3.1", true},   {"3.0.9", "3.1", false}, {"3.1.x", "3.1.1", false},
               {"3.1", "3.1.0", true}, {"4", "3.9.9", true},  {"3.1.0", "", true},     {"10.0", "9.9", true}};
  for (const Case& c : cases) EXPECT_EQ(PlayFabDataLoader::VersionReaches(c.app, c.minimum), c.reaches) << c.app << " vs " << c.minimum;
}

TEST_F(PlayFabDataLoaderTest, ATooOldBuildWritesTheLegacyFlagThenStopsBehindTheUpdatePopup) {
  // Compared with the minimum "3.1", the second part decides: 0 is less than 1, so the gate
  // closes.
  Engine::Application::SetVersion("3.0.9");
  Start();
  auto titleData = RevisionTitleData();
  titleData["AppInformation"] = R"({"Android_Version":"3.1"})";
  AnswerLogin(Login({{"LevelsComplete", "2"}}, titleData));
  ASSERT_EQ(account->writes.size(), 1u);
  EXPECT_EQ(account->writes.front().data.at("LegacyGameUser"), "0");
  EXPECT_FALSE(account->writes.front().showRetryRequestPrompt);
  // The default of -1 tells a stored 0 from a missing preference.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("LegacyGameUser", -1), 0);
  EXPECT_EQ(Popups("ForceUpdatePopup"), 1);
  runtime.RunFrames(3);
  EXPECT_FALSE(step->IsCompleted());
  // The gate comes before the choice of road, so even a player with completed levels asks for no
  // tables.
  EXPECT_TRUE(account->titleData.empty());

  // Without the application information, or without its minimum version, there is no gate.
  for (const char* information : {"", R"({"IOS_Version":"9.9"})"}) {
    AccountService::Instance().SetAccountServiceType(Type::PlayFab);
    // Drops the tables of the first part; its minimum version would otherwise still be in the
    // store. The app version stays 3.0.9, so passing shows that there is no gate and not that the
    // build is new enough.
    TuningData::Destroy();
    Start();
    auto plain = RevisionTitleData();
    if (*information) plain["AppInformation"] = information;
    AnswerLogin(Login({}, plain));
    EXPECT_TRUE(step->IsCompleted()) << information;
  }
  // Still the one popup from the first part.
  EXPECT_EQ(Popups("ForceUpdatePopup"), 1);
}

// The answers come as "sale", then "main". After the first, "main" is still pending, so no
// post-login may be sent; after the second the list is empty and exactly one goes out.
TEST_F(PlayFabDataLoaderTest, CataloguesAnsweredInReverseOrderStartThePostLoginAfterTheLastOnly) {
  ReturningUpToCatalogs();
  ASSERT_EQ(account->catalogs.size(), 2u);
  EXPECT_EQ(step->pendingCatalogs, (std::vector<std::string>{"main", "sale"}));
  account->catalogs[1].second("sale", ScriptedAccount::Ok(CM::GetCatalogItemsResult{}));
  EXPECT_TRUE(account->postLogins.empty());
  account->catalogs[0].second("main", ScriptedAccount::Ok(CM::GetCatalogItemsResult{}));
  ASSERT_EQ(account->postLogins.size(), 1u);
  // Sending the post-login is not the end; the step completes when its answer arrives.
  EXPECT_FALSE(step->IsCompleted());
  M::PostLoginResult result;
  // The group name matches the one the loader passes to the social port, so the fake records it.
  result.Leaderboards["DavudAzOvuvudu"] = System::Json::object();
  account->postLogins.front()(ScriptedAccount::Ok(result));
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_EQ(leaderboardGroups, (std::vector<std::string>{"DavudAzOvuvudu:1"}));
  EXPECT_EQ(completeMessages, 1);
  EXPECT_EQ(downloadedMessages, 1);
}

// A failed version must hold back the post-login even when the other one has arrived. Here "main"
// fails and "sale" succeeds, which leaves "main" as the one pending entry.
TEST_F(PlayFabDataLoaderTest, AFailedCatalogueAsksForItsVersionAgainFromItsPopupAndStartUpGoesOn) {
  ReturningUpToCatalogs();
  ASSERT_EQ(account->catalogs.size(), 2u);
  account->catalogs[0].second("main", ScriptedAccount::Failed<CM::GetCatalogItemsResult>(PlayFab::PlayFabErrorCode::Unknown));
  account->catalogs[1].second("sale", ScriptedAccount::Ok(CM::GetCatalogItemsResult{}));
  ASSERT_EQ(account->errorPopups.size(), 1u);
  EXPECT_EQ(account->errorPopups.front().message, "Data request could not be processed");
  EXPECT_EQ(step->pendingCatalogs, std::vector<std::string>{"main"});
  EXPECT_TRUE(account->postLogins.empty());

  ASSERT_TRUE(account->errorPopups.front().onFail);
  // Calling the popup's way out adds a third request, for "main" alone; answering that one empties
  // the list.
  account->errorPopups.front().onFail();
  ASSERT_EQ(account->catalogs.size(), 3u);
  EXPECT_EQ(account->catalogs[2].first, "main");
  account->catalogs[2].second("main", ScriptedAccount::Ok(CM::GetCatalogItemsResult{}));
  ASSERT_EQ(account->postLogins.size(), 1u);
  // A failed post-login still completes, without a leaderboard status.
  account->postLogins.front()(ScriptedAccount::Failed<M::PostLoginResult>(PlayFab::PlayFabErrorCode::Unknown));
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_TRUE(leaderboardGroups.empty());
}

TEST_F(PlayFabDataLoaderTest, LoginErrorsShowTheirMessageOrWaitForTheConnectionRetry) {
  // These two preferences supply the ids that the deleted-account message appends.
  Engine::PlayerPrefs::SetString("LastPlayFabMasterAccount", "M1");
  Engine::PlayerPrefs::SetString("LastPlayFabTitleAccount", "T1");
  Start();
  account->logins.back()(ScriptedAccount::Failed<CM::LoginResult>(PlayFab::PlayFabErrorCode::AccountDeleted));
  ASSERT_EQ(account->errorPopups.size(), 1u);
  EXPECT_EQ(account->errorPopups.front().message, "Could not connect to account M1 T1");
  EXPECT_FALSE(step->IsCompleted());

  // A lost connection shows nothing of the step's own; the retried login answers the same callback.
  AccountService::Instance().SetAccountServiceType(Type::PlayFab);
  Start();
  // The step treats this error as a lost connection and returns before it marks itself as logged
  // in, so the following success is still accepted.
  account->logins.back()(ScriptedAccount::Failed<CM::LoginResult>(PlayFab::PlayFabErrorCode::ServiceUnavailable));
  EXPECT_TRUE(account->errorPopups.empty());
  EXPECT_TRUE(popups.empty());
  AnswerLogin(Login({}));
  EXPECT_TRUE(step->IsCompleted());
  // The failed attempt leaves its breadcrumb even though the player was shown nothing.
  EXPECT_NE(CrashLog().find("Login Response False"), std::string::npos);
}

// Calls Completed directly, without a login, to look at the messages alone. The two calls use the
// same step, and just the kid-safe preference changes between them.
TEST_F(PlayFabDataLoaderTest, KidSafeCompletionPublishesOnlyTheCompletionMessage) {
  Engine::PlayerPrefs::DeleteKey("PlayFabMasterAccount");
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  ASSERT_TRUE(AccountService::KidSafeActive());
  auto* kidSafe = Engine::GameObject::Create("PlayFabDataLoader")->AddComponent<PlayFabDataLoader>();
  kidSafe->Completed();
  EXPECT_EQ(completeMessages, 1);
  EXPECT_EQ(downloadedMessages, 0);
  EXPECT_EQ(CrashLog().find("Login Complete"), std::string::npos);
  Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  // With the preference gone the second call publishes both messages: completions rise from 1 to 2
  // and the download count from 0 to 1.
  kidSafe->Completed();
  EXPECT_EQ(completeMessages, 2);
  EXPECT_EQ(downloadedMessages, 1);
}

// The request itself succeeds, but the bundle's text is broken JSON. The failed load becomes an
// exception, which is caught in the title-data callback and ends in "st3" before the duplicate
// check is sent.
TEST_F(PlayFabDataLoaderTest, RevisionTablesThatDoNotReadEndAtTheGenericErrorAndAreReported) {
  Start();
  AnswerLogin(Login({{"LevelsComplete", "4"}}, RevisionTitleData()));
  ASSERT_EQ(account->titleData.size(), 1u);
  CM::GetTitleDataResult tables;
  tables.Data["Bundle_r7"] = "{not json";
  account->titleData.front().second(ScriptedAccount::Ok(tables));
  ASSERT_EQ(Popups("GenericConfirmPopup"), 1);
  EXPECT_EQ(popups.back().second.GetString("StatusCode", ""), "st3");
  EXPECT_TRUE(account->duplicateChecks.empty());
  // The reported text names the failing key, so the bundle can be found from the log.
  EXPECT_NE(CrashLog().find("Bundle_r7"), std::string::npos);
  EXPECT_FALSE(step->IsCompleted());
}

TEST_F(PlayFabDataLoaderTest, TheTablesAfterTheFirstLevelAreLoadingUntilTheirCatalogueAnswersEvenAFailedOne) {
  // A single version makes one catalogue answer enough to end the wait.
  catalogVersions = {"main"};
  for (const bool fails : {false, true}) {
    Start();
    // The new player completes on the packed tables, but the login has already loaded the
    // manifest, so the revision is known and the remote tables can be fetched afterwards.
    AnswerLogin(Login({}, RevisionTitleData()));
    const std::function<bool()> loading = PlayFabDataLoader::LoadTuningAndCatalog();
    EXPECT_TRUE(loading());
    ASSERT_FALSE(account->titleData.empty());
    CM::GetTitleDataResult tables;
    tables.Data["Bundle_r7"] = "{}";
    account->titleData.back().second(ScriptedAccount::Ok(tables));
    // The tables are there, but the catalogue is still open, so the test must go on answering
    // true.
    EXPECT_TRUE(loading());
    ASSERT_EQ(account->catalogs.size(), 1u);
    if (fails) {
      account->catalogs.back().second("main", ScriptedAccount::Failed<CM::GetCatalogItemsResult>(PlayFab::PlayFabErrorCode::Unknown));
      EXPECT_EQ(account->errorPopups.size(), 1u);
    } else {
      account->catalogs.back().second("main", ScriptedAccount::Ok(CM::GetCatalogItemsResult{}));
    }
    // Both outcomes end the wait; the failed one shows its popup besides.
    EXPECT_FALSE(loading()) << (fails ? "failed" : "answered");
    EXPECT_TRUE(account->postLogins.empty());
    // Gives the second pass a new account, so that its catalogue and popup counts start at zero.
    AccountService::Instance().SetAccountServiceType(Type::PlayFab);
  }
}

}  // namespace
