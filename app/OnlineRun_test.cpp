// The program played online against the local backend program on 127.0.0.1: a new device logs
// in, wins the first level and is killed; the next start logs in to the same account and goes on
// with the second level and the coins and stars the server holds; another data folder is another
// account; a server stopped mid-level and started again lets the run go on. The credentials
// reach neither the game's output nor its crash reports.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/testing/RunningProgram.h"

namespace {

namespace fs = std::filesystem;
using Dwimbles::Testing::RunningProgram;
using Json = nlohmann::json;

// A port no one listens on now.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof address;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  close(s);
  return port;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OnlineRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dwimbles-online-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    port = FreePort();
    ASSERT_GT(port, 0);
    StartBackend();
  }
  void StartBackend() {
    backend = std::make_unique<RunningProgram>(std::string(DWIMBLES_BACKEND_EXE) + " --port " + std::to_string(port) + " --data '" +
                                               (root / "server").string() + "'");
    ASSERT_TRUE(backend->WaitFor("serving")) << backend->printed;
  }
  void TearDown() override {
    backend.reset();
    fs::remove_all(root);
  }

  fs::path Folder(const std::string& name) const {
    const fs::path folder = root / name;
    fs::create_directories(folder);
    if (!fs::exists(folder / "PlayerPrefs.json")) std::ofstream(folder / "PlayerPrefs.json") << R"({"policy": 1, "PlayIntroStory": 1})";
    return folder;
  }
  // One auto-played level online; the program is killed once its table is out.
  std::string PlayOneLevel(const fs::path& folder) const {
    RunningProgram game(std::string(DWIMBLES_EXE) + " --data-dir '" + folder.string() + "' --headless --autoplay 1 --title-id LOCAL" +
                        " --backend-address http://127.0.0.1:" + std::to_string(port) + " 2>&1");
    EXPECT_TRUE(game.WaitFor("End of AutoPlay")) << game.printed;
    game.Signal(SIGKILL);
    return game.printed;
  }
  std::vector<Json> Accounts() const {
    std::vector<Json> accounts;
    for (const auto& entry : fs::directory_iterator(root / "server"))
      if (entry.path().extension() == ".json") accounts.push_back(Json::parse(Read(entry.path()), nullptr, false));
    return accounts;
  }
  static std::string Data(const Json& account, const std::string& key) {
    return account["UserData"].contains(key) ? account["UserData"][key].value("Value", "") : "";
  }

  fs::path root;
  int port = 0;
  std::unique_ptr<RunningProgram> backend;
};

TEST_F(OnlineRun, ADataFolderKeepsItsAccountAcrossStartsAndAnotherFolderIsAnotherAccount) {
  const fs::path first = Folder("first");
  const std::string played = PlayOneLevel(first);
  EXPECT_NE(played.find("Level0001         0 won"), std::string::npos) << played;
  std::vector<Json> accounts = Accounts();
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(Data(accounts[0], "LevelNumberPlayed"), "1");
  EXPECT_EQ(Data(accounts[0], "LevelsComplete"), "1");
  EXPECT_EQ(accounts[0]["Currencies"].value("ST", 0), 1);
  const int32_t coins = accounts[0]["Currencies"].value("CO", 0);
  // The first start took the new player's road.
  const std::string firstCrumbs = Read(first / "crashreports.jsonl");
  EXPECT_NE(firstCrumbs.find("Local Tuning and Catalog Loaded for New User"), std::string::npos);

  // The next start logs in to the same account: the second level is next, on the server's coins.
  const std::string again = PlayOneLevel(first);
  EXPECT_NE(again.find("Level0002         0 won"), std::string::npos) << again;
  accounts = Accounts();
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0]["Currencies"].value("ST", 0), 2);
  EXPECT_GT(accounts[0]["Currencies"].value("CO", 0), coins);
  const std::string crumbs = Read(first / "crashreports.jsonl");
  EXPECT_NE(crumbs.find("Login PostLogin Sales"), std::string::npos);
  EXPECT_NE(crumbs.find("Login GetCatalogItems Catalog Response"), std::string::npos);

  // The device id, the account's credential, stays out of what the game prints and reports.
  const std::string key = accounts[0].value("Key", "");
  ASSERT_TRUE(key.starts_with("device:"));
  const std::string device = key.substr(7);
  EXPECT_EQ(crumbs.find(device), std::string::npos);
  EXPECT_EQ(again.find(device), std::string::npos);
  EXPECT_EQ(Read(first / "analytics.jsonl").find(device), std::string::npos);

  const std::string other = PlayOneLevel(Folder("second"));
  EXPECT_NE(other.find("Level0001         0 won"), std::string::npos) << other;
  EXPECT_EQ(Accounts().size(), 2u);
}

