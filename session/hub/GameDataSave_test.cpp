/*
 * Checks what the hub's save leaves in the settings file and what a load makes of it, also after a
 * kill, a failed write, a hand edit and a restart. Tag marks the hub with one number,
 * SaveEncryptedData writes it, and WholeSaveIn recomputes the check of each key in the file and
 * returns the number, so two saves mixed in one file cannot pass for one. Writes through Prefs
 * carry matching check entries, while writes through PlayerPrefs change the bare value, which is
 * how the tests imitate tampering.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/AtomicFile.h"
#include "session/hub/EncryptedPlayerPrefs.h"
#include "session/hub/SessionTestSupport.h"
#include "testing/saves/OlderSaveFiles.h"
#include "session/ports/testing/ScopedNullPorts.h"
#include "session/ports/testing/FakeApplication.h"
#include "session/ports/testing/ScopedFake.h"

namespace {

using Engine::PlayerPrefs;
using Json = nlohmann::ordered_json;
using Prefs = EncryptedPlayerPrefs;

// The keys of the session save, in the order they are written, with their kinds.
const std::vector<std::pair<std::string, std::string>>& SaveKeys() {
  // Built once and shared by reference, since WholeSaveIn walks the list for each file it
  // examines. The kind goes into Md5Check and picks the text in CheckText, so it must match how
  // the hub saves the key.
  static const std::vector<std::pair<std::string, std::string>> keys = [] {
    std::vector<std::pair<std::string, std::string>> k = {{"GameDataVer", "int"}, {"pd", "string"}, {"sd", "string"},
                                                          {"b", "string"},        {"soc", "string"}, {"md", "string"}};
    for (const char* key : {"lty", "ltM", "ltd", "lth", "ltm", "lts", "dt", "vn", "sn"}) k.emplace_back(key, "int");
    for (const char* key : {"rp", "ia", "lp"}) k.emplace_back(key, "bool");
    k.emplace_back("lls", "int");
    k.emplace_back("wnb", "bool");
    k.emplace_back("wnp", "bool");
    for (const char* key : {"cty", "ctM", "ctd", "cth", "ctm", "cts", "lpu"}) k.emplace_back(key, "int");
    k.emplace_back("tr", "string");
    k.emplace_back("ttn", "int");
    k.emplace_back("tri", "string");
    return k;
  }();
  return keys;
}

// The text a stored value's check is made from.
std::string CheckText(const Json& value, const std::string& kind) {
  if (kind == "string") return value.get<std::string>();
  // Flags are stored as integers but checked as words: a stored 1 gives "True" here, while the
  // same 1 under an int key gives "1".
  if (kind == "bool") return value.get<int32_t>() > 0 ? "True" : "False";
  return std::to_string(value.get<int32_t>());
}

// Sets the fields the save carries to values that tell the save apart by n.
void Tag(GameData& hub, int32_t n) {
  // Tag(hub, 3) makes the file hold 3 in dt, sn and lls, "r3" in tr, and 3, "k3" and 3 inside the
  // JSON of pd, soc and tri. WholeSaveIn compares just these, so a field added here counts only
  // once it is added there too.
  hub.deviceTimeOffsetFromServer = n;
  hub.ratingWinNumber = n;
  hub.lastLevelShown = n;
  hub.lastTransactionReceipt = "r" + std::to_string(n);
  hub.playerData->overallWins = n;
  hub.socialData->lastSocialInteractionKey = "k" + std::to_string(n);
  TimedTriggerInfo trigger;
  trigger.Duration = n;
  hub.triggers = {trigger};
}

class GameDataSaveTest : public SessionTest {
 protected:
  static Json StoredFile() {
    std::string bytes;
    if (!System::AtomicFile::Read(PlayerPrefs::FilePath(), bytes)) return Json();
    return Json::parse(bytes, nullptr, false);
  }

  // The tag of the save the file holds when every key of it is there and passes its check and all
  // tagged values agree; nothing otherwise.
  static std::optional<int32_t> WholeSaveIn(const Json& file, std::string& why) {
    // The comma sets why and returns nothing in one statement. why is written on failure alone,
    // and the kill test depends on that: no tag together with an empty why means that there was no
    // file to read.
    if (!file.is_object()) return why = "no settings file", std::nullopt;
    for (const auto& [key, kind] : SaveKeys()) {
      const auto value = file.find(key);
      const auto check = file.find(key + "_encryption_check");
      const auto used = file.find(key + "_used_key");
      if (value == file.end() || check == file.end() || used == file.end()) return why = "missing " + key, std::nullopt;
      // Made again from the stored value and the key number beside it, so a match proves that
      // these entries belong together. It does not prove that different keys come from the same
      // save; the comparison of tagged values below does that.
      if (*check != Prefs::Md5Check(kind, used->get<int32_t>(), CheckText(*value, kind))) {
        return why = "check of " + key, std::nullopt;
      }
    }
    // Indexing a const object needs the key to exist, which the loop above has made sure of for
    // the names used here. pd, soc and tri are stored as strings of JSON, so they need a second
    // parse.
    const int32_t n = file["dt"].get<int32_t>();
    const bool agree = file["sn"] == n && file["lls"] == n && file["tr"] == "r" + std::to_string(n) &&
                       Json::parse(file["pd"].get<std::string>())["ow"] == n &&
                       Json::parse(file["soc"].get<std::string>())["ik"] == "k" + std::to_string(n) &&
                       Json::parse(file["tri"].get<std::string>())[0]["dr"] == n;
    if (!agree) return why = "values of two saves mixed", std::nullopt;
    return n;
  }
};

TEST_F(GameDataSaveTest, EveryKeyIsWrittenBesideItsCheckEntries) {
  GameData* hub = StartHub();
  Tag(*hub, 3);
  hub->SaveEncryptedData();
  std::string why;
  EXPECT_EQ(WholeSaveIn(StoredFile(), why), 3) << why;
  EXPECT_EQ(SaveKeys().size(), 31u);
  EXPECT_EQ(PlayerPrefs::GetInt("ttn"), 1);
  EXPECT_EQ(Json::parse(PlayerPrefs::GetString("md")), Json::parse(R"({"m": []})"));
  EXPECT_EQ(Json::parse(PlayerPrefs::GetString("sd"))["c"], Json::parse("[0, 1, -1, 4, 5]"));
}

TEST_F(GameDataSaveTest, ARecordThatCannotBeWrittenLeavesTheOldSaveWhole) {
  GameData* hub = StartHub();
  Tag(*hub, 1);
  hub->SaveEncryptedData();
  // The new tag makes any leak visible: dt would read 2 if the failed save had left it behind. The
  // bad text goes into soc, which comes after pd in the list, so a save that stored its keys one
  // by one would already have changed pd when it threw.
  Tag(*hub, 2);
  hub->socialData->lastSocialInteractionKey = "\xff";  // no JSON text can hold it
  EXPECT_ANY_THROW(hub->SaveEncryptedData());
  PlayerPrefs::Save();  // nothing of the failed save is waiting to be written either
  std::string why;
  EXPECT_EQ(WholeSaveIn(StoredFile(), why), 1) << why;
  EXPECT_EQ(PlayerPrefs::GetInt("dt"), 1);
}

// A child process saves in a loop until it is killed at a random moment; its settings file must
// then hold one of its last two saves, whole. Eight children run side by side, each in its own
// folder, to keep the many forks of a large test program quick.
TEST_F(GameDataSaveTest, AKilledSaverAlwaysLeavesOneOfItsLastTwoSavesWhole) {
  namespace fs = std::filesystem;
  using Clock = std::chrono::steady_clock;
  GameData* hub = StartHub();
  // One child's slot, used again in each round. folder and onDisk carry over, because a new child
  // starts on the file that the last one left; start sets the other fields anew.
  struct Lane {
    fs::path folder;
    std::optional<int32_t> onDisk;  // the tag the folder's file holds; nothing before the first save
    pid_t child = -1;
    int fd = -1;  // the child announces each save it starts
    int32_t first = 0;
    Clock::time_point killAt;
  };
  std::vector<Lane> lanes(8);
  for (size_t i = 0; i < lanes.size(); ++i) {
    lanes[i].folder = fs::path(Engine::Application::persistentDataPath()) / ("lane" + std::to_string(i));
    fs::create_directories(lanes[i].folder);
  }
  std::mt19937 random(20261227);
  int failures = 0;

  auto start = [&](Lane& lane, int32_t round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Each child gets its own block of 100000 tags, so a held tag tells which child wrote it. The
    // number passed in runs from 1 to 200: 20 gives tags 2000000 to 2099999, and the largest tag,
    // 20099999, still fits an int32_t.
    lane.first = round * 100000;
    lane.killAt = Clock::now() + std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(random));
    lane.child = fork();
    ASSERT_GE(lane.child, 0);
    // The child works on its own copy of the hub and turns the data path to its lane's folder. It
    // leaves through _exit, so that the parent's test state is not torn down a second time.
    if (lane.child == 0) {
      close(fds[0]);
      Engine::Application::SetPersistentDataPath(lane.folder.string());
      for (int32_t n = lane.first; n < lane.first + 100000; ++n) {
        // The tag is announced before its save starts, so the last number in the pipe is the save
        // under way or the one just finished, never one older than the file. A write this small
        // enters a pipe in one piece, so a kill cannot cut a number in half.
        if (write(fds[1], &n, sizeof n) != sizeof n) _exit(1);
        Tag(*hub, n);
        hub->SaveEncryptedData();
      }
      _exit(0);
    }
    // The parent must give up its write end, or the read loop in finish would never see the end of
    // the pipe. Doing so before the next lane forks also keeps later children from inheriting it
    // and holding it open.
    close(fds[1]);
    lane.fd = fds[0];
  };
  // Kills every child at its moment first and reaps them after, so their ends overlap.
  auto finish = [&]() {
    KillAtTheirMoments(lanes, [&](Lane& lane) {
      std::optional<int32_t> started;
      for (int32_t n = 0; read(lane.fd, &n, sizeof n) == sizeof n;) started = n;
      close(lane.fd);

      std::string bytes;
      std::string why;
      std::optional<int32_t> held;
      if (System::AtomicFile::Read((lane.folder / "PlayerPrefs.json").string(), bytes)) {
        held = WholeSaveIn(Json::parse(bytes, nullptr, false), why);
      }
      // The save under way when the kill came, or the one before it (which is the lane's earlier
      // file while this child had not finished a save yet).
      const std::optional<int32_t> before = started && *started > lane.first ? std::optional(*started - 1) : lane.onDisk;
      // With first 2000000 and started 2000005, the file must hold 2000004 or 2000005; with
      // started 2000000, the older choice is what the lane held before. Holding nothing passes
      // only if nothing was there before and why is empty, because a torn file would have filled
      // it.
      const bool whole = held || (!before && why.empty());
      const bool recent = held == before || (started && held == started);
      if (!whole || !recent) {
        ++failures;
        ADD_FAILURE() << lane.folder.filename() << ": " << (why.empty() ? "an old save" : why) << ", held "
                      << held.value_or(-1) << ", started " << started.value_or(-1);
      }
      lane.onDisk = held;
    });
  };

  // 25 rounds of 8 children: 200 kills.
  for (int32_t round = 0; round < 25 && failures < 4; ++round) {
    // All eight children are running before finish is called. The serial number is unique over the
    // whole test: round 2, lane 3 gives 2 * 8 + 3 + 1 = 20.
    for (size_t i = 0; i < lanes.size(); ++i) start(lanes[i], round * static_cast<int32_t>(lanes.size()) + static_cast<int32_t>(i) + 1);
    finish();
  }
}

TEST_F(GameDataSaveTest, AVersionWithoutCheckEntriesCountsAsNoSave) {
  PlayerPrefs::SetInt(GameData::ID_VER, GameData::FileVersion);
  PlayerPrefs::SetInt("dt", 55);
  GameData* hub = StartHub();
  EXPECT_TRUE(hub->NewSaveFileCreated);
  EXPECT_TRUE(hub->ShowWhatsNewPopUps());
  EXPECT_EQ(Prefs::LoadInt(GameData::ID_VER, -1), GameData::FileVersion);  // a fresh save over every key
  EXPECT_EQ(Prefs::LoadInt("dt", -1), 0);

  // Losing one check entry of the version key is enough to lose the save. Load then answers -1 but
  // has already written a new save, which is why the very next Load finds the current version.
  PlayerPrefs::DeleteKey(std::string(GameData::ID_VER) + "_encryption_check");
  hub->NewSaveFileCreated = false;
  EXPECT_EQ(hub->Load(), -1);
  EXPECT_TRUE(hub->NewSaveFileCreated);
  EXPECT_EQ(hub->Load(), GameData::FileVersion);
}

TEST_F(GameDataSaveTest, AHandEditedVersionNumberReadsZeroAndRaisesWhatsNew) {
  Ports::Testing::ScopedFake<Ports::Testing::FakeApplication, Ports::IApplication> application;
  application->appVersion = 149;
  GameData* hub = StartHub();
  hub->ratingVersionNumber = 150;
  hub->ratingWinNumber = 4;
  hub->SetShowWhatsNewPopUps(false);
  hub->SetShowWhatsNewButton(false);
  hub->SaveEncryptedData();
  PlayerPrefs::SetInt("vn", 149);  // its check is still the one made from 150
  EXPECT_EQ(hub->LoadEncryptedData(), GameData::FileVersion);
  EXPECT_EQ(hub->ratingVersionNumber, 149);
  // This is what shows that the edited number was refused. Had 149 been accepted, it would have
  // equalled the application's version and the wins would have stayed 4, as they do in the second
  // half of the test.
  EXPECT_EQ(hub->ratingWinNumber, 0);
  EXPECT_TRUE(hub->ShowWhatsNewPopUps());
  EXPECT_TRUE(hub->ShowWhatsNewButton());

  // An untouched save at the current version keeps its numbers and flags.
  hub->ratingWinNumber = 4;
  hub->SetShowWhatsNewPopUps(false);
  hub->SaveEncryptedData();
  hub->LoadEncryptedData();
  EXPECT_EQ(hub->ratingWinNumber, 4);
  EXPECT_FALSE(hub->ShowWhatsNewPopUps());
}

TEST_F(GameDataSaveTest, DatesOutsideTheCalendarOrBefore2013AreReplaced) {
  GameData* hub = StartHub();
  const System::DateTime now = System::DateTime::UtcNow();
  struct Case {
    System::DateTime lastLife;
    bool replaced;
  };
  // The two cases sit on either side of the limit: an hour before 2013 is replaced by the present
  // time, while the first moment of 2013 is kept.
  for (const Case& c : {Case{System::DateTime(2012, 12, 31, 23, 0, 0), true}, Case{System::DateTime(2013, 1, 1), false}}) {
    hub->lastLifeRewaredDateTime = c.lastLife;
    hub->SaveEncryptedData();
    hub->lastLifeRewaredDateTime = System::DateTime();
    hub->LoadEncryptedData();
    if (c.replaced) {
      EXPECT_NEAR((hub->lastLifeRewaredDateTime - now).TotalSeconds(), 0.0, 5.0);
    } else {
      EXPECT_EQ(hub->lastLifeRewaredDateTime.Ticks(), c.lastLife.Ticks());
    }
  }

  hub->lastChallengeDateTime = System::DateTime(2020, 3, 4, 5, 6, 7);
  hub->SaveEncryptedData();
  // These go through Prefs and so pass their checks; it is the dates they form, a month 13 and a
  // 31 February, that cannot be built. The field then keeps its value in memory, which is why 2011
  // is put there below: it shows that the age rule still runs afterwards.
  Prefs::SaveInt("ltM", 13);
  Prefs::SaveInt("ctd", 31);
  Prefs::SaveInt("ctM", 2);
  hub->lastLifeRewaredDateTime = System::DateTime(2011, 1, 1);
  hub->LoadEncryptedData();
  EXPECT_TRUE(Logged("Bad LastLifeTime"));
  EXPECT_TRUE(Logged("Bad LastChallengeTime"));
  EXPECT_NEAR((hub->lastLifeRewaredDateTime - now).TotalSeconds(), 0.0, 5.0);  // kept, then the 2012 rule
  EXPECT_EQ(hub->lastChallengeDateTime.Ticks(), System::DateTime(2020, 3, 4, 5, 6, 7).Ticks());
}

TEST_F(GameDataSaveTest, TimedTriggersKeepTheirTimesAndDropUnknownTypes) {
  GameData* hub = StartHub();
  TimedTriggerInfo trigger;
  trigger.Start = System::DateTime(2024, 1, 2, 3, 4, 5, System::DateTimeKind::Utc).AddSeconds(0.25);
  trigger.End = System::DateTime(2024, 2, 1);
  trigger.TriggeredTime = System::DateTime::UnixEpoch;
  trigger.Duration = 3600;
  hub->triggers = {trigger};
  hub->SaveEncryptedData();
  hub->triggers.clear();
  hub->LoadEncryptedData();
  ASSERT_EQ(hub->triggers.size(), 1u);
  // The type was never set: a new TimedTriggerInfo is a starterpacks trigger, which is also why
  // the ones made by Tag are not dropped as unknown.
  EXPECT_EQ(hub->triggers[0].Type, TimedTriggerType::starterpacks);
  EXPECT_EQ(hub->triggers[0].Start.Ticks(), trigger.Start.Ticks());
  EXPECT_EQ(hub->triggers[0].End.Ticks(), trigger.End.Ticks());
  EXPECT_EQ(hub->triggers[0].TriggeredTime.Ticks(), trigger.TriggeredTime.Ticks());
  EXPECT_EQ(hub->triggers[0].Duration, 3600);

  // Counted first, because entries that lack a type or are not objects must be dropped without an
  // error. A type that is present but unknown is treated differently further down: it is logged
  // and skipped, and the entry after it is still read, hence one trigger with duration 2.
  const size_t errors = log.Count(Engine::LogType::Error);
  for (const char* list : {"[]", "[{}, {}]", "[1, \"x\"]"}) {
    Prefs::SaveString("tri", list);
    hub->LoadEncryptedData();
    EXPECT_TRUE(hub->triggers.empty()) << list;
  }
  EXPECT_EQ(log.Count(Engine::LogType::Error), errors);

  Prefs::SaveString("tri", R"([{"ty": "bogus", "dr": 1}, {"ty": "starterpacks", "dr": 2}])");
  hub->LoadEncryptedData();
  ASSERT_EQ(hub->triggers.size(), 1u);
  EXPECT_EQ(hub->triggers[0].Duration, 2);
  EXPECT_TRUE(Logged("Bad Event Trigger Type"));
}

TEST_F(GameDataSaveTest, AnAbsentReceiptReadsBackEmptyAndATamperedOneAbsent) {
  GameData* hub = StartHub();
  hub->lastTransactionReceipt.reset();
  hub->SaveEncryptedData();
  hub->LoadEncryptedData();
  // Saving does not keep absent and empty apart, so a reset receipt comes back as an empty string.
  // After a load, no value means that the check failed, as with the bare write below.
  EXPECT_EQ(hub->lastTransactionReceipt, std::optional<std::string>(""));
  PlayerPrefs::SetString("tr", "forged");
  hub->LoadEncryptedData();
  EXPECT_EQ(hub->lastTransactionReceipt, std::nullopt);
}

TEST_F(GameDataSaveTest, AnOlderSaveIsTakenOverAndRewrittenInTheCurrentForm) {
  // Written before the hub starts, since start-up takes the older file over. The parts of each
  // date differ from one another, so swapped parts would show. There is no receipt in it, and that
  // must come out as an empty string.
  Testing::OlderSaves::WriteSave("save.dat", Json::parse(R"({"gd": {
        "li": {"cfl": 3}, "lty": 2020, "ltM": 5, "ltd": 6, "lth": 7, "ltm": 8, "lts": 9,
        "pd": {"ow": 12}, "sd": {"c": [2, 3]}, "b": {"s": [true]}, "soc": {"ik": "old"}, "md": {"m": []},
        "dt": 30, "vn": 150, "sn": 6, "rp": true, "ia": true, "lp": false, "lls": 17, "wnb": true, "wnp": false,
        "cty": 2021, "ctM": 1, "ctd": 2, "cth": 3, "ctm": 4, "cts": 5, "lpu": 6,
        "tri": [{"ty": "starterpacks", "st": 10.5, "ed": 20, "tt": 0, "dr": 9}]}})"));
  GameData* hub = StartHub();
  EXPECT_FALSE(hub->NewSaveFileCreated);
  EXPECT_EQ(hub->playerData->overallWins, 12);
  EXPECT_EQ(hub->dwimbletteData->Clothes, (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(hub->boosterInfo->boosters[0].hasShownPopup);
  EXPECT_EQ(hub->socialData->lastSocialInteractionKey, "old");
  EXPECT_EQ(hub->lastLifeRewaredDateTime.Ticks(), System::DateTime(2020, 5, 6, 7, 8, 9).Ticks());
  EXPECT_EQ(hub->deviceTimeOffsetFromServer, 30);
  EXPECT_EQ(hub->ratingWinNumber, 6);
  EXPECT_TRUE(hub->iapWarningDisplayed);
  EXPECT_EQ(hub->lastLevelShown, 17);
  EXPECT_EQ(hub->lastChallengeDateTime.Ticks(), System::DateTime(2021, 1, 2, 3, 4, 5).Ticks());
  EXPECT_EQ(hub->lastPurchaseUI, LastPurchaseUI::EndGame);
  EXPECT_EQ(hub->lastTransactionReceipt, std::optional<std::string>(""));
  ASSERT_EQ(hub->triggers.size(), 1u);
  EXPECT_EQ(hub->triggers[0].Duration, 9);
  EXPECT_EQ(hub->levelInfo->CurrentFailedLevel(), -1);  // the level info's local form is not read

  // The current form was written at once and wins from now on.
  EXPECT_EQ(Prefs::LoadInt("dt", -1), 30);
  // Cleared in memory, so that the 30 below has to come from the load. Getting the file version
  // back means that the current form was found.
  hub->deviceTimeOffsetFromServer = 0;
  EXPECT_EQ(hub->Load(), GameData::FileVersion);
  EXPECT_EQ(hub->deviceTimeOffsetFromServer, 30);
}

// A save outlives the runtime: a second run reads back what the first wrote.
TEST(GameDataSaveRestart, TheWholeSaveIsReadBackAfterARestart) {
  Ports::Testing::ScopedNullPorts ports;
  namespace fs = std::filesystem;
  // The process number keeps test programs that run at the same time apart. A folder left by an
  // earlier process with the same number is cleared, because a save in it would spoil the first
  // run.
  const fs::path folder = fs::temp_directory_path() / ("dw-save-restart-" + std::to_string(getpid()));
  fs::remove_all(folder);
  const System::DateTime lastLife(2024, 5, 6, 7, 8, 9, System::DateTimeKind::Utc);
  const System::DateTime challenge(2024, 2, 3, 4, 5, 6, System::DateTimeKind::Utc);
  auto boot = [&](std::optional<Engine::HeadlessRuntime>& runtime) { return StartSessionIn(runtime, folder.string()); };
  Harrowind::Utilities::Testing::TestLogCapture log;
  {
    // The runtime lives in this block, so leaving it ends the first run, and the hub pointer must
    // not be used past that point. The second block shares only the folder with this one, so what
    // it reads back must have been stored there.
    std::optional<Engine::HeadlessRuntime> runtime;
    GameData* hub = boot(runtime);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->NewSaveFileCreated);
    hub->playerData->overallWins = 5;
    hub->dwimbletteData->Clothes = std::vector<int32_t>{7, 8};
    hub->boosterInfo->boosters[3].hasShownPopup = true;
    hub->socialData->lastSocialInteractionKey = "key";
    hub->lastLifeRewaredDateTime = lastLife;
    hub->deviceTimeOffsetFromServer = 12;
    hub->ratingVersionNumber = 150;
    hub->ratingWinNumber = 3;
    hub->hasShownRatingPrompt = true;
    hub->iapWarningDisplayed = true;
    hub->hasShownFinalLevelPrompt = true;
    hub->lastLevelShown = 9;
    hub->SetShowWhatsNewButton(true);
    hub->SetShowWhatsNewPopUps(false);
    hub->lastChallengeDateTime = challenge;
    hub->lastPurchaseUI = LastPurchaseUI::StarterPack;
    hub->lastTransactionReceipt = "receipt";
    TimedTriggerInfo trigger;
    trigger.Duration = 60;
    trigger.End = System::DateTime(2030, 1, 1);
    hub->triggers = {trigger};
    hub->SaveEncryptedData();
  }
  {
    std::optional<Engine::HeadlessRuntime> runtime;
    GameData* hub = boot(runtime);
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->NewSaveFileCreated);
    EXPECT_EQ(hub->playerData->overallWins, 5);
    EXPECT_EQ(hub->dwimbletteData->Clothes, (std::vector<int32_t>{7, 8}));
    EXPECT_TRUE(hub->boosterInfo->boosters[3].hasShownPopup);
    EXPECT_EQ(hub->socialData->lastSocialInteractionKey, "key");
    EXPECT_EQ(hub->lastLifeRewaredDateTime.Ticks(), lastLife.Ticks());
    EXPECT_EQ(hub->deviceTimeOffsetFromServer, 12);
    EXPECT_EQ(hub->ratingVersionNumber, 150);
    EXPECT_EQ(hub->ratingWinNumber, 3);
    EXPECT_TRUE(hub->hasShownRatingPrompt);
    EXPECT_TRUE(hub->iapWarningDisplayed);
    EXPECT_TRUE(hub->hasShownFinalLevelPrompt);
    EXPECT_EQ(hub->lastLevelShown, 9);
    EXPECT_TRUE(hub->ShowWhatsNewButton());
    EXPECT_FALSE(hub->ShowWhatsNewPopUps());
    EXPECT_EQ(hub->lastChallengeDateTime.Ticks(), challenge.Ticks());
    EXPECT_EQ(hub->lastPurchaseUI, LastPurchaseUI::StarterPack);
    EXPECT_EQ(hub->lastTransactionReceipt, std::optional<std::string>("receipt"));
    ASSERT_EQ(hub->triggers.size(), 1u);
    EXPECT_EQ(hub->triggers[0].Duration, 60);
    EXPECT_EQ(hub->triggers[0].End.Ticks(), System::DateTime(2030, 1, 1).Ticks());
  }
  fs::remove_all(folder);
}

}  // namespace
