// The rules of level results, lives, spends and adverts.
#include <algorithm>

#include "backend/grants/GrantRuleSupport.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/ExtraMoves.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/LevelList.h"

namespace Harrowind::Grants::Rules {

// --- level results

// The difficulty multiplier of a level's coins, from the level list's row of that level.
static int32_t CoinMultiplier(const GrantTuning& tuning, int32_t level) {
  if (!tuning.levels || level < 1 || static_cast<size_t>(level) > tuning.levels->episodes.size()) return 1;
  const auto& row = tuning.levels->episodes[static_cast<size_t>(level - 1)];
  if (!row) return 1;
  switch (row->LevelDifficulty) {
    case ELevelDifficulty::Hard: return 2;
    case ELevelDifficulty::VeryHard: return 3;
    default: return 1;
  }
}

// The highest level the account has completed, by its own records.
static int32_t HighestCompleted(const GrantLedger& ledger) {
  return std::max(WholeText(ledger.UserData("LevelsComplete")), WholeText(ledger.UserData("LevelNumberCompleted")));
}

// The answered attempts, kept parsed beside the text last written for them: every result reads
// the record back and writes it again, and it grows to hundreds of entries. A record that is not
// that text (another account's, or changed since) is parsed as stored.
struct KeptAnswers {
  bool held = false;
  std::string text;
  Json value;
};
static KeptAnswers& Kept() {
  thread_local KeptAnswers kept;
  return kept;
}
static Json TakeAnswers(const std::optional<std::string>& text) {
  KeptAnswers& kept = Kept();
  if (kept.held && text && *text == kept.text) {
    kept.held = false;
    return std::move(kept.value);
  }
  return Record(text, Json::array());
}
static void StoreAnswers(GrantLedger& ledger, Json answers) {
  std::string text = answers.dump();
  ledger.SetReadOnlyData(kAnsweredAttempts, text);
  Kept() = {true, std::move(text), std::move(answers)};
}

GrantAnswer LevelStart(const Json& p, GrantLedger& ledger, const GrantTuning&) {
  if (!ledger.KeepsAttempts()) return Data(Json::object());
  const std::string name = Text(p, "LevelName").value_or("");
  if (name.empty()) return Refused("a level start names no level");
  Json started = Record(ledger.ReadOnlyData(kStartedAttempts), Json::object());
  const int32_t open = started.contains(name) && started[name].is_number_integer() ? started[name].get<int32_t>() : 0;
  started[name] = std::min(open + 1, GrantRules::OpenAttemptsPerLevel);
  ledger.SetReadOnlyData(kStartedAttempts, started.dump());
  return Data(Json::object());
}

GrantAnswer LevelComplete(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  const std::string attempt = Text(p, "AttemptId").value_or("");
  Json answered = TakeAnswers(ledger.ReadOnlyData(kAnsweredAttempts));
  if (!attempt.empty())
    for (const auto& seen : answered)
      if (seen.is_object() && seen.value("Id", "") == attempt) return Data(seen.contains("Data") ? seen["Data"] : Json::object());

  int32_t level = Whole(p, "Level", 0);
  const std::string name = Text(p, "LevelName").value_or("");
  const bool completed = Flag(p, "LevelCompleted", false);
  const std::string type = Text(p, "LevelType").value_or(kProgression);
  const int32_t coins = Whole(p, "CoinsEarned", 0);
  const int32_t books = Whole(p, "NumSpellbooks", 0);
  const bool progression = type == kProgression;
  const auto n = tuning.levels ? static_cast<int32_t>(tuning.levels->episodes.size()) : 0;

  if (progression && completed && n >= 1 && level > n) return Refused("there is no level " + std::to_string(level));
  if (progression && n >= 1) level = std::clamp(level, 1, n);
  const int32_t coinCap = Constants(tuning).LevelCoinRewardCap * CoinMultiplier(tuning, level);
  if (coins < 0 || coins > coinCap)
    return Refused(std::to_string(coins) + " coins are more than " + (name.empty() ? "a level" : name) + " can give");
  const int32_t bookCap = Constants(tuning).LevelSpellbookCap;
  if (books < 0 || books > bookCap) return Refused(std::to_string(books) + " spell books are more than a level can give");

  Json started = Record(ledger.ReadOnlyData(kStartedAttempts), Json::object());
  if (ledger.KeepsAttempts()) {
    if (progression && completed && level > HighestCompleted(ledger) + 1)
      return Refused("level " + std::to_string(level) + " is not unlocked yet");
    // Every result takes one started attempt of its level, except the first win of the next
    // level, which the account can only earn once. A result with an attempt id of its own stands
    // for its start (that id is answered once): a start lost while the backend was away must not
    // cost the player the result they earned, and a start costs nothing, so this gives no more.
    const bool firstWin = progression && completed && level == HighestCompleted(ledger) + 1;
    const int32_t open = started.contains(name) && started[name].is_number_integer() ? started[name].get<int32_t>() : 0;
    if (open >= 1) {
      if (open == 1) started.erase(name);
      else started[name] = open - 1;
      ledger.SetReadOnlyData(kStartedAttempts, started.dump());
    } else if (!firstWin && attempt.empty()) {
      return Refused("no started attempt of " + (name.empty() ? std::string("that level") : name));
    }
  }

  if (progression) {
    if (!name.empty())
      if (const auto progress = ledger.CountPlay(name, completed)) ledger.SetUserData("LevelProgress", *progress);
    ledger.SetUserData("LevelNumberPlayed", std::to_string(level));
    if (completed) {
      ledger.ChangeCurrency(kStars, 1);
      ledger.SetUserData("LevelNumberCompleted", std::to_string(level));
      if (level > WholeText(ledger.UserData("LevelsComplete"))) ledger.SetUserData("LevelsComplete", std::to_string(level));
      if (tuning.boosters)
        if (const auto unlocked = GrantRules::UnlockBoosters(*tuning.boosters, level, ledger))
          ledger.SetUserData("ItemsUnlocked", Json(*unlocked).dump());
    }
  }
  if (coins != 0) ledger.ChangeCurrency(kCoins, coins);
  ledger.SetReadOnlyData(kLastResultCoins, Json{{"Coins", coins}, {"Doubled", false}}.dump());

  // The spell books count on the weekly board and on the player's country board.
  if (books > 0) {
    const std::string country = Text(p, "Country").value_or("");
    const bool listed = tuning.leaderboards && !country.empty() &&
                        std::find(tuning.leaderboards->Countries.begin(), tuning.leaderboards->Countries.end(), country) !=
                            tuning.leaderboards->Countries.end();
    ledger.AddStatistic(kWeeklyBoard, books);
    ledger.AddStatistic(std::string(kWeeklyBoard) + "_" + (listed ? country : "OtherCountries"), books);
  }

  Json data{{"UserData", Json::object()},
            {"Currencies",
             {{kCoins, Entry(kCoins, ledger.Balance(kCoins), coins)},
              {kStars, Entry(kStars, ledger.Balance(kStars), progression && completed ? 1 : 0)}}}};
  if (!attempt.empty()) {
    answered.push_back(Json{{"Id", attempt}, {"Data", data}});
    while (answered.size() > GrantRules::KeptAttempts) answered.erase(answered.begin());
    StoreAnswers(ledger, std::move(answered));
  }
  return Data(std::move(data));
}

// --- lives and spends

GrantAnswer RefillLives(const Json&, GrantLedger& ledger, const GrantTuning& tuning) {
  const int32_t cost = Constants(tuning).HeartRefillCost;
  const std::string code = Constants(tuning).HeartRefillCurrency;
  // A player short of the price keeps what they have.
  if (ledger.Balance(code) < cost) return Refused("not enough " + code, GrantRules::InsufficientFunds);
  if (cost > 0) ledger.ChangeCurrency(code, -cost);
  ledger.RefillLives();
  const int32_t lives = ledger.Balance(kLives);
  return Data(Currencies({{kLives, Entry(kLives, lives, lives)}}));
}

GrantAnswer AddLives(const Json& p, GrantLedger& ledger, const GrantTuning&) {
  int32_t amount = Whole(p, "Amount", 0);
  if (amount < 1 || !ledger.HasCurrency(kLives)) return Data(Currencies());
  const int32_t value = ledger.Balance(kLives);
  const int32_t max = ledger.RechargeMax(kLives);
  if (static_cast<int64_t>(value) + amount > max) amount = max - value;
  if (max < 1 || amount < 1) return Data(Currencies());
  ledger.ChangeCurrency(kLives, amount);
  return Data(Currencies({{kLives, Entry(kLives, ledger.Balance(kLives), amount)}}));
}

GrantAnswer SpendCurrency(const Json& p, GrantLedger& ledger, const GrantTuning&) {
  const int32_t amount = Whole(p, "Amount", 0);
  const std::string code = Text(p, "CurrencyCode").value_or("");
  if (amount <= 0 || code.empty() || !ledger.HasCurrency(code)) return Data(Currencies());
  const int32_t balance = ledger.Balance(code);
  // A spend above the balance is refused; the caller opens the out-of-coins offer.
  if (balance < amount) return Refused("not enough " + code, GrantRules::InsufficientFunds);
  ledger.ChangeCurrency(code, -amount);
  return Data(Currencies({{code, Entry(code, balance - amount, -amount)}}));
}

GrantAnswer PurchaseExtraMoves(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  if (!tuning.extraMoves || tuning.extraMoves->Moves.empty())
    throw System::InvalidOperationException("the extra-moves table has no rows");
  const auto rows = static_cast<int32_t>(tuning.extraMoves->Moves.size());
  const int32_t count = std::max(Whole(p, "PurchaseCount", 1), 1);
  const int32_t price = tuning.extraMoves->Moves[static_cast<size_t>(std::min(count, rows) - 1)].Cost;
  if (price <= 0) return Data(Currencies());
  const int32_t coins = ledger.Balance(kCoins);
  if (coins < price) return Refused("not enough coins", GrantRules::InsufficientFunds);
  ledger.ChangeCurrency(kCoins, -price);
  return Data(Currencies({{kCoins, Entry(kCoins, coins - price, -price)}}));
}

// The caller adds the change itself: the answer reports the balance before it.
GrantAnswer CheatAddCurrency(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  const int32_t amount = Whole(p, "Amount", 0);
  const std::string code = Text(p, "CurrencyCode").value_or("");
  if (code.empty() || amount <= 0) return Data(Currencies());
  if (!tuning.debugGrants) return Refused("currency grants are switched off");
  if (!ledger.HasCurrency(code)) throw System::ArgumentException("no currency " + code);
  const int32_t before = ledger.Balance(code);
  ledger.ChangeCurrency(code, amount);
  return Data(Currencies({{code, Entry(code, before, amount)}}));
}

// An advert pays one prize-wheel booster, or the coins of the last level result once more.
GrantAnswer WatchAdReward(const Json& p, GrantLedger& ledger, const GrantTuning&) {
  static const std::vector<std::string> wheelBoosters = {"RowBooster", "SwapBooster", "HammerBooster"};
  const std::string rewardId = Text(p, "RewardId").value_or("");
  const std::string code = Text(p, "CurrencyCode").value_or("");
  if (code.empty()) {
    if (std::find(wheelBoosters.begin(), wheelBoosters.end(), rewardId) == wheelBoosters.end())
      return Refused("no advert reward " + rewardId);
    ledger.GrantItems({rewardId});
    return Data(true);
  }
  const int32_t amount = Whole(p, "Amount", 0);
  Json last = Record(ledger.ReadOnlyData(kLastResultCoins), Json::object());
  if (code != kCoins || !rewardId.empty() || amount <= 0 || amount > last.value("Coins", 0) || last.value("Doubled", true))
    return Refused("no advert coins of " + std::to_string(amount));
  last["Doubled"] = true;
  ledger.SetReadOnlyData(kLastResultCoins, last.dump());
  ledger.ChangeCurrency(kCoins, amount);
  return Data(true);
}

}  // namespace Harrowind::Grants::Rules

namespace Harrowind::Grants {

std::optional<std::vector<std::string>> GrantRules::UnlockBoosters(const TQV::BoosterList& boosters, int32_t level,
                                                                   GrantLedger& ledger) {
  std::vector<const TQV::BoosterList::Data*> qualifying;
  for (const auto& [type, row] : boosters.Items)
    if (row.UnlockLevel == level + 1) qualifying.push_back(&row);
  if (qualifying.empty()) return std::nullopt;
  std::vector<std::string> unlocked = ledger.UnlockedBoosters();
  std::vector<std::string> rewards;
  for (const auto* row : qualifying) {
    if (std::find(unlocked.begin(), unlocked.end(), row->ItemClass) != unlocked.end()) continue;
    if (!row->UnlockRewardItemId.empty()) rewards.push_back(row->UnlockRewardItemId);
    unlocked.push_back(row->ItemClass);
  }
  ledger.SetUnlockedBoosters(unlocked);
  if (!rewards.empty()) ledger.GrantItems(rewards);
  return unlocked;
}

}  // namespace Harrowind::Grants
