/*
 * Runs the facade against a recording account that answers spends and inventory reads at once,
 * inside a headless engine runtime. The fixture registers a factory for the offline kind, and a
 * test gets its account by calling SetAccountServiceType. Spend analytics and test callbacks write
 * into one shared log, so comparing that log checks their order as well as their content. Teardown
 * resets the singleton, the hooks and the factory, which outlive a single test.
 */
#include "session/account/AccountService.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/UserInventoryReloaded.h"
#include "session/player/testing/RecordingAccountService.h"
#include "session/ports/testing/FakeAnalytics.h"

namespace {

using Engine::PlayerPrefs;
using Type = AccountService::AccountServiceType;
using TQV::PlayFabService::PlayFabServiceError;
using TQV::PlayFabService::PlayFabServiceResponse;
namespace Models = TQV::PlayFabService::Api::Models;

// Answers the spends with the outcome the test chose.
class SpendingAccount : public RecordingAccountService {
 public:
  // Read when a call arrives, so a test can switch between success and failure on the same
  // account.
  bool fail = false;
  std::string userId = "player-1";
  std::string UserId() const override { return userId; }
  // Answers before returning, which lets a test inspect the log right after the call. Exactly one
  // of error and Result is filled.
  void RefillLives(int32_t, const std::string&, Callback<Models::RefillLivesResult> onResponse) override {
    PlayFabServiceResponse<Models::RefillLivesResult> response;
    if (fail) response.error = PlayFabServiceError{};
    else response.Result = Models::RefillLivesResult{};
    if (onResponse) onResponse(response);
  }
  // A success carries a default inventory result: no contents, but present, and that is enough for
  // the facade to broadcast it.
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    PlayFabServiceResponse<PlayFab::ClientModels::GetUserInventoryResult> response;
    if (fail) response.error = PlayFabServiceError{};
    else response.Result = PlayFab::ClientModels::GetUserInventoryResult{};
    if (onResponse) onResponse(response);
  }
};

// Tests reach the account through the raw pointer, which is null until they choose Type::Offline.
class Facade : public ::testing::Test {
 protected:
  Facade() {
    AccountService::SetFactory(Type::Offline, [this] {
      auto created = std::make_unique<SpendingAccount>();
      // Taken before ownership passes to the facade. The pointer is good until the facade replaces
      // or destroys its implementation.
      account = created.get();
      return created;
    });
    // A spend of 30 for extra lives in CO is logged as "spend 30 extra_lives CO".
    analyticsPort->onSpend = [this](int32_t amount, const std::string& item, const std::string& code) {
      log.push_back("spend " + std::to_string(amount) + " " + item + " " + code);
    };
  }
  // The factory captures this fixture and the hooks may capture a test's locals, so both are
  // dropped before those objects are gone. Destroying the singleton gives the next test a facade
  // with no implementation.
  ~Facade() override {
    AccountService::Destroy();
    AccountService::SetHooks({});
    AccountService::SetFactory(Type::Offline, nullptr);
  }

  Engine::HeadlessRuntime runtime;
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  SpendingAccount* account = nullptr;
  // Shared by the analytics port and the test callbacks; its order is the order in which they ran.
  std::vector<std::string> log;
};

// Covers the link together with a flag that is on, off or absent.
TEST_F(Facade, ChildSafeOnlyWithoutABackendSignIn) {
  struct Case {
    bool linked;
    std::optional<int32_t> kidsSafe;
    bool expected;
  };
  const Case cases[] = {{true, 1, false}, {true, std::nullopt, false}, {false, 1, true}, {false, 0, false}, {false, std::nullopt, false}};
  for (const auto& c : cases) {
    // Clears what the previous row stored, so an absent flag really means a missing key and not a
    // leftover value.
    PlayerPrefs::DeleteAll();
    if (c.linked) PlayerPrefs::SetString("PlayFabMasterAccount", "M1");
    if (c.kidsSafe) PlayerPrefs::SetInt("KidsSafeEnabled", *c.kidsSafe);
    // On failure a missing flag is printed as -1, which keeps it apart from a stored 0.
    EXPECT_EQ(AccountService::KidSafeActive(), c.expected) << c.linked << " " << c.kidsSafe.value_or(-1);
  }
  PlayerPrefs::SetString("PlayFabTitleAccount", "T1");
  AccountService::ClearPlayFabAccountLink();
  EXPECT_FALSE(AccountService::HasPlayFabAccountLinked());
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayFabTitleAccount"));
}

