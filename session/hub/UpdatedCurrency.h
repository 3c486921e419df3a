#pragma once
// The broker message that carries a new event count to every currency header: "SR" the end-game
// loop's, "PK" the running seasonal event's. The level screens and the events publish it below
// the header, so it is declared where all of them see it.
#include <cstdint>
#include <string>
#include <utility>

namespace Harrowind::TQV {

struct UpdatedCurrency {
  std::string code;
  int32_t total = 0;
  UpdatedCurrency(std::string currencyCode, int32_t newTotal) : code(std::move(currencyCode)), total(newTotal) {}
};

}  // namespace Harrowind::TQV
