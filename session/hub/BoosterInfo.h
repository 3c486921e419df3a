#pragma once
// The per-booster flags that the session keeps in the local save (whether each booster's
// introduction popup has been shown) and the booster purchase waiting to complete. Held by the
// session hub; its JSON form is {"s": [12 flags in type order]}.
#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "tuning/sheets/BoosterType.h"

class BoosterInfo {
 public:
  using BoosterType = Harrowind::TQV::BoosterType;
  static constexpr size_t Count = static_cast<size_t>(BoosterType::_Count);

  struct Booster {
    BoosterType boosterType = BoosterType::Eldermoss;
    bool hasShownPopup = false;
  };

  BoosterInfo();

  std::array<Booster, Count> boosters;
  // The booster purchase waiting for the store; -1 for none.
  int32_t pendingBoosterId = -1;

  int32_t PendingPurchaseID() const { return pendingBoosterId; }
  void SetPendingPurchaseID(int32_t value) { pendingBoosterId = value; }
  const std::array<Booster, Count>& BoosterList() const { return boosters; }

  nlohmann::ordered_json Save() const;
  // Flags the node's "s" gives replace the current ones; the rest stay. Nothing without a node.
  void Load(const nlohmann::ordered_json* node);
  // Raises the flags that the older social server's copy has raised; never lowers one.
  void Sync(const nlohmann::ordered_json* node);
};