// Follows the facade from its empty state through a valid choice to a value that names no kind.
TEST_F(Facade, ChoosingTheImplementation) {
  int32_t published = 0;
  auto subscription = Rx::MessageBroker::Default().Receive<AccountService::AccountServiceTypeChanged>().Subscribe(
      [&](const AccountService::AccountServiceTypeChanged&) { ++published; });
  auto& facade = AccountService::Instance();
  EXPECT_FALSE(facade.Initialized);
  // Before a choice the optional reads give nothing, while PlayFabId needs an implementation and
  // throws.
  EXPECT_EQ(facade.TitleUserId(), std::nullopt);
  EXPECT_THROW(facade.PlayFabId(), System::InvalidOperationException);

  facade.SetAccountServiceType(Type::Offline);
  EXPECT_EQ(published, 1);
  EXPECT_EQ(facade.ServiceType, Type::Offline);
  EXPECT_TRUE(facade.Initialized);
  IAccountService* chosen = facade.Implementation();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(facade.TitleUserId(), "player-1");

  // 5 is neither PlayFab nor Offline: the type changes and a second message goes out, but the same
  // account object must remain.
  facade.SetAccountServiceType(static_cast<Type>(5));
  EXPECT_EQ(published, 2);
  EXPECT_EQ(static_cast<int32_t>(facade.ServiceType), 5);
  EXPECT_EQ(facade.Implementation(), chosen);
  // The handler refers to a local counter, so the subscription has to end before the test returns.
  subscription.Dispose();
}

// Uses one account for both outcomes; the log is cleared in between so each comparison sees a
// single call.
TEST_F(Facade, SpendAnalyticsFollowOnlySuccess) {
  auto& facade = AccountService::Instance();
  facade.SetAccountServiceType(Type::Offline);
  for (const bool fail : {false, true}) {
    log.clear();
    account->fail = fail;
    facade.RefillLives(30, "CO", [&](const auto& r) { log.push_back(r.IsSuccess() ? "callback ok" : "callback failed"); });
    if (fail) {
      EXPECT_EQ(log, std::vector<std::string>{"callback failed"});
    } else {
      // Comparing the whole vector also proves the order: analytics first, then the caller.
      EXPECT_EQ(log, (std::vector<std::string>{"spend 30 extra_lives CO", "callback ok"}));
    }
  }
}

TEST_F(Facade, OpeningAContainerRemovesItLocallyFirst) {
  auto& facade = AccountService::Instance();
  facade.SetAccountServiceType(Type::Offline);
  std::vector<std::string> calls;
  AccountService::Hooks hooks;
  // Stands in for the local inventory: it notes the removal and returns an undo that would leave
  // its own entry.
  hooks.removeInventoryItem = [&](const std::string& id) -> std::function<void()> {
    calls.push_back("remove " + id);
    return [&calls] { calls.push_back("put back"); };
  };
  AccountService::SetHooks(hooks);
  TQV::PlayFabService::UnlockContainerInstanceRequestArgs unlock;
  unlock.PlayFabRequest.ContainerItemInstanceId = "chest-1";
  facade.UnlockItemContainer(unlock, nullptr);  // the recording account answers nothing
  // No "put back" entry appears, because the call returned without throwing.
  EXPECT_EQ(calls, std::vector<std::string>{"remove chest-1"});
}

// The session reloads its balances from the broadcast; a caller that then sets the shown coins
// back for a fly-in must come after it, or the fly-in counts its coins on top of the new balance.
TEST_F(Facade, AnInventoryReadIsBroadcastBeforeTheCallerHearsIt) {
  auto& facade = AccountService::Instance();
  facade.SetAccountServiceType(Type::Offline);
  // Tells a message that points at a result from one with a null pointer, so the log shows that
  // the inventory really came along.
  auto subscription = Rx::MessageBroker::Default().Receive<UserInventoryReloaded>().Subscribe(
      [&](const UserInventoryReloaded& message) { log.push_back(message.result ? "reloaded" : "reloaded empty"); });
  for (const bool fail : {false, true}) {
    log.clear();
    account->fail = fail;
    facade.GetUserInventory([&](const auto& r) { log.push_back(r.IsSuccess() ? "callback ok" : "callback failed"); });
    if (fail) {
      // A failed read must leave no broadcast entry, only the caller's reply.
      EXPECT_EQ(log, std::vector<std::string>{"callback failed"});
    } else {
      EXPECT_EQ(log, (std::vector<std::string>{"reloaded", "callback ok"}));
    }
  }
  subscription.Dispose();
}

}  // namespace
