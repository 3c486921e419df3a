/*
 * Drives the manager against the test client and checks what comes out at both ends: the events
 * listeners hear and the lines the analytics sink wrote to its file. The fixture resets the client
 * around each test, because its state is static and would carry over. Logins need frames to be run
 * before their outcome arrives, while graph replies are checked straight after the request.
 */
#include "social/FacebookManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/vendors/AnalyticsSink.h"

namespace {

using Network = Vendors::TestSocialNetwork;

class FacebookManagerTest : public ::testing::Test {
 protected:
  // The runtime member is built before this body and destroyed after the destructor's body, so
  // both resets happen while it exists.
  FacebookManagerTest() { Network::Reset(); }
  ~FacebookManagerTest() override {
    Network::Reset();
    // Drops the singleton together with the listeners a test added, which capture that test's
    // locals by reference. The next Instance call starts with a new manager.
    FacebookManager::Destroy();
  }

  static FacebookManager& Started() {
    FacebookManager& manager = FacebookManager::Instance();
    manager.Initialize();
    return manager;
  }

  // Reads the whole file again on each call and keeps only the social network's lines, so the
  // result covers everything sent so far, not what was added since the last call.
  static std::vector<nlohmann::json> Sent() {
    std::vector<nlohmann::json> lines;
    std::ifstream in(Vendors::AnalyticsSink::FilePath());
    for (std::string line; std::getline(in, line);) {
      nlohmann::json entry = nlohmann::json::parse(line);
      if (entry.value("service", "") == "social-network") lines.push_back(std::move(entry));
    }
    return lines;
  }

  Engine::HeadlessRuntime runtime;
};

TEST_F(FacebookManagerTest, KidSafeSendsOnlyWhatACallAllows) {
  FacebookManager& manager = Started();
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  Vendors::TestStore::Product product;
  product.metadata.localizedPrice = 4.99;
  product.metadata.isoCurrencyCode = "EUR";
  manager.logAdRevenue(0.5, "USD");
  manager.LogFacebookPurchaseEvents(1.0, product, std::nullopt);
  manager.facebookLoginEvent();
  manager.logTutorialComplete();
  manager.LogFacebookEvents("level_start", std::nullopt, false);
  // All five calls above were stopped, including the one through LogFacebookEvents whose flag is
  // false.
  EXPECT_TRUE(Sent().empty());
  manager.LogFacebookEvents("level_start", FacebookManager::Properties{{"level", int32_t{3}}}, true);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["name"], "level_start");
  EXPECT_EQ(Sent()[0]["parameters"]["level"], 3);

  // Out of kid-safe mode every one goes out; the purchase carries the store's price.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 0);
  manager.logAdRevenue(0.5, "USD");
  manager.LogFacebookPurchaseEvents(1.0, product, std::nullopt);
  manager.facebookLoginEvent();
  manager.logTutorialComplete();
  const auto sent = Sent();
  // The list is cumulative: one event let through in kid-safe mode plus the four just sent make 5,
  // so the new ones start at index 1.
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[1]["name"], "ad_revenue");
  // 0.5 survives the manager's cast to float exactly; a value such as 0.1 would not compare equal
  // to its double here.
  EXPECT_EQ(sent[1]["valueToSum"], 0.5);
  EXPECT_EQ(sent[1]["parameters"], (nlohmann::json{{"currency", "USD"}}));
  EXPECT_EQ(sent[2]["kind"], "purchase");
  // 4.99 is the product's localized price; the 1.0 passed as the first argument does not appear.
  EXPECT_EQ(sent[2]["amount"], 4.99);
  EXPECT_EQ(sent[2]["currency"], "EUR");
  EXPECT_EQ(sent[3]["name"], "login");
  EXPECT_FALSE(sent[3].contains("valueToSum"));
  EXPECT_EQ(sent[3]["parameters"], nlohmann::json::object());  // no properties: an empty map
  EXPECT_EQ(sent[4]["name"], "fb_mobile_tutorial_completion");
}