TEST_F(OnlineRun, AStoredGamesSignInThatFailsStillStartsOnTheDeviceLogin) {
  const fs::path folder = Folder("signin");
  std::ofstream(folder / "PlayerPrefs.json") << R"({"policy": 1, "PlayIntroStory": 1, "GPS_Login": 1})";
  RunningProgram game(std::string(DWIMBLES_EXE) + " --data-dir '" + folder.string() + "' --headless --autoplay 1 --sign-in fail" +
                      " --title-id LOCAL --backend-address http://127.0.0.1:" + std::to_string(port) + " 2>&1");
  EXPECT_TRUE(game.WaitFor("End of AutoPlay")) << game.printed;
  game.Signal(SIGKILL);
  EXPECT_EQ(Accounts().size(), 1u);
}

// The server goes away while the second level is played: a request fails and brings the lost-
// connection popup; once the server is back, its try again (the auto-player's close) goes on with
// the same login and the run plays on to its end.
TEST_F(OnlineRun, TheServerStoppedMidLevelBringsTheLostConnectionPopupAndTryAgainGoesOnOnceItIsBack) {
  const fs::path folder = Folder("outage");
  RunningProgram game(std::string(DWIMBLES_EXE) + " --data-dir '" + folder.string() + "' --headless --autoplay 3 --log-console" +
                      " --title-id LOCAL --backend-address http://127.0.0.1:" + std::to_string(port) + " 2>&1");
  ASSERT_TRUE(game.WaitFor("LoadScene : total 2")) << game.printed;
  backend.reset();
  ASSERT_TRUE(game.WaitFor("Showing popup=LostConnectionPopup")) << game.printed;
  const size_t shown = game.printed.size();
  StartBackend();
  ASSERT_TRUE(game.WaitFor("End of AutoPlay")) << game.printed.substr(shown);
  game.Signal(SIGKILL);
  EXPECT_NE(game.printed.find("Level0002         0 won"), std::string::npos);
  EXPECT_NE(game.printed.find("Level0003         0 won"), std::string::npos);
  EXPECT_EQ(game.printed.find("needs a valid login", shown), std::string::npos) << "the login did not outlast the outage";
  const std::vector<Json> accounts = Accounts();
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(Data(accounts[0], "LevelsComplete"), "3");
}

// The coins the levels of a run paid, as its level-complete events report them.
int32_t CoinsEarned(const std::string& printed) {
  int32_t earned = 0;
  const std::string event = R"("name":"level_complete")";
  for (size_t at = printed.find(event); at != std::string::npos; at = printed.find(event, at + 1)) {
    const size_t coins = printed.find(R"("reward_coins":)", at);
    if (coins != std::string::npos && coins < printed.find('\n', at)) earned += std::stoi(printed.substr(coins + 15));
  }
  return earned;
}

