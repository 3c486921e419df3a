/*
 * Drives the balances header headlessly, with a real GameData and GameManager and a popups port
 * that only records what is opened. The fixture gives the player 1000 coins, 12 stars and 3 lives;
 * each test then builds a header from its template, changes the player or publishes a currency
 * message, and reads the header's texts and icons back. Time moves only when a test runs frames or
 * advances the runtime, so the countdown checks do not wait on a real clock.
 */
#include "rewards/CurrencyHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/MessageBroker.h"
#include "rewards/CurrencyHeaderTemplates.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "tuning/tables/BoosterList.h"
#include "ui/framework/widgets/ToastMessage.h"
#include "ui/framework/widgets/ToastTemplates.h"
#include "session/ports/testing/FakePopups.h"

namespace Harrowind::TQV {
namespace {

class CurrencyHeaderTest : public ::testing::Test {
 protected:
  // Declared before the runtime, so it is destroyed after it: objects that the runtime tears down
  // can still reach the popups port.
  Ports::Testing::ScopedFakePopups popupsPort;
  CurrencyHeaderTest() : runtime(0.02) {
    // Preferences are wiped before and after each test, because the kid-safe test leaves
    // "KidsSafeEnabled" set and that would change the coin button elsewhere.
    Engine::PlayerPrefs::DeleteAll();
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    player().SetCurrencyData(PlayerData::CURRENCY_CO, 1000, 0, 0, 0);
    player().SetCurrencyData(PlayerData::CURRENCY_ST, 12, 0, 0, 0);
    player().SetCurrencyData(PlayerData::CURRENCY_HE, 3, 1800, 5, TimestampHelper::CurrentUTCTimestamp());
    // Records the class name, with " AddMoreLives" added when that argument is 1, so one string
    // comparison checks both the popup and its argument. No popup object is made.
    popupsPort->onOpen = [this](const std::string& popupClass, const ArgBundle* args, std::function<void(Engine::GameObject*)>) {
      opened.push_back(popupClass + (args != nullptr && args->GetInt("AddMoreLives", 0) == 1 ? " AddMoreLives" : ""));
    };
    CurrencyHeaderTemplates::Register();
    ToastTemplates::Register();
    runtime.RunFrames(1);
  }
  ~CurrencyHeaderTest() override {
    Engine::PlayerPrefs::DeleteAll();
  }
  PlayerData& player() { return *hub->GetPlayerData(); }
  // Each call makes a further copy and leaves earlier ones alive. The frame that is run gives the
  // copy's components their start before a test reads them.
  CurrencyHeader* Header() {
    Engine::GameObject* copy = Engine::Object::Instantiate(std::string(CurrencyHeaderTemplates::CurrencyHeaderTemplate));
    runtime.RunFrames(1);
    return copy->GetComponent<CurrencyHeader>();
  }
  void GiveUnlimitedLives(int32_t seconds) {
    InventoryItem item;
    item.ItemClass = BoosterList::UnlimitedLivesBooster;
    item.InstanceId = "unlimited";
    item.Expiration = TimestampHelper::CurrentUTCTimestamp() + seconds;
    player().UserInventory.AddItem(item);
  }
  // Returns the first toast text found, or an empty string without one, so a missing toast fails
  // the comparison instead of crashing the test.
  static std::string ShownToast() {
    for (ToastMessage* toast : Engine::Object::FindObjectsOfType<ToastMessage>())
      if (toast->message) return toast->message->text;
    return "";
  }

