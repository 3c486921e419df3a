/*
 * Checks which news items come out as unseen and which as upcoming, depending on first login, app
 * version, claimed gifts, the clock and kid-safe mode. The manager takes its inputs from a
 * callback that returns the fixture's base, so a test changes base or the shared table and simply
 * asks again. Unseen() runs the processing step before it reads the list, while Upcoming() reads
 * straight away.
 */
#include "ui/mainmenu/news/TitleNewsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Harrowind::TQV::TitleNews;
using Harrowind::TQV::TitleNewsGifts;
using System::DateTime;

// Nine days before the fixture's clock, so an item dated one day after it is already published.
const DateTime kFirstLogin(2026, 3, 1, 12, 0, 0);

TitleNews::Data Item(const std::string& id, DateTime published) {
  TitleNews::Data item;
  item.NewsId = id;
  item.Timestamp = published;
  return item;
}

class TitleNewsRules : public ::testing::Test {
 protected:
  TitleNewsRules() {
    table = std::make_shared<TitleNews>();
    base.news = table;
    base.firstLogin = kFirstLogin;
    base.now = DateTime(2026, 3, 10, 12, 0, 0);
    base.appVersion = "2.5.1";
    manager.context = [this] { return base; };
  }
  std::vector<std::string> Unseen() {
    manager.ProcessUnseenNews();
    std::vector<std::string> ids;
    for (const auto& item : manager.GetPlayerUnseenNews()) ids.push_back(item.NewsId);
    return ids;
  }
  std::vector<std::string> Upcoming() const {
    std::vector<std::string> ids;
    for (const auto& item : manager.GetUpcomingNotificationNewsItems()) ids.push_back(item.NewsId);
    return ids;
  }

  std::shared_ptr<TitleNews> table;
  TitleNewsManager::Context base;
  TitleNewsManager manager;
};

TEST_F(TitleNewsRules, PublishedBeforeTheFirstLoginNeverShowsAtTheSameInstantItDoes) {
  // One second before the first login is too early, the very instant is not.
  table->News = {Item("before", kFirstLogin.AddSeconds(-1)), Item("same", kFirstLogin)};
  EXPECT_EQ(Unseen(), std::vector<std::string>{"same"});
  // Neither is upcoming either, even with a notification text, once the clock stands before both.
  for (auto& item : table->News) item.Notification = "soon";
  // At 11:59:50 both items, dated 11:59:59 and 12:00:00, lie in the future, so only the
  // first-login rule tells them apart.
  base.now = kFirstLogin.AddSeconds(-10);
  EXPECT_EQ(Upcoming(), std::vector<std::string>{"same"});
}

TEST_F(TitleNewsRules, VersionBoundsAreInclusive) {
  // A null bound leaves that side open. The app is at 2.5.1, so a minimum of 2.5.2 and a maximum
  // of 2.5.0 each just miss it.
  struct Case {
    const char* min;
    const char* max;
    bool shown;
  } cases[] = {{"2.5.1", nullptr, true}, {nullptr, "2.5.1", true}, {"2.5.1", "2.5.1", true},
               {"2.5.2", nullptr, false}, {nullptr, "2.5.0", false}, {"1.0", "3.0", true}};
  for (const Case& c : cases) {
    TitleNews::Data item = Item("n", kFirstLogin.AddDays(1));
    if (c.min) item.MinVersion = System::Version::Parse(c.min);
    if (c.max) item.MaxVersion = System::Version::Parse(c.max);
    table->News = {item};
    EXPECT_EQ(Unseen().size(), c.shown ? 1u : 0u) << (c.min ? c.min : "-") << " .. " << (c.max ? c.max : "-");
  }
}

TEST_F(TitleNewsRules, AClaimedGiftCountsAsViewedWithoutNewsViewed) {
  TitleNews::Data gift = Item("gift", kFirstLogin.AddDays(1));
  gift.Item = "coins_100";
  TitleNews::Data plain = Item("plain", kFirstLogin.AddDays(1));
  table->News = {gift, plain};
  base.gifts = TitleNewsGifts{};
  // Gift records are keyed by news id, as are the entries of newsViewed.
  base.gifts->Gifts["gift"] = TitleNewsGifts::Gift{"coins_100"};
  EXPECT_EQ(Unseen(), std::vector<std::string>{"plain"});
  EXPECT_EQ(manager.GetUnclaimedBundle(gift), nullptr);
  // A claimed gift record does not mark a news item without a gift; NewsViewed does.
  base.gifts->Gifts["plain"] = TitleNewsGifts::Gift{"x"};
  EXPECT_EQ(Unseen(), std::vector<std::string>{"plain"});
  base.newsViewed["plain"] = "1";
  EXPECT_TRUE(Unseen().empty());
}

TEST_F(TitleNewsRules, AFutureItemIsUpcomingNotUnseenUntilItsTime) {
  TitleNews::Data future = Item("future", base.now.AddHours(2));
  future.Notification = "New habitat tomorrow";
  TitleNews::Data silent = Item("silent", base.now.AddHours(2));
  table->News = {future, silent};
  EXPECT_TRUE(Unseen().empty());
  EXPECT_EQ(Upcoming(), std::vector<std::string>{"future"});
  // The clock now equals the publication time, which already counts as published, so both items
  // move to unseen.
  base.now = base.now.AddHours(2);
  EXPECT_EQ(Unseen(), (std::vector<std::string>{"future", "silent"}));
  EXPECT_TRUE(Upcoming().empty());
}

TEST_F(TitleNewsRules, AGiftWithoutItsOwnExpiryLastsTheDefaultTime) {
  // Published 86399 seconds ago, one second short of the default time set below.
  TitleNews::Data gift = Item("gift", base.now.AddDays(-1).AddSeconds(1));
  gift.Item = "coins_100";
  TitleNews::Data plain = Item("plain", kFirstLogin);
  table->News = {gift, plain};
  table->DefaultItemTimeSeconds = 86400;
  EXPECT_EQ(Unseen(), (std::vector<std::string>{"gift", "plain"}));
  base.now = base.now.AddSeconds(1);  // exactly one day after publication: expired
  EXPECT_EQ(Unseen(), std::vector<std::string>{"plain"});
  // Zero means no default expiry, so the gift returns although it is 86400 seconds old.
  table->DefaultItemTimeSeconds = 0;
  EXPECT_EQ(Unseen(), (std::vector<std::string>{"gift", "plain"}));
}

TEST_F(TitleNewsRules, KidSafeModeAndAMissingTableGiveNothing) {
  // With kid-safe mode off, this item would be unseen and the next one upcoming, so each list has
  // something to lose.
  TitleNews::Data now = Item("now", kFirstLogin.AddDays(1));
  TitleNews::Data later = Item("later", base.now.AddDays(1));
  later.Notification = "soon";
  table->News = {now, later};
  base.kidSafe = true;
  EXPECT_TRUE(Unseen().empty());
  EXPECT_TRUE(Upcoming().empty());
  base.kidSafe = false;
  base.news = nullptr;
  EXPECT_TRUE(Unseen().empty());
  EXPECT_TRUE(Upcoming().empty());
}

}  // namespace
