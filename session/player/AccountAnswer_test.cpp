/*
 * Builds answers of several steps, applies them to a player record and checks the balances that
 * result. Steps take effect in the order they were chained, so each case picks numbers that a
 * different order or a lost step would change.
 */
#include "session/player/AccountAnswer.h"

#include <gtest/gtest.h>

#include "session/player/PlayerData.h"
#include "session/player/testing/PlayerDataTestSupport.h"

namespace {

using Life = AccountAnswer::Life;

AccountAnswer::CurrencyResult BalanceOf(const std::string& code, int32_t balance) {
  AccountAnswer::CurrencyResult result;
  result.VirtualCurrency = code;
  result.Balance = balance;
  return result;
}

class AccountAnswerTest : public PlayerDataTest {};

// The callers mix life steps and balances in both orders; each must land as they named it.
TEST_F(AccountAnswerTest, StepsLandInTheOrderTheAnswerNamesThem) {
  PlayerData player;
  player.SetCurrencyData(PlayerData::CURRENCY_HE, 2, 48, 5, kNow + 600);

  // The balance is the last step, so its 2 is what remains, whatever the returned life did to the
  // count before it.
  ApplyAccountAnswer(player, AccountAnswer().WithLife(Life::Returned).WithBalance(BalanceOf(PlayerData::CURRENCY_HE, 2)));
  EXPECT_EQ(player.Lives(), 2) << "the account's balance comes after the life given back";

  ApplyAccountAnswer(player, AccountAnswer().WithBalance(BalanceOf(PlayerData::CURRENCY_HE, 1)).WithLife(Life::Refilled));
  EXPECT_EQ(player.Lives(), 5) << "the refill comes after the balance";

  // The record starts without coins, so 40 - 15 leaves 25, and the displayed count must follow the
  // held one.
  ApplyAccountAnswer(player, AccountAnswer().WithChange(PlayerData::CURRENCY_CO, 40).WithChange(PlayerData::CURRENCY_CO, -15));
  EXPECT_EQ(player.TotalCoins(), 25);
  EXPECT_EQ(player.DisplayCoins(), 25);

  ApplyAccountAnswer(player, AccountAnswer().WithBalances({{"XX", BalanceOf("XX", 9)}}));
  EXPECT_EQ(player.Currencies.count("XX"), 0u) << "a currency the record lacks stays out";
}

// A cheat that names one booster twice finds the item the first step made.
TEST_F(AccountAnswerTest, EachAnswerSeesTheStepsBeforeIt) {
  PlayerData player;
  InventoryItem hammer;
  hammer.ItemId = hammer.ItemClass = "HammerBooster";
  hammer.InstanceId = "h1";
  hammer.RemainingUses = 3;
  // The granted 3 uses and the added 10 make 13; the next answer spends one by booster type and
  // two by instance id, which leaves 10.
  ApplyAccountAnswer(player, AccountAnswer().WithGrant(hammer).WithBoosterUses(Harrowind::TQV::BoosterType::Tinkerby, 10));
  ApplyAccountAnswer(player, AccountAnswer().WithBoosterUse(Harrowind::TQV::BoosterType::Tinkerby).WithUse("h1", 2));
  EXPECT_EQ(player.UserInventory.GetRemainingUses(Harrowind::TQV::BoosterType::Tinkerby), 10);
}

}  // namespace
