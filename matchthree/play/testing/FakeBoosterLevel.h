/*
 * Keeps its state in public fields that a test can set before the code under test runs and read
 * afterwards. The level half turns calls into counters, a last value or an ordered list; the stock
 * half answers from a map and a lock list while logging what is consumed. The two halves share
 * nothing, so consuming a booster from the stock leaves the level's boostersUsed alone.
 */
#pragma once
// Test support: the level and the player's stock as the boosters see them, as plain counters.
#include <map>
#include <vector>

#include "matchthree/play/boosters/IBoosterLevel.h"

namespace Harrowind::TQV::MatchThree {

class FakeBoosterLevel : public IBoosterLevel {
 public:
  int32_t remaining = 10;
  int32_t consecutiveFails = 3;
  int32_t boostLimit = 0;
  int32_t purchasedMoves = 0;
  int32_t boostersUsed = 0;
  int32_t random3 = 0;
  TileCoordinate target{0, 0};
  std::vector<BoosterType> activated;
  std::vector<PurchaseBoosterType> purchases;
  std::vector<BoosterType> freeMarksCleared;

  int32_t RemainingLimit() const override { return remaining; }
  void LowerConsecutiveFails() override { --consecutiveFails; }
  // Leaves remaining as it is: from the defaults, awarding 5 gives boostLimit 5 and purchasedMoves
  // 5 while RemainingLimit still answers 10.
  void AwardBoostLimit(int32_t amount) override {
    boostLimit += amount;
    purchasedMoves += amount;
  }
  void CountBoosterUsed(BoosterType) override { ++boostersUsed; }
  void SetRandom3Count(int32_t count) override { random3 = count; }
  void SetBoosterTarget(const TileCoordinate& cell) override { target = cell; }
  TileCoordinate BoosterTarget() const override { return target; }
  void OnEventActivatedBooster(BoosterType type) override { activated.push_back(type); }
  void ShowPurchasePopup(PurchaseBoosterType kind, int32_t, bool) override { purchases.push_back(kind); }
  void ClearFreeMark(BoosterType type) override { freeMarksCleared.push_back(type); }
};

class FakeBoosterStock : public IBoosterStock {
 public:
  std::map<BoosterType, int32_t> uses;
  std::vector<BoosterType> locked;
  std::vector<BoosterType> consumed;

  bool IsListed(BoosterType) const override { return true; }
  bool IsUnlocked(BoosterType type) const override {
    for (BoosterType l : locked)
      if (l == type) return false;
    return true;
  }
  // A type without an entry answers -1, which keeps it apart from an entry that has run down to 0.
  int32_t RemainingUses(BoosterType type) const override {
    const auto found = uses.find(type);
    return found != uses.end() ? found->second : -1;
  }
  // Logs the type even when uses has no entry for it, so Spent also counts boosters whose stock
  // was never set.
  void Consume(BoosterType type) override {
    consumed.push_back(type);
    if (auto found = uses.find(type); found != uses.end()) --found->second;
  }
  int32_t Spent(BoosterType type) const {
    int32_t n = 0;
    for (BoosterType c : consumed) n += c == type ? 1 : 0;
    return n;
  }
};

}  // namespace Harrowind::TQV::MatchThree
