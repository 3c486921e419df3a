/*
 * Exercises the offline account against a real file in the test's own data folder, with a test
 * clock, recorded popups and a captured log. A test usually logs one service in, writes through
 * it, then logs in with a second one, so that what it finds has been through the file. The
 * settings hold the account id beside that file, and several tests damage one of the two to see
 * which wins. Later tests reach the same service through the AccountService facade. Tuning, clock
 * sources, hooks and data path are process-wide, so whatever a test changes there has to be put
 * back.
 */
#include "backend/offline/LocalFileAccountService.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/data/DateUtils.h"

#include <filesystem>
#include <functional>
#include <regex>

#include "backend/offline/SaveFile.h"
#include "foundation/core/TestLogCapture.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Clock.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/testing/FakePopups.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace {

using Harrowind::LocalFileService::LocalFileAccountService;
using Harrowind::LocalFileService::SaveFile;
using Engine::PlayerPrefs;
namespace CM = PlayFab::ClientModels;
using TQV::PlayFabService::PlayFabServiceResponse;

// HE is the currency that recharges, up to 5 at 48 seconds a step. ST starts at zero, which shows
// that a currency without a deposit is still listed in a new account.
constexpr const char* kCurrencies =
    R"([{"CurrencyCode": "HE", "InitialDeposit": 5, "RechargeMax": 5, "RechargeRate": 48},
        {"CurrencyCode": "ST", "InitialDeposit": 0},
        {"CurrencyCode": "CO", "InitialDeposit": 300}])";

// Shared ground for the account tests: it loads the currencies and records what the login
// announces, as popups and as success events. The tests clear these records themselves when they
// log in more than once and want one login's effects.
class OfflineAccount : public ::testing::Test {
 protected:
  Ports::Testing::ScopedFakePopups popupsPort;
  OfflineAccount() {
    LoadCurrencies(kCurrencies);
    // The arguments are kept along with the popup's class, so that a test can fetch a button's
    // listener from them and press it later.
    popupsPort->onShow = [this](const std::string& popupClass, const ArgBundle& args) {
      popups.push_back(popupClass);
      lastPopup = args;
    };
    // One entry is added per successful login, true when the account was new. The number of
    // entries thus also tells how many logins succeeded.
    subscription = Rx::MessageBroker::Default().Receive<LoginSuccessEvent>().Subscribe(
        [this](const LoginSuccessEvent& e) { events.push_back(e.newlyCreated); });
  }
  ~OfflineAccount() override {
    // The handler holds this fixture's address while the broker outlives it, so the subscription
    // ends before the members go. The tuning and the server time are shared by the whole process
    // and are cleared for the next test.
    subscription.Dispose();
    Harrowind::TQV::TuningData::Destroy();
    TimestampHelper::ClearServerTime();
  }

  static void LoadCurrencies(const std::string& json) {
    // The old tables are destroyed before loading, so a test that calls this again midway sees
    // just the new currencies.
    Harrowind::TQV::TuningData::Destroy();
    Harrowind::TQV::TuningData::Instance().Load(Harrowind::TQV::TitleDataMap{{"VirtualCurrency", json}}, false);
  }

  // Logs a fresh service in; the result, when the login gave one.
  std::optional<CM::LoginResult> LogIn(LocalFileAccountService& service) {
    std::optional<CM::LoginResult> result;
    // The callback is expected to run before Login returns; the local it writes to is gone
    // afterwards. A login that may answer later, as after the error popup, must not go through
    // this helper.
    service.Login([&](const CM::LoginResult& r) { result = r; });
    return result;
  }

  static void Write(LocalFileAccountService& service, std::map<std::string, std::string> data) {
    TQV::PlayFabService::UpdateUserDataRequestArgs args;
    args.PlayFabRequest.Data = std::move(data);
    service.UpdateUserData(args, nullptr);
  }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  std::vector<std::string> popups;
  ArgBundle lastPopup;
  std::vector<bool> events;
  Rx::Disposable subscription;
};

