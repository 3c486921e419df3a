// The session holder's purchase dates: the days since the last purchase (since install for a
// player who never bought) and the running gold cart's end, again after each completed purchase.
#include "services/analytics/SessionHolder.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "session/hub/GameData.h"
#include "session/hub/StoreManagerIAPSuccess.h"
#include "session/player/testing/RecordingAccountService.h"
#include "store/StoreManager.h"
#include "tuning/titledata/TuningData.h"

namespace {

// Every date in the tests is computed from this fixed login time, so the expected day counts do
// not depend on the day the tests run.
const System::DateTime kLogin{2027, 3, 20, 12, 0, 0};

class InstalledAccount : public RecordingAccountService {
 public:
  // The extra three hours check that part days are dropped: 10 days and 3 hours since install must
  // count as 10.
  System::DateTime playerCreatedTime() const override { return kLogin.AddDays(-10).AddHours(-3); }
};

class SessionHolderDates : public ::testing::Test {
 protected:
  SessionHolderDates() {
    // The factory is registered before the type is selected, so that the offline service is an
    // InstalledAccount with the fixed login and install times.
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, [] {
      auto created = std::make_unique<InstalledAccount>();
      created->loginServerTime = kLogin;
      return created;
    });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    // The only constant loaded is the 30 active days, which the gold cart test adds to its
    // purchase date.
    const auto loaded =
        Harrowind::TQV::TuningData::Instance().Load(Harrowind::TQV::TitleDataMap{{"TitleConstants", R"({"GoldCartActiveDays": 30})"}}, false);
    EXPECT_TRUE(loaded) << loaded.key << ": " << loaded.error;
    Engine::GameObject* hubObject = Engine::GameObject::Create("GameData");
    hub = hubObject->AddComponent<GameData>();
    runtime.RunFrames(1);
    // store() dereferences this pointer, so it has to be set before a test body runs.
    hub->StoreManager = std::make_shared<StoreManager>(hubObject);
    holder = Engine::GameObject::Create("Analytics")->AddComponent<SessionHolder>();
  }
  // The tuning data and the account service are reached through static instances that outlive the
  // fixture, so they are released here, before the next test sets up its own.
  ~SessionHolderDates() override {
    Harrowind::TQV::TuningData::Destroy();
    ReleaseOfflineTestAccount();
  }
  StoreManager& store() { return *hub->StoreManager; }

  Engine::HeadlessRuntime runtime;
  GameData* hub = nullptr;
  SessionHolder* holder = nullptr;
};

TEST_F(SessionHolderDates, DaysSinceTheLastPurchaseOrSinceInstall) {
  struct Case {
    std::optional<double> purchasedDaysAgo;
    int32_t days;
  };
  // No purchase counts from install (10), 3.5 days round down to 3, 0.2 to 0, and a purchase dated
  // a day after the login gives 0, not -1.
  for (const Case c : {Case{std::nullopt, 10}, Case{3.5, 3}, Case{0.2, 0}, Case{-1.0, 0}}) {
    SCOPED_TRACE(c.days);
    store().LastIAPPurchaseDate.reset();
    if (c.purchasedDaysAgo) store().LastIAPPurchaseDate = kLogin.AddDays(-*c.purchasedDaysAgo);
    // No case expects -7, so an update that writes nothing fails the check.
    holder->lastIAPdays = -7;
    holder->UpdateLastPurchaseDate();
    EXPECT_EQ(holder->lastIAPdays, c.days);
  }
}

TEST_F(SessionHolderDates, TheGoldCartEndsItsActiveDaysAfterItsPurchaseAndAPurchaseMovesBothDates) {
  holder->UpdateGoldCartPurchaseEndDate();
  EXPECT_FALSE(holder->goldCartPurchaseEndDate.has_value()) << "no purchase, no end";
  store().LastIAPPurchaseDate = kLogin.AddDays(-20);
  holder->UpdateLastPurchaseDate();
  EXPECT_EQ(holder->lastIAPdays, 20);

  // A gold cart bought now: the store has set both dates when the purchase's balances arrive.
  store().LastIAPPurchaseDate = kLogin;
  store().GoldCartPurchaseDate = kLogin;
  // No update method is called after this message, so the checks below pass only if the holder
  // reacts to it: the days go from 20 to 0 and the end becomes 19 April 2027, 12:00.
  Rx::MessageBroker::Default().Publish(Harrowind::TQV::StoreManagerIAPSuccess{});
  EXPECT_EQ(holder->lastIAPdays, 0);
  // The assertion stops the test here when the date is missing, because the next line dereferences
  // it.
  ASSERT_TRUE(holder->goldCartPurchaseEndDate.has_value());
  EXPECT_EQ(*holder->goldCartPurchaseEndDate, kLogin.AddDays(30));
}

}  // namespace
