#pragma once
// The tuning of the treasure-hunt live event (title-data key "TreasureHuntEvent"): the extra-moves
// offers of its levels, in purchase order, and the price and size of dig refills.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class TreasureHuntEvent {
 public:
  struct ExtraMove {
    int32_t Amount = 0;
    int32_t Cost = 0;
    static constexpr auto Schema =
        System::Record<ExtraMove>(System::Field("Amount", &ExtraMove::Amount), System::Field("Cost", &ExtraMove::Cost));
  };

  std::optional<std::vector<ExtraMove>> extraMoves;
  int32_t DigRefillCost = 1000;
  int32_t DigRefillAmount = 1;
  int32_t DigAdWatchAmount = 1;
  std::string DigRefillCurrency = "CO";
  int32_t limitExtraMovesPurchases = -1;

  static constexpr auto Schema = System::Record<TreasureHuntEvent>(
      System::Field("extraMoves", &TreasureHuntEvent::extraMoves),
      System::Field("DigRefillCost", &TreasureHuntEvent::DigRefillCost),
      System::Field("DigRefillAmount", &TreasureHuntEvent::DigRefillAmount),
      System::Field("DigAdWatchAmount", &TreasureHuntEvent::DigAdWatchAmount),
      System::Field("DigRefillCurrency", &TreasureHuntEvent::DigRefillCurrency),
      System::Field("limitExtraMovesPurchases", &TreasureHuntEvent::limitExtraMovesPurchases));

  // Never fails: a text that does not read gives the defaults, with the error logged.
  static std::shared_ptr<TreasureHuntEvent> Create(std::string_view jsonPayload);
  // The offer of the idx-th purchase (from 0), or nothing.
  const ExtraMove* GetExtraMove(int32_t idx) const;
};

}  // namespace Harrowind::TQV