  Engine::HeadlessRuntime runtime;
  GameData* hub = nullptr;
  std::vector<std::string> opened;
};

TEST_F(CurrencyHeaderTest, CoinTextFollowsTheShownCoinsAndTheBalanceUnlessIgnored) {
  CurrencyHeader* header = Header();
  EXPECT_EQ(header->totalCoins->text, "1000");
  EXPECT_EQ(header->totalStars->text, "12");
  player().SetDisplayCoins(1002);  // a coin of a fly-in lands
  EXPECT_EQ(header->totalCoins->text, "1002");
  // The balance is still 1000 here, as the 1002 was only the displayed amount. The result is
  // therefore 1500 and not 1502, which shows that a balance change replaces the displayed number.
  player().AddCurrency(PlayerData::CURRENCY_CO, 500);
  EXPECT_EQ(header->totalCoins->text, "1500");

  // The balances go on to 2000 coins and 15 stars while the texts keep 1500 and 12.
  header->ignoreUpdate = true;
  player().AddCurrency(PlayerData::CURRENCY_CO, 500);
  player().AddStars(PlayerData::CURRENCY_ST, 3);
  EXPECT_EQ(header->totalCoins->text, "1500");
  EXPECT_EQ(header->totalStars->text, "12");
  // Both fields now point at texts the header already has, and ignoreUpdate is still on: the
  // end-game counts must come through regardless. The unknown code "XX" must touch neither, or 99
  // would show up.
  header->totalSerum = header->totalCoins;  // a screen that shows the end-game count
  header->totalPumpkin = header->totalStars;
  Rx::MessageBroker::Default().Publish(UpdatedCurrency("SR", 7));
  Rx::MessageBroker::Default().Publish(UpdatedCurrency("PK", 42));
  Rx::MessageBroker::Default().Publish(UpdatedCurrency("XX", 99));
  EXPECT_EQ(header->totalSerum->text, "7");
  EXPECT_EQ(header->totalPumpkin->text, "42");
}

TEST_F(CurrencyHeaderTest, LivesShowTheCountdownFullOrTheUnlimitedTimeLeft) {
  CurrencyHeader* header = Header();
  EXPECT_EQ(header->totalLives->text, "3");
  EXPECT_TRUE(header->heartPlusIcon->activeSelf());
  // The expected text is computed from the player's own seconds, because a fixed string would
  // depend on the moment the test runs.
  EXPECT_EQ(header->livesTimer->text, DateUtils::GetCompactReadableTimeDuration(player().SecondsToNextLifeRecharge(), 2));
  header->livesButton->onClick.Invoke();
  EXPECT_EQ(opened, (std::vector<std::string>{"OutofLifesPopup AddMoreLives"}));

  player().SetLives(5);
  // Slightly over one second, so that the header's once-a-second refresh has run.
  runtime.AdvanceTime(1.1);
  EXPECT_EQ(header->livesTimer->text, "Full");
  EXPECT_FALSE(header->heartPlusIcon->activeSelf());
  header->livesButton->onClick.Invoke();
  // Still the one popup from before: with full lives the press answers with a toast.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(ShownToast(), "You have full lives");

  // 3700 seconds are 1 h 1 min 40 s. About 62 seconds later 1 h 0 min 38 s are left, so the
  // minutes have changed and the two texts must differ.
  GiveUnlimitedLives(3700);
  runtime.AdvanceTime(1.1);
  EXPECT_FALSE(header->totalLives->gameObject()->activeSelf());
  EXPECT_TRUE(header->infinitySymbol->activeSelf());
  EXPECT_EQ(header->livesTimer->text, DateUtils::GetCompactReadableTimeDuration(player().UnlimitedLivesTimeRemaining(), 2));
  const std::string before = header->livesTimer->text;
  runtime.AdvanceTime(61.0);
  EXPECT_NE(header->livesTimer->text, before);  // refreshed every second
}

TEST_F(CurrencyHeaderTest, CoinButtonOpensTheStoreExceptInKidSafeMode) {
  CurrencyHeader* header = Header();
  EXPECT_TRUE(header->coinsPlusIcon->activeSelf());
  header->totalCoinsButton->onClick.Invoke();
  EXPECT_EQ(opened, (std::vector<std::string>{"StorePopup"}));

  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  // A new header is built after the preference is set, so the test does not ask a live header to
  // notice the change.
  CurrencyHeader* kidSafe = Header();
  EXPECT_FALSE(kidSafe->coinsPlusIcon->activeSelf());
  kidSafe->totalCoinsButton->onClick.Invoke();
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(CurrencyHeaderTest, CoinsSpentAnimationMakesTenCoinsAndKeepsTheNumbers) {
  // A bare object is enough for counting coins; an icon template that is already registered stays
  // in place.
  if (!Engine::Templates::Has("Prefabs/Icon_Coin"))
    Engine::Templates::Register("Prefabs/Icon_Coin", [] { return Engine::CreateUiObject("Icon_Coin")->gameObject(); });
  CurrencyHeader* header = Header();
  header->PlayCoinsReduceAnimation();
  // Counted without running a frame, so all ten coins must be made within the call itself.
  EXPECT_EQ(header->coinsIcon->transform()->childCount(), 10);
  runtime.AdvanceTime(7.0);
  EXPECT_EQ(header->totalCoins->text, "1000");
}

}  // namespace
}  // namespace Harrowind::TQV