TEST_F(OfflineAccount, FirstStartMakesAnAccount) {
  LocalFileAccountService service;
  const auto result = LogIn(service);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->NewlyCreated);
  EXPECT_EQ(events, std::vector<bool>{true});
  // The id has the usual GUID shape in lower case, in groups of 8, 4, 4, 4 and 12 hex digits. The
  // value is random, so just its form can be checked.
  EXPECT_TRUE(std::regex_match(service.UserId(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
  EXPECT_EQ(PlayerPrefs::GetString(LocalFileAccountService::Prefs_AccountId), service.UserId());
  EXPECT_TRUE(SaveFile::Exists());
  const auto& payload = *result->InfoResultPayload;
  EXPECT_EQ(payload.UserVirtualCurrency, (std::map<std::string, int32_t>{{"CO", 300}, {"HE", 5}, {"ST", 0}}));
  EXPECT_EQ(payload.UserVirtualCurrencyRechargeTimes.at("HE").RechargeMax, 5);
  EXPECT_EQ(payload.UserVirtualCurrencyRechargeTimes.at("HE").SecondsToRecharge, 48);
  EXPECT_TRUE(payload.UserData.empty());
  EXPECT_TRUE(payload.UserInventory.empty());
  // Exact equality works only with a clock that does not move between the login and this line,
  // which the test runtime provides.
  EXPECT_EQ(service.playerFirstLoginTime(), System::DateTime::UtcNow());
  EXPECT_TRUE(popups.empty());
}

TEST_F(OfflineAccount, AReturningPlayerKeepsIdCreationDataAndBalances) {
  std::string id;
  System::DateTime created;
  {
    // The first service lives in its own scope, so nothing but the file and the settings carries
    // over to the second.
    LocalFileAccountService first;
    LogIn(first);
    id = first.UserId();
    created = first.playerFirstLoginTime();
    Write(first, {{"LevelsComplete", "12"}});
  }
  // Without this step both logins would share one time, and neither the kept first login time nor
  // the later one below would prove anything.
  runtime.AdvanceTime(30);
  // The tuning raised the lives' maximum meanwhile.
  LoadCurrencies(R"([{"CurrencyCode": "HE", "InitialDeposit": 5, "RechargeMax": 7, "RechargeRate": 48},
                     {"CurrencyCode": "CO", "InitialDeposit": 999}])");
  LocalFileAccountService again;
  const auto result = LogIn(again);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->NewlyCreated);
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
  EXPECT_EQ(again.UserId(), id);
  EXPECT_EQ(again.playerFirstLoginTime(), created);
  // The two times part on a second start: playerFirstLoginTime stays at the first one, while
  // playerCreatedTime comes out later.
  EXPECT_GT(again.playerCreatedTime(), created);
  const auto& payload = *result->InfoResultPayload;
  EXPECT_EQ(payload.UserData.at("LevelsComplete").Value, "12");
  // The second tuning names a deposit of 999 for CO, but deposits are paid to new accounts, so the
  // balance stays at 300.
  EXPECT_EQ(payload.UserVirtualCurrency.at("CO"), 300);  // balances kept
  // The recharge limit, unlike the balance, follows the tuning: it was 5 at the first start and is
  // 7 now.
  EXPECT_EQ(payload.UserVirtualCurrencyRechargeTimes.at("HE").RechargeMax, 7);
}

// The backend's record of the previous login: none on the first start, that start's time on the next.
TEST_F(OfflineAccount, ASecondStartFindsThePreviousLoginDate) {
  System::DateTime firstStart;
  {
    LocalFileAccountService first;
    const auto result = LogIn(first);
    ASSERT_TRUE(result);
    // The date of the login in progress must not show up as the previous one, so a first start has
    // no such record at all.
    EXPECT_FALSE(result->InfoResultPayload->UserReadOnlyData.count("PreviousLoginDate"));
    firstStart = first.GetLoginServerTime();
  }
  runtime.AdvanceTime(90);
  LocalFileAccountService again;
  const auto result = LogIn(again);
  ASSERT_TRUE(result);
  const auto& readOnly = result->InfoResultPayload->UserReadOnlyData;
  ASSERT_TRUE(readOnly.count("PreviousLoginDate"));
  // The stored date goes through ISO text, so the times are compared to within a second. The 90
  // seconds between the starts are far more than that, so the second start's own time could not
  // pass.
  EXPECT_LT(std::abs((DateUtils::ParseIso(readOnly.at("PreviousLoginDate").Value) - firstStart).TotalSeconds()), 1.0);
  EXPECT_GT(again.GetLoginServerTime(), firstStart);
}

// The files beside the account file that hold an earlier one, by name.
std::vector<std::filesystem::path> KeptAside() {
  std::vector<std::filesystem::path> kept;
  // This iterator throws when the folder is missing, so the helper is for use after a login has
  // made it.
  for (const auto& e : std::filesystem::directory_iterator(SaveFile::FULL_PATH()))
    if (e.path().extension() == ".old") kept.push_back(e.path());
  return kept;
}

void RemoveAccountFiles() {
  // Whole trees are removed because one test puts a folder at the account file's path. Files set
  // aside by an earlier case go too, or the counts of kept files would add up from case to case.
  for (const auto& e : std::filesystem::directory_iterator(SaveFile::FULL_PATH()))
    if (e.path().string().find("userdata") != std::string::npos) std::filesystem::remove_all(e.path());
  // With the settings gone as well, the next login is a true first start and not one that misses
  // its file.
  PlayerPrefs::DeleteAll();
}