// The server goes away for a while in the middle of a run and comes back: every level won still
// reaches it exactly once, so the account ends with the stars and records of a run with no outage,
// and with the coins of its start plus those its levels paid.
TEST_F(OnlineRun, EveryLevelWonWhileTheServerWasAwayReachesItOnce) {
  const auto run = [&](const fs::path& folder, bool outage) {
    RunningProgram game(std::string(DWIMBLES_EXE) + " --data-dir '" + folder.string() + "' --headless --autoplay 4 --seed 7 --log-console" +
                        " --title-id LOCAL --backend-address http://127.0.0.1:" + std::to_string(port) + " 2>&1");
    if (outage) {
      EXPECT_TRUE(game.WaitFor("LoadScene : total 2")) << game.printed;
      backend.reset();
      std::this_thread::sleep_for(std::chrono::seconds(6));
      StartBackend();
    }
    EXPECT_TRUE(game.WaitFor("End of AutoPlay")) << game.printed;
    game.Signal(SIGKILL);
    return game.printed;
  };
  const auto table = [](const std::string& printed) { return printed.substr(std::min(printed.find("level   "), printed.size())); };
  const std::string steady = run(Folder("steady"), false);
  ASSERT_EQ(Accounts().size(), 1u);
  const Json steadyAccount = Accounts()[0];
  const std::string interrupted = run(Folder("interrupted"), true);
  const std::vector<Json> accounts = Accounts();
  ASSERT_EQ(accounts.size(), 2u);
  const Json& interruptedAccount = accounts[0]["Key"] == steadyAccount["Key"] ? accounts[1] : accounts[0];
  for (const auto& [account, printed] : {std::pair{steadyAccount, steady}, std::pair{interruptedAccount, interrupted}}) {
    SCOPED_TRACE(table(printed));
    for (const std::string level : {"Level0001", "Level0002", "Level0003", "Level0004"})
      EXPECT_NE(printed.find(level + "         7 won"), std::string::npos);
    EXPECT_EQ(account["Currencies"].value("ST", 0), 4);
    EXPECT_EQ(Data(account, "LevelsComplete"), "4");
    const Json progress = Json::parse(Data(account, "LevelProgress"), nullptr, false);
    for (const char* level : {"Level0001", "Level0002", "Level0003", "Level0004"})
      EXPECT_EQ(progress[level].value("ltc", 0), 1) << level;
  }
  EXPECT_GT(CoinsEarned(interrupted), 0);
  EXPECT_EQ(steadyAccount["Currencies"].value("CO", 0) - CoinsEarned(steady),
            interruptedAccount["Currencies"].value("CO", 0) - CoinsEarned(interrupted))
      << table(steady) << table(interrupted);
}

// The program ends while the server is away: the level won waits in the data folder and reaches
// the server at the next start, before that start plays on.
TEST_F(OnlineRun, ALevelResultPendingAtTheEndIsSentAtTheNextStart) {
  const fs::path folder = Folder("pending");
  {
    RunningProgram game(std::string(DWIMBLES_EXE) + " --data-dir '" + folder.string() + "' --headless --autoplay 1 --log-console" +
                        " --title-id LOCAL --backend-address http://127.0.0.1:" + std::to_string(port) + " 2>&1");
    ASSERT_TRUE(game.WaitFor("LoadScene : total 1")) << game.printed;
    backend.reset();
    ASSERT_TRUE(game.WaitFor("End of AutoPlay")) << game.printed;
    game.Signal(SIGKILL);
    EXPECT_NE(game.printed.find("Level0001         0 won"), std::string::npos) << game.printed;
  }
  EXPECT_NE(Read(folder / "PlayerPrefs.json").find("PendingLevelResults"), std::string::npos);
  StartBackend();
  ASSERT_EQ(Accounts().size(), 1u);
  EXPECT_EQ(Data(Accounts()[0], "LevelsComplete"), "");

  // The start sends it before it reads the player's state: the next level is the second.
  const std::string next = PlayOneLevel(folder);
  EXPECT_NE(next.find("Level0002         0 won"), std::string::npos) << next;
  const std::vector<Json> accounts = Accounts();
  ASSERT_EQ(accounts.size(), 1u);
  const Json progress = Json::parse(Data(accounts[0], "LevelProgress"), nullptr, false);
  EXPECT_EQ(progress["Level0001"].value("ltc", 0), 1);
  EXPECT_EQ(progress["Level0002"].value("ltc", 0), 1);
  EXPECT_EQ(accounts[0]["Currencies"].value("ST", 0), 2);
  EXPECT_EQ(Read(folder / "PlayerPrefs.json").find("PendingLevelResults"), std::string::npos);
}

}  // namespace
