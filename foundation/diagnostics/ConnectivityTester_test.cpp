/*
 * Runs the connectivity check on a headless engine with scripted echoes in place of real pings.
 * The fixture's starter notes each address and returns an echo, and Start creates the tester and
 * records its notices with their frame. The tests change the shared Echoes, advance time, then
 * compare the tester's result with the notices and the pings sent or stopped.
 */
#include "foundation/diagnostics/ConnectivityTester.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"

namespace Harrowind::Core {
namespace {

// An echo that answers a set time after it was sent, on the run's real-time clock; never while
// the test has the network off.
struct Echoes {
  // Read once, when an echo is made, so a switch takes hold with the next ping.
  bool networkOn = true;
  // Read at each isDone call, so a new value also counts for a ping under way.
  float answerAfter = 0.0f;
  std::vector<std::string> sentTo;
  int stopped = 0;
};

class ScriptedEcho : public ConnectivityTester::Probe {
 public:
  explicit ScriptedEcho(Echoes& echoes) : echoes_(echoes), sentAt_(Engine::Time::realtimeSinceStartup()), answers_(echoes.networkOn) {}
  bool isDone() override { return answers_ && Engine::Time::realtimeSinceStartup() - sentAt_ >= echoes_.answerAfter; }
  void DestroyPing() override { ++echoes_.stopped; }

 private:
  Echoes& echoes_;
  float sentAt_;
  bool answers_;
};

class ConnectivityTesterTest : public ::testing::Test {
 protected:
  ConnectivityTesterTest() {
    // Needs the runtime member first, since a new engine run goes back to the engine's ping.
    ConnectivityTester::SetProbeStarter([this](const std::string& ip) {
      echoes.sentTo.push_back(ip);
      return std::make_unique<ScriptedEcho>(echoes);
    });
  }
  ConnectivityTester* Start() {
    ConnectivityTester* tester = ConnectivityTester::Instance();
    tester->OnConnectivityChange.Add([this](bool connected) { notices.push_back({connected, Engine::Time::frameCount()}); });
    return tester;
  }

  struct Notice {
    bool connected;
    int32_t frame;
  };
  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  Echoes echoes;
  std::vector<Notice> notices;
};

TEST_F(ConnectivityTesterTest, NoticesComeOncePerChange) {
  echoes.networkOn = false;
  ConnectivityTester* tester = Start();
  EXPECT_EQ(echoes.sentTo.size(), 1u);  // the first ping goes out at once
  runtime.AdvanceTime(5.0);
  EXPECT_FALSE(tester->InternetReachable());
  EXPECT_TRUE(notices.empty());
  // One check takes about 2 seconds, 1 to time out and 1 to wait, so two pings have been given up
  // well before second 5.
  EXPECT_GE(echoes.stopped, 2);  // each unanswered ping is given up after its time-out

  echoes.networkOn = true;
  ASSERT_TRUE(runtime.RunUntil([&] { return tester->InternetReachable(); }, 300));
  const int32_t checked = Engine::Time::frameCount();
  runtime.RunFrames(1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].connected);
  EXPECT_LE(notices[0].frame - checked, 1);
  runtime.AdvanceTime(5.0);
  EXPECT_EQ(notices.size(), 1u);

  echoes.networkOn = false;
  runtime.AdvanceTime(5.0);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_FALSE(notices[1].connected);
  EXPECT_EQ(echoes.sentTo.front(), ConnectivityTester::DefaultCheckIP);
}

TEST_F(ConnectivityTesterTest, ALateAnswerCountsAsUnreachable) {
  echoes.answerAfter = 1.2f;
  ConnectivityTester* tester = Start();
  runtime.AdvanceTime(6.0);
  EXPECT_FALSE(tester->InternetReachable());
  EXPECT_TRUE(notices.empty());

  // The time-out is 1.0 seconds: 1.2 misses it, 0.9 makes it.
  echoes.answerAfter = 0.9f;
  runtime.AdvanceTime(3.0);
  EXPECT_TRUE(tester->InternetReachable());
}

TEST_F(ConnectivityTesterTest, TheAddressIsASettingAndTheLoopStartsOnce) {
  Engine::PlayerPrefs::SetString("connectivity-check-ip", "127.0.0.1");
  ConnectivityTester* tester = Start();
  ConnectivityTester::Instance();
  // A second loop would ping at once, with no frame run, and add a second address.
  tester->Init();
  EXPECT_EQ(echoes.sentTo, std::vector<std::string>{"127.0.0.1"});
}

}  // namespace
}  // namespace Harrowind::Core