// The file holds the progress: settings that lost the account go on with the file under the id it
// keeps (or a new one, for a file from before it kept one); a named account whose file is empty
// or gone starts anew and says so, and keeps what is left aside.
TEST_F(OfflineAccount, TheAccountFileOutlivesItsSettings) {
  // The flags state what the second login must make of the damage. An account that is not newly
  // created may still get another id, as the file from before the id shows.
  struct Case {
    const char* name;
    std::function<void()> spoil;
    bool newlyCreated;
    bool sameId;
    const char* line;  // in the one warning, or none
    size_t keptAside;
  };
  const Case cases[] = {
      {"settings lost", [] { PlayerPrefs::DeleteAll(); }, false, true, "no offline account", 0},
      {"another account's settings", [] { PlayerPrefs::SetString(LocalFileAccountService::Prefs_AccountId, "someone-else"); },
       false, true, "another offline account", 0},
      {"settings lost, file from before the id", [] {
         // Rewrites the saved record without its id and creation date, which is how such an older
         // file reads. The settings are deleted too, so no source of the old id is left and a new
         // one must be made while the progress stays.
         auto record = System::FromJsonText<Harrowind::LocalFileService::SaveData>(*SaveFile::Load());
         record.AccountId.clear();
         record.AccountCreated.reset();
         SaveFile::Save(System::ToJsonText(record));
         PlayerPrefs::DeleteAll();
       }, false, false, "no offline account", 0},
      {"file gone", [] { SaveFile::Delete(); }, true, false, "is gone; starting a new account", 0},
      {"file empty", [] { System::AtomicFile::Write(SaveFile::SAVE_FILENAME(), ""); }, true, false, "is empty; kept as", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveAccountFiles();
    std::string oldId;
    System::DateTime created;
    {
      LocalFileAccountService first;
      LogIn(first);
      Write(first, {{"Progress", "much"}});
      oldId = first.UserId();
      created = first.playerFirstLoginTime();
    }
    // If the creation time were made anew at the second login, it would lie 60 seconds off and
    // fail the comparison below.
    runtime.AdvanceTime(60);
    c.spoil();
    // Cleared after the damage is done, so that the one warning counted below comes from the
    // second login.
    log.lines.clear();
    LocalFileAccountService second;
    const auto result = LogIn(second);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->NewlyCreated, c.newlyCreated);
    EXPECT_EQ(second.UserId() == oldId, c.sameId);
    EXPECT_EQ(PlayerPrefs::GetString(LocalFileAccountService::Prefs_AccountId), second.UserId());
    // Progress and newness go together: a file that could be read keeps its record whatever
    // happened to the settings, and a new account has none.
    EXPECT_EQ(result->InfoResultPayload->UserData.count("Progress"), c.newlyCreated ? 0u : 1u);
    // The creation time is checked just where the id survives, since the case that strips the id
    // from the file strips the date as well.
    if (c.sameId) {
      EXPECT_EQ(second.playerFirstLoginTime(), created);
    }
    // An ASSERT, because the next line reads the last log entry; that entry has to be the warning,
    // so nothing may be logged after it.
    ASSERT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_NE(log.lines.back().message.find(c.line), std::string::npos) << log.lines.back().message;
    EXPECT_EQ(KeptAside().size(), c.keptAside);
    EXPECT_TRUE(popups.empty());
    // The id is in the record from now on: the next lost settings cost nothing either.
    second.Save();
    PlayerPrefs::DeleteAll();
    LocalFileAccountService third;
    LogIn(third);
    EXPECT_EQ(third.UserId(), second.UserId());
  }
}

TEST_F(OfflineAccount, UserDataWrites) {
  LocalFileAccountService service;
  LogIn(service);
  // The next write sends empty values, which delete: "a" goes, and "never" is not created. Asking
  // for "a", "b" and "unknown" then gives "b" alone, and keys that are not there are left out
  // without an error.
  Write(service, {{"a", "1"}, {"b", "2"}});
  Write(service, {{"a", ""}, {"never", ""}});
  std::optional<PlayFabServiceResponse<CM::GetUserDataResult>> read;
  service.GetUserData({"a", "b", "unknown"}, [&](const auto& r) { read = r; });
  ASSERT_TRUE(read && read->IsSuccess());
  EXPECT_EQ(read->Result->Data.size(), 1u);
  EXPECT_EQ(read->Result->Data.at("b").Value, "2");
  // Player data and read-only data are separate stores. The key "b" exists in the first and must
  // not show in the second, and "Granted" below proves the same the other way round.
  EXPECT_TRUE(service.GetUserReadOnlyData({"b"}).Data.empty());

  // An empty map still rewrites the file, and answers success.
  SaveFile::Delete();
  bool answered = false;
  service.UpdateUserData(TQV::PlayFabService::UpdateUserDataRequestArgs{}, [&](const auto& r) { answered = r.IsSuccess(); });
  EXPECT_TRUE(answered);
  EXPECT_TRUE(SaveFile::Exists());

  TQV::PlayFabService::UpdateUserDataRequestArgs readOnly;
  readOnly.PlayFabRequest.Data["Granted"] = "yes";
  service.UpdateUserReadOnlyData(readOnly);
  EXPECT_EQ(service.GetUserReadOnlyData({"Granted"}).Data.at("Granted").Value, "yes");
  EXPECT_TRUE(service.GetUserData({"Granted"}).Data.empty());
}