TEST_F(FacebookManagerTest, EventsBeforeInitialisingAreDropped) {
  FacebookManager& manager = FacebookManager::Instance();
  // The flag is true, so kid-safe mode cannot be what stops this event; only the missing
  // Initialize can.
  manager.LogFacebookEvents("level_start", std::nullopt, true);
  manager.logAdRevenue(1.0, "USD");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FacebookManagerTest, LoginOutcomesByMode) {
  // A row holds either a loginId or an error, and the loop uses that to pick the checks: with an
  // error the failure must carry it, without one no failure may be heard.
  struct Case {
    Network::Mode mode;
    bool initialized;
    std::optional<std::string> loginId;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {Network::Mode::Normal, true, Network::TestUserId, std::nullopt},
      {Network::Mode::None, false, std::nullopt, Network::NotAvailableError},
      {Network::Mode::Fail, true, std::nullopt, Network::LoginError},
  };
  for (const Case& c : cases) {
    Network::Reset();
    Network::SetMode(c.mode);
    FacebookManager& manager = FacebookManager::Instance();
    // The outer optional tells whether the event came at all, the inner one what id it carried.
    // With a single optional, an event without a user would look the same as no event.
    std::optional<std::optional<std::string>> initialized;
    manager.onFacebookInitialized.Add([&](const std::optional<std::string>& id) { initialized = id; });
    manager.Initialize();
    ASSERT_TRUE(initialized.has_value());  // the start-up step always hears back
    // In mode None the event is still published although the client stays uninitialised, so
    // hearing back does not by itself mean that the network can be used.
    EXPECT_EQ(Network::IsInitialized(), c.initialized);
    std::optional<std::string> loggedIn;
    std::optional<std::optional<std::string>> failed;
    int32_t logouts = 0;
    manager.onLogin.Add([&](const std::string& id) { loggedIn = id; });
    manager.onLoginFailed.Add([&](const std::optional<std::string>& error) { failed = error; });
    manager.onLogout.Add([&] { ++logouts; });
    manager.Login();
    EXPECT_FALSE(manager.IsLoggedIn());  // a frame later, as a dialog would
    runtime.RunFrames(2);
    EXPECT_EQ(loggedIn, c.loginId);
    EXPECT_EQ(manager.IsLoggedIn(), c.loginId.has_value());
    if (c.error) {
      ASSERT_TRUE(failed.has_value());
      EXPECT_EQ(*failed, c.error);
      EXPECT_FALSE(manager.AccessToken().has_value());
    } else {
      EXPECT_FALSE(failed.has_value());
      EXPECT_EQ(manager.AccessToken(), std::optional<std::string>(Network::TestAccessToken));
      manager.Logout();
      EXPECT_EQ(logouts, 1);
      EXPECT_FALSE(manager.AccessToken().has_value());
    }
    // Each row needs a manager of its own: listeners left from this pass would write to locals
    // that are gone in the next one.
    FacebookManager::Destroy();
  }
}

TEST_F(FacebookManagerTest, AFailedLoginLogsOutFirstAndACancelReportsNoError) {
  FacebookManager& manager = Started();
  manager.Login();
  runtime.RunFrames(2);
  ASSERT_TRUE(manager.IsLoggedIn());
  std::vector<std::optional<std::string>> failures;
  // Starts as true, so the final check passes only if the listener ran and found the player logged
  // out.
  bool loggedInWhenTold = true;
  manager.onLoginFailed.Add([&](const std::optional<std::string>& error) {
    failures.push_back(error);
    loggedInWhenTold = manager.IsLoggedIn();
  });
  // The order matters. This call logs the player out, which lets the empty result below count as a
  // cancel; with the player still logged in, AuthCallback would take it as a successful login.
  manager.AuthCallback({std::string("denied")});
  manager.AuthCallback({});  // nobody logged in and no error: the player cancelled
  EXPECT_EQ(failures, (std::vector<std::optional<std::string>>{std::string("denied"), std::nullopt}));
  EXPECT_FALSE(loggedInWhenTold);
}

TEST_F(FacebookManagerTest, FriendsKeepTheReplysOrderAndSkipEntriesWithoutAnId) {
  FacebookManager& manager = Started();
  std::optional<std::vector<FacebookManager::Friend>> heard;
  manager.getFriends([&](const auto& friends, const auto&) { heard = friends; });
  EXPECT_FALSE(heard.has_value());  // not logged in: none
  manager.Login();
  runtime.RunFrames(2);
  // The path must equal what getFriends builds, field order included, or the reply is not found.
  // The four elements are a complete friend, one without an id, one that is not an object, and one
  // with a numeric id, no last name and picture data without an address.
  Network::SetGraphReply("me/friends?fields=first_name,last_name,picture.width(100).height(100)", R"({"data": [
      {"id": "7", "first_name": "Ada", "last_name": "Fern", "picture": {"data": {"url": "http://p/7.jpg"}}},
      {"first_name": "NoId"},
      "not a map",
      {"id": 8, "first_name": "Bo", "picture": {"data": {}}}]})");
  std::optional<nlohmann::json> raw;
  int32_t broadcasts = 0;
  manager.onReceiveFriends.Add([&](const auto&, const auto&) { ++broadcasts; });
  manager.getFriends([&](const auto& friends, const auto& data) {
    heard = friends;
    raw = data;
  });
  ASSERT_TRUE(heard.has_value());
  ASSERT_EQ(heard->size(), 2u);
  EXPECT_EQ((*heard)[0].FullName(), "Ada Fern");
  EXPECT_EQ((*heard)[0].Picture, std::optional<std::string>("http://p/7.jpg"));
  EXPECT_EQ((*heard)[1].Id, "8");
  EXPECT_FALSE((*heard)[1].LastName.has_value());
  EXPECT_FALSE((*heard)[1].Picture.has_value());
  // The raw data keeps all four elements although only two became friends.
  EXPECT_EQ(raw->size(), 4u);
  EXPECT_EQ(broadcasts, 1);
  EXPECT_EQ(manager.friendList.size(), 2u);

  nlohmann::json none;
  // An object without "data" and text that is not JSON leave ReadFriends at different checks, but
  // both give an empty list and no exception.
  EXPECT_TRUE(FacebookManager::ReadFriends(R"({"error": 1})", none).empty());
  EXPECT_TRUE(FacebookManager::ReadFriends("not json", none).empty());
}

}  // namespace