// A file that cannot be read is never replaced: one line names it and what is wrong, it goes aside
// whole, and the login error popup offers a new game in its place or to quit.
TEST_F(OfflineAccount, AnUnreadableFileIsMovedAsideAndAnotherGameOffered) {
  using Harrowind::LocalFileService::SaveData;
  // A negative place counts from the end. The end's flip goes in the last byte of the block before
  // the last, which flips the padding byte itself: flipping in the last block garbles it whole, and one
  // time in a few hundred that still reads as valid padding.
  const auto flipBit = [](long at) {
    // The position is captured by value because the returned function runs long after flipBit has
    // ended.
    return [at] {
      std::string bytes;
      System::AtomicFile::Read(SaveFile::SAVE_FILENAME(), bytes);
      // With -17 and a file of 48 bytes this is byte 31, the end of the second 16-byte block. The
      // flipped bit turns padding values of 1 to 15 into 17 to 31 and 16 into 0, none of which is
      // a valid length, so decryption fails whatever the text's length.
      bytes[at >= 0 ? static_cast<size_t>(at) : bytes.size() - static_cast<size_t>(-at)] ^= 0x10;
      System::AtomicFile::Write(SaveFile::SAVE_FILENAME(), bytes);
    };
  };
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* reason;
  };
  // The reasons show how far reading gets. A flip near the start garbles a block but leaves the
  // padding intact, so the text decrypts and then fails as a record. The garbage is 4096 bytes, a
  // whole number of blocks, so its length alone does not give it away. Another key leaves the
  // file's bytes alone and changes how they are read.
  const Case cases[] = {
      {"a bit flipped at the start", flipBit(3), "is not an account record"},
      {"a bit flipped at the end", flipBit(-17), "does not decrypt"},
      {"cut by a byte",
       [] {
         // One byte less leaves a length that is no multiple of 16, which a block cipher with
         // padding cannot have produced.
         std::string bytes;
         System::AtomicFile::Read(SaveFile::SAVE_FILENAME(), bytes);
         System::AtomicFile::Write(SaveFile::SAVE_FILENAME(), bytes.substr(0, bytes.size() - 1));
       },
       "does not decrypt"},
      {"garbage", [] { System::AtomicFile::Write(SaveFile::SAVE_FILENAME(), std::string(4096, '\x5a')); }, "does not decrypt"},
      {"plain JSON", [] { System::AtomicFile::Write(SaveFile::SAVE_FILENAME(), System::ToJsonText(SaveData{})); }, "does not decrypt"},
      {"another key", [] { SaveFile::SetEncryption(std::vector<uint8_t>(32, 3), std::vector<uint8_t>(16, 4)); }, "does not decrypt"},
      {"not a record", [] { SaveFile::Save("[1, 2"); }, "is not an account record"},
      {"a folder in its place",
       [] {
         // The file has to go before a folder can take its name. The inner folder makes it
         // non-empty, so a plain remove would not clear it away.
         SaveFile::Delete();
         std::filesystem::create_directories(SaveFile::SAVE_FILENAME() + "/inside");
       },
       "is not a file"},
  };
  std::vector<std::string> failed;
  Rx::Disposable failures = Rx::MessageBroker::Default().Receive<LocalFileAccountService::LoginFailedEvent>().Subscribe(
      [&](const LocalFileAccountService::LoginFailedEvent& e) { failed.push_back(e.reason); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveAccountFiles();
    {
      LocalFileAccountService first;
      LogIn(first);
      Write(first, {{"Progress", "much"}});
    }
    c.spoil();
    // Read after the damage, since these damaged bytes, and not the original ones, are what must
    // be found in the file set aside.
    std::string spoilt;
    System::AtomicFile::Read(SaveFile::SAVE_FILENAME(), spoilt);
    popups.clear();
    events.clear();
    failed.clear();
    log.lines.clear();
    LocalFileAccountService service;
    // The result is declared here instead of using LogIn, because the callback is called again
    // from the popup's listener further down. LogIn's own local would be gone by then.
    std::optional<CM::LoginResult> result;
    service.Login([&](const CM::LoginResult& r) { result = r; });
    // Back to the usual key right after the login, before a failed ASSERT can leave the test and
    // before the popup's new game is written. Otherwise the other key would still be in force for
    // later files.
    SaveFile::ResetEncryption();
    EXPECT_FALSE(result);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(failed.size(), 1u);
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    const std::string& line = log.lines.back().message;
    EXPECT_NE(line.find("'" + SaveFile::SAVE_FILENAME() + "'"), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    EXPECT_NE(line.find("moved aside"), std::string::npos) << line;
    // Together with the single error above this means that the log holds that one line and no
    // warning beside it.
    EXPECT_EQ(log.lines.size(), 1u);

    // Aside whole; nothing stands at the account file's path.
    EXPECT_EQ(SaveFile::State(), SaveFile::FileState::Missing);
    const auto kept = KeptAside();
    ASSERT_EQ(kept.size(), 1u);
    std::string keptBytes;
    System::AtomicFile::Read(kept[0].string(), keptBytes);
    EXPECT_EQ(keptBytes, spoilt);

    ASSERT_EQ(popups, std::vector<std::string>{"GenericConfirmPopup"});
    // The player has to choose: the popup cannot be closed, and both buttons carry a text. The
    // defaults passed here are the opposite of what is expected, so a missing argument fails the
    // check.
    EXPECT_TRUE(lastPopup.GetBool("Support", false));
    EXPECT_FALSE(lastPopup.GetBool("CanClose", true));
    EXPECT_FALSE(lastPopup.GetString("YesText", "").empty());
    EXPECT_FALSE(lastPopup.GetString("NoText", "").empty());
    // The way on: a new game beside the old file, which stays as it was.
    lastPopup.GetListner("OnYes")(ArgBundle());
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->NewlyCreated);
    EXPECT_TRUE(result->InfoResultPayload->UserData.empty());
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_EQ(SaveFile::State(), SaveFile::FileState::Present);
    // The same path as before the new game, so the new account neither replaced the old file nor
    // set another one aside.
    ASSERT_EQ(KeptAside(), kept);
    System::AtomicFile::Read(kept[0].string(), keptBytes);
    EXPECT_EQ(keptBytes, spoilt);
  }
  // The other answer, and closing it, end the game.
  EXPECT_FALSE(Engine::Application::quitRequested());
  lastPopup.GetListner("OnNo")(ArgBundle());
  EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(OfflineAccount, AnswersThatFindNothing) {
  LocalFileAccountService service;
  LogIn(service);

  std::optional<PlayFabServiceResponse<CM::ConsumeItemResult>> consumed;
  TQV::PlayFabService::ConsumeItemRequestArgs consume;
  // An unknown item instance is no error: the answer is a success with an empty id and zero uses,
  // so callers must look at the id to know whether something was found.
  consume.PlayFabRequest.ItemInstanceId = "nobody";
  service.ConsumeItem(consume, [&](const auto& r) { consumed = r; });
  ASSERT_TRUE(consumed && consumed->IsSuccess());
  EXPECT_EQ(consumed->Result->ItemInstanceId, "");
  EXPECT_EQ(consumed->Result->RemainingUses, 0);

  std::optional<PlayFabServiceResponse<CM::PurchaseItemResult>> bought;
  TQV::PlayFabService::PurchaseItemRequestArgs purchase;
  // An item the catalogue does not have is answered in the same way, with a success whose list of
  // items is empty.
  purchase.PlayFabRequest.ItemId = "NotInTheCatalogue";
  service.PurchaseItem(purchase, [&](const auto& r) { bought = r; });
  ASSERT_TRUE(bought && bought->IsSuccess());
  EXPECT_TRUE(bought->Result->Items.empty());

  bool called = false;
  // This call never answers, so code that waits for its callback would wait forever offline.
  service.CheckIOSDeviceChange([&](bool) { called = true; });
  EXPECT_FALSE(called);

  // The braces choose the overload that takes title keys; the one with a callback alone is the
  // offline login.
  EXPECT_THROW(service.Login({"key"}, nullptr), TQV::PlayFabService::NotImplementedException);
  EXPECT_THROW(service.GetTitleData({}, nullptr), TQV::PlayFabService::NotImplementedException);

  std::optional<PlayFabServiceResponse<bool>> deleted;
  service.DeletePlayer([&](const auto& r) { deleted = r; });
  ASSERT_TRUE(deleted && deleted->IsSuccess());
  // Success here says that the call was answered, while its value is false. The file and both
  // settings are gone all the same, so the next login starts a new account.
  EXPECT_FALSE(*deleted->Result);
  EXPECT_FALSE(SaveFile::Exists());
  EXPECT_FALSE(PlayerPrefs::HasKey(LocalFileAccountService::Prefs_AccountId));
  EXPECT_FALSE(PlayerPrefs::HasKey(LocalFileAccountService::Prefs_AccountCreateDate));
}

// What the offline account does not offer throws with the operation's name; a link fails as an answer.
TEST_F(OfflineAccount, OperationsItDoesNotOfferThrowNamingThemselves) {
  // No login comes first: these calls throw before they need an account.
  LocalFileAccountService service;
  const std::vector<std::pair<std::string, std::function<void()>>> unoffered = {
      {"Offline Login with title keys is not implemented", [&] { service.Login({"key"}, nullptr); }},
      {"Offline RefreshLogin is not implemented", [&] { service.RefreshLogin(nullptr); }},
      {"Offline GetTitleData is not implemented", [&] { service.GetTitleData({}, nullptr); }},
      {"Offline GetCountryLeaderboard is not implemented", [&] { service.GetCountryLeaderboard(nullptr); }},
      {"Offline PopupRetryLostConnection is not implemented", [&] { service.PopupRetryLostConnection({}, nullptr); }},
  };
  for (const auto& [message, call] : unoffered) {
    try {
      call();
      // Reached when the call returned normally, which counts as a failure; another type of
      // exception would leave the loop and fail the test as well.
      ADD_FAILURE() << message << ": nothing thrown";
    } catch (const TQV::PlayFabService::NotImplementedException& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  std::optional<PlayFabServiceResponse<bool>> linked;
  // Linking is the exception among these: it reports through the callback with an error set, so
  // the screens that ask for it can show a failed link.
  service.LinkFacebook("token", [&](const auto& r) { linked = r; });
  ASSERT_TRUE(linked);
  EXPECT_FALSE(linked->IsSuccess());
}

TEST_F(OfflineAccount, SaveCopiesTheSessionsBalancesAndItems) {
  auto* hub = Engine::GameObject::Create("GameData");
  // Adding the component is what makes GameData::Instance() find this object, and Save takes the
  // balances from the session it leads to.
  GameData* game = hub->AddComponent<GameData>();
  ASSERT_EQ(GameData::Instance(), game);
  game->playerData = std::make_shared<PlayerData>();
  auto& player = *game->playerData;
  // The last argument is a time in seconds since 1970. For HE it is 86400, one full day, which is
  // why the saved recharge time below is 2 January 1970.
  player.Currencies["CO"] = CurrencyData("CO", 120, 0, 0, int64_t{0});
  player.Currencies["HE"] = CurrencyData("HE", 2, 48, 5, int64_t{86400});
  InventoryItem hammer;
  hammer.ItemId = "Hammer";
  hammer.InstanceId = "i-1";
  hammer.RemainingUses = 2;
  InventoryItem spent = hammer;
  // A copy that differs in id and has no uses left, so its absence from the saved list can be due
  // to the zero alone.
  spent.InstanceId = "i-2";
  spent.RemainingUses = 0;
  player.UserInventory.Items = {hammer, spent};

  LocalFileAccountService service;
  LogIn(service);
  // The login has just given the account the tuning's deposits, 300 CO among them. Saving replaces
  // them with the session's 120.
  service.Save();
  const auto saved = System::FromJsonText<Harrowind::LocalFileService::SaveData>(*SaveFile::Load());
  // Equal sizes show a replacement and not a merge: the login also made a balance for ST, which
  // the session lacks, and it must not remain.
  EXPECT_EQ(saved.VirtualCurrency.size(), player.Currencies.size());
  EXPECT_EQ(saved.VirtualCurrency.at("CO"), 120);
  EXPECT_EQ(saved.VirtualCurrency.at("HE"), 2);
  EXPECT_EQ(saved.VirtualCurrencyRechargeTimes.at("HE").RechargeMax, 5);
  EXPECT_EQ(saved.VirtualCurrencyRechargeTimes.at("HE").SecondsToRecharge, 48);
  EXPECT_EQ(saved.VirtualCurrencyRechargeTimes.at("HE").RechargeTime, System::DateTime(1970, 1, 2, 0, 0, 0, System::DateTimeKind::Utc));
  ASSERT_EQ(saved.UserInventory.size(), 1u);  // the spent item is cleared
  EXPECT_EQ(saved.UserInventory[0].InstanceId, "i-1");

  std::optional<PlayFabServiceResponse<CM::ConsumeItemResult>> consumed;
  TQV::PlayFabService::ConsumeItemRequestArgs consume;
  consume.PlayFabRequest.ItemInstanceId = "i-1";
  service.ConsumeItem(consume, [&](const auto& r) { consumed = r; });
  ASSERT_TRUE(consumed);
  EXPECT_EQ(consumed->Result->ItemInstanceId, "i-1");
  // The request names no count, and the answer gives the 2 uses the item holds.
  EXPECT_EQ(consumed->Result->RemainingUses, 2);
  // Destroyed at once, so that later tests do not find this session through GameData::Instance()
  // and save its balances into their accounts.
  Engine::Object::DestroyImmediate(hub);
}

TEST_F(OfflineAccount, ConversionsToTheServiceRecords) {
  InventoryItem timed;
  timed.ItemId = "UnlimitedLives";
  timed.InstanceId = "i-1";
  timed.ItemClass = "Lives";
  // Seconds since 1970 again; the service's record wants a date, so 86400 becomes 2 January 1970.
  timed.Expiration = 86400;
  timed.CustomData = std::map<std::string, std::string>{{"x", "y"}};
  InventoryItem counted;
  counted.ItemId = "Hammer";
  counted.InstanceId = "i-2";
  counted.RemainingUses = 3;
  const auto instances = LocalFileAccountService::CreateItemInstances({timed, counted});
  ASSERT_EQ(instances.size(), 2u);
  EXPECT_EQ(instances[0].Expiration, System::DateTime(1970, 1, 2, 0, 0, 0, System::DateTimeKind::Utc));
  // An item has an expiry or a number of uses, and the one it lacks must stay unset. A zero in its
  // place would read as an item that is used up.
  EXPECT_FALSE(instances[0].RemainingUses);
  // Custom data is not carried over, although the timed item has some.
  EXPECT_TRUE(instances[0].CustomData.empty());
  EXPECT_EQ(instances[1].RemainingUses, 3);
  EXPECT_FALSE(instances[1].Expiration);
  EXPECT_EQ(instances[1].ItemInstanceId, "i-2");
}

// The facade over the offline account.
class OfflineFacade : public OfflineAccount {
 protected:
  OfflineFacade() {
    // The facade makes its implementation through this factory when a test sets the type to
    // Offline, so the factory has to be in place before that.
    AccountService::SetFactory(AccountService::AccountServiceType::Offline,
                               [] { return std::make_unique<LocalFileAccountService>(); });
  }
  ~OfflineFacade() override {
    // Hooks may refer to a test's locals, so they are removed before the account is released and
    // the base class takes down the tuning and the clock.
    AccountService::SetHooks({});
    ReleaseOfflineTestAccount();
  }
};

TEST_F(OfflineFacade, TheServerClockRunsOnRealTimeFromTheLogin) {
  auto& facade = AccountService::Instance();
  EXPECT_EQ(facade.GetCurrentServerTime(), System::DateTime::UtcNow());  // no implementation yet
  facade.SetAccountServiceType(AccountService::AccountServiceType::Offline);
  // The login comes 5 seconds after the service is made, so a clock started at creation would show
  // 95 seconds below instead of 90.
  runtime.AdvanceTime(5);
  const System::DateTime loginAt = System::DateTime::UtcNow();
  facade.Login(std::function<void(const CM::LoginResult&)>());
  runtime.AdvanceTime(90);
  // Moves the date alone, by years. The server time must not follow it: it is the login's time
  // plus the time that has really passed, here 90 seconds.
  runtime.SetUtcNow(System::DateTime(2031, 6, 1).Ticks());  // the player moves the device clock
  const auto elapsed = facade.GetCurrentServerTime().Ticks() - loginAt.Ticks();
  EXPECT_NEAR(static_cast<double>(elapsed) / System::TimeSpan::TicksPerSecond, 90.0, 0.05);
  // The backend clock the rest of the game reads agrees.
  const auto helperElapsed = TimestampHelper::CurrentServerTime().Ticks() - loginAt.Ticks();
  EXPECT_NEAR(static_cast<double>(helperElapsed) / System::TimeSpan::TicksPerSecond, 90.0, 0.05);
  EXPECT_EQ(facade.TitleUserId(), facade.UserId());
}

TEST_F(OfflineFacade, AContainerThatCouldNotBeOpenedIsPutBack) {
  std::vector<std::string> inventory{"chest-1", "other"};
  AccountService::Hooks hooks;
  // The hook takes the item out at once and hands back the step that undoes it. That step runs
  // after the hook has returned, so it keeps its own copy of the id.
  hooks.removeInventoryItem = [&](const std::string& id) -> std::function<void()> {
    std::erase(inventory, id);
    return [&inventory, id] { inventory.push_back(id); };
  };
  AccountService::SetHooks(hooks);
  auto& facade = AccountService::Instance();
  facade.SetAccountServiceType(AccountService::AccountServiceType::Offline);
  TQV::PlayFabService::UnlockContainerInstanceRequestArgs unlock;
  unlock.PlayFabRequest.ContainerItemInstanceId = "chest-1";
  EXPECT_THROW(facade.UnlockItemContainer(unlock, nullptr), TQV::PlayFabService::NotImplementedException);
  // The item was put back before the exception reached the caller. Undoing appends, so the chest
  // has moved from first to last place.
  EXPECT_EQ(inventory, (std::vector<std::string>{"other", "chest-1"}));
}

TEST_F(OfflineFacade, CloudFunctionsAnswerSuccessAtOnceThroughTheFacade) {
  auto& facade = AccountService::Instance();
  facade.SetAccountServiceType(AccountService::AccountServiceType::Offline);
  std::optional<PlayFabServiceResponse<TQV::PlayFabService::Api::Models::LevelStartResult>> answer;
  facade.LevelStart({}, [&](const auto& r) { answer = r; });
  // Nothing runs between the call and this check, so the answer has to arrive before LevelStart
  // returns.
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->IsSuccess());
  EXPECT_FALSE(answer->error);
}

}  // namespace

namespace {

TEST_F(OfflineAccount, TheRenameAndTheAvatarSurviveARestartAndTheLookupFindsOnlyTheOwnName) {
  {
    LocalFileAccountService first;
    LogIn(first);
    // Left unset unless the rename succeeds, so a refusal would fail the comparison below just as
    // a wrong name would.
    std::optional<std::string> renamed;
    CM::UpdateUserTitleDisplayNameRequest rename;
    rename.DisplayName = "Thistle";
    first.UpdateUserTitleDisplayName(rename, [&](const auto& r) {
      if (r.IsSuccess()) renamed = r.Result->DisplayName;
    });
    EXPECT_EQ(renamed, "Thistle");
    first.SetAvatarID("owl");
    CM::UpdateAvatarUrlRequest avatar;
    avatar.ImageUrl = "owl";
    bool uploaded = false;
    // This call writes the avatar to the account file, which is what lets the second service find
    // it.
    first.UpdateAvatarUrl(avatar, [&](const auto& r) { uploaded = r.IsSuccess(); });
    EXPECT_TRUE(uploaded);
  }
  LocalFileAccountService again;
  LogIn(again);
  EXPECT_EQ(again.displayName(), "Thistle");
  EXPECT_EQ(again.avatarID(), "owl");
  // Asks the restarted service for a name and reports whether it was found. Another player's name
  // and an empty one both end as an error, since the offline account knows nobody but itself.
  const auto found = [&](const std::string& name) {
    CM::GetAccountInfoRequest request;
    request.TitleDisplayName = name;
    bool success = false;
    again.GetAccountInfo(request, [&](const auto& r) { success = r.IsSuccess(); });
    return success;
  };
  EXPECT_TRUE(found("Thistle"));
  EXPECT_FALSE(found("Bramble"));
  EXPECT_FALSE(found(""));
}

}  // namespace

namespace {

// The loop's board offline: one version a week, reset on the coming Monday 00:00 UTC.
TEST(LocalFileAccountServiceLeaderboard, LoopBoardCountsWeeksAndResetsOnMonday) {
  // Taking off the four days to the first Monday, 345600 seconds, leaves 1767225600, which is
  // exactly 2922 weeks. So the version is 2922 and the board resets at the end of that week, seven
  // days from now.
  int64_t now = 1767571200;  // Monday 2026-01-05 00:00 UTC
  // The clock reads now by reference, so adding to the variable below moves the time. This test
  // has no fixture with a runtime, so it sets the sources itself.
  System::Clock::SetSources([&now] { return System::Clock::UnixEpochTicks + now * System::Clock::TicksPerSecond; },
                            [] { return 0.0; });
  LocalFileAccountService service;
  struct Answer {
    int32_t version;
    int64_t reset;
    std::string id;
  };
  const auto ask = [&service] {
    // The version starts at -1, which no week here can give, so a callback that never ran or
    // stopped at its ASSERT does not pass for an answer.
    Answer answer{-1, 0, ""};
    service.GetLeaderBoard_EGL("Serum_140", std::nullopt,
                               [&answer](const IAccountService::LeaderboardResponse& response, const std::string& id) {
                                 ASSERT_TRUE(response.Result);
                                 answer.version = response.Result->Version;
                                 answer.reset = (response.Result->NextReset->Ticks() - System::Clock::UnixEpochTicks) /
                                                System::Clock::TicksPerSecond;
                                 answer.id = id;
                               });
    return answer;
  };
  const Answer monday = ask();
  EXPECT_EQ(monday.id, "Serum_140");
  EXPECT_EQ(monday.reset, now + 7 * 86400) << "a reset at now starts the next week";
  // These add up to 604799 seconds, one short of a week: the last second that still belongs to the
  // Monday's version. One more second starts the next.
  now += 6 * 86400 + 86399;  // Sunday 23:59:59
  const Answer sunday = ask();
  EXPECT_EQ(sunday.version, monday.version);
  EXPECT_EQ(sunday.reset, monday.reset);
  now += 1;
  const Answer next = ask();
  EXPECT_EQ(next.version, monday.version + 1);
  EXPECT_EQ(next.reset, monday.reset + 7 * 86400);
  // The weekly spell-book board answers the same way, so the world tab shows its period and the
  // player's own row instead of an empty box.
  std::optional<IAccountService::LeaderboardResponse> weekly;
  std::string weeklyId;
  service.GetClashofLeaderboard("DavudAzOvuvudu", [&](const IAccountService::LeaderboardResponse& response, const std::string& id) {
    weekly = response;
    weeklyId = id;
  });
  ASSERT_TRUE(weekly && weekly->Result);
  EXPECT_EQ(weeklyId, "DavudAzOvuvudu");
  EXPECT_EQ(weekly->Result->Version, next.version);
  EXPECT_TRUE(weekly->Result->Leaderboard.empty());
  EXPECT_EQ((weekly->Result->NextReset->Ticks() - System::Clock::UnixEpochTicks) / System::Clock::TicksPerSecond, next.reset);
  // The sources refer to this test's local variable, so they must be removed before it goes out of
  // scope.
  System::Clock::SetSources(nullptr, nullptr);
}

// The catalogue answers from the built-in file as it stands at each ask: the same text twice gives
// the same answer, and a changed or damaged file is read afresh.
TEST_F(OfflineAccount, TheCatalogueFollowsItsFile) {
  // The data path belongs to the whole process. It is remembered here and set back at the end,
  // while the test reads its catalogue from a folder of its own.
  const std::string before = Engine::Application::dataPath();
  const std::filesystem::path root = std::filesystem::path(Engine::Application::persistentDataPath()) / "built-in";
  std::filesystem::create_directories(root / "Tuning/json");
  Engine::Application::SetDataPath(root.string());
  LocalFileAccountService service;
  const auto ask = [&](const std::string& version) {
    std::optional<PlayFabServiceResponse<CM::GetCatalogItemsResult>> answer;
    TQV::PlayFabService::GetCatalogItemsRequestArgs request;
    request.PlayFabRequest.CatalogVersion = version;
    service.GetCatalogItems(request, [&](const std::string&, const auto& r) { answer = r; });
    EXPECT_TRUE(answer);
    // Turns an answer into text that can be compared: each id followed by a semicolon, "refused"
    // for an error, and an empty string for a success without items.
    std::string ids = answer && answer->IsSuccess() ? "" : "refused";
    if (answer && answer->Result)
      for (const auto& item : answer->Result->Catalog) ids += item.ItemId + ";";
    return ids;
  };
  const auto write = [&](const std::string& text) { System::AtomicFile::Write((root / "Tuning/json/Catalog.json").string(), text); };
  write(R"({"CatalogVersion": "1", "Catalog": [{"ItemId": "Hammer"}, {"ItemId": "Swap"}]})");
  EXPECT_EQ(ask("1"), "Hammer;Swap;");
  EXPECT_EQ(ask("1"), "Hammer;Swap;");
  // Another version than the file's is answered with an empty catalogue and not with an error.
  EXPECT_EQ(ask("2"), "");
  write(R"({"CatalogVersion": "2", "Catalog": [{"ItemId": "Row"}]})");
  EXPECT_EQ(ask("1"), "");
  EXPECT_EQ(ask("2"), "Row;");
  // The version can still be read but the items cannot. Asking for that version is refused, while
  // version 3 still gets the empty answer, as it would from a sound file of version 2.
  write(R"({"CatalogVersion": "2", "Catalog": "none"})");
  EXPECT_EQ(ask("2"), "refused");
  EXPECT_EQ(ask("3"), "");
  write("not a catalogue");
  EXPECT_EQ(ask("2"), "refused");
  // Sound text after two damaged ones must be served again, so a refusal is not remembered past
  // the text that caused it.
  write(R"({"CatalogVersion": "2", "Catalog": [{"ItemId": "Row"}]})");
  EXPECT_EQ(ask("2"), "Row;");
  Engine::Application::SetDataPath(before);
}

}  // namespace
