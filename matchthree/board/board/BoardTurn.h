#pragma once
// The turn state of the board: the round's result once decided, the state asked for while a
// cascade or the win animation ran, the hint of the last search, the idle countdown to the next
// hint, the cells reserved for thrown pieces, the blocks aimed at, and the power-tile charge.
// Reading is open; changes go through the member functions.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/board/GameResult.h"
#include "matchthree/board/board/HintData.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchBaseBlock;

// One targeted block: who aims at it and what it was when aimed at.
struct TargetInfo {
  Engine::Ref<MatchBaseBlock> attacker;
  Engine::Ref<MatchBaseBlock> target;
  EBlockType type = EBlockType::None;
  EColorType color = EColorType::None;
};

class BoardTurn {
 public:
  using Cell = std::pair<int32_t, int32_t>;

  const GameResult& gameResult() const { return gameResult_; }
  const MatchThreeState& reservedState() const { return reservedState_; }
  const std::optional<HintData>& worstHint() const { return worstHint_; }
  const float& inactivityTimer() const { return inactivityTimer_; }
  const std::vector<Cell>& ReservedTargets() const { return reservedTargets_; }
  const std::vector<Cell>& ReservedDebug() const { return reservedDebug_; }
  const int32_t& indexReserved() const { return indexReserved_; }
  const std::vector<TargetInfo>& targettedList() const { return targetted_; }
  const int32_t& PowerTileChargePoints() const { return chargePoints_; }
  const float& PowerTileChargeMultiplier() const { return chargeMultiplier_; }
  const bool& IsHoldUseSpellbookCharge() const { return holdSpellbookCharge_; }

  void SetGameResult(GameResult result) { gameResult_ = result; }
  void ReserveState(MatchThreeState state) { reservedState_ = state; }
  // The reserved state, leaving none reserved.
  MatchThreeState TakeReservedState() { return std::exchange(reservedState_, MatchThreeState::None); }
  void SetWorstHint(std::optional<HintData> hint) { SetWorstHint(hint ? &*hint : nullptr); }
  // The hint is copied into the storage the last one left, so that a search at every rest does
  // not allocate; none (nullptr) keeps that storage aside.
  void SetWorstHint(const HintData* hint) {
    if (hint == nullptr) {
      if (worstHint_) spareHint_ = std::move(*worstHint_);
      worstHint_.reset();
      return;
    }
    if (!worstHint_) worstHint_.emplace(std::move(spareHint_));
    *worstHint_ = *hint;
  }
  // Runs `find` (true when it found a hint) on storage kept from search to search and sets its result.
  template <class Find>
  void SearchWorstHint(Find&& find) {
    SetWorstHint(find(searchHint_) ? &searchHint_ : nullptr);
  }
  void ResetInactivityTimer(float total) { inactivityTimer_ = total; }

  // Reserved cells are handed out in order, each once until the reservations are rewound.
  void ReserveTarget(int32_t x, int32_t y) { reservedTargets_.emplace_back(x, y); }
  bool TryTakeReservedTarget(Cell& cell);
  void RewindReservedTargets() { indexReserved_ = 0; }
  // The debug reservations: the first stays until a thrown piece takes it.
  void ReserveDebug(int32_t x, int32_t y) { reservedDebug_.emplace_back(x, y); }
  void DropFirstDebugReservation();

  void AddTargetted(TargetInfo info) { targetted_.push_back(std::move(info)); }
  void RemoveTargetted(const MatchBaseBlock* attacker);

  void SetChargePoints(int32_t points) { chargePoints_ = points; }
  void AddChargePoints(int32_t points) { chargePoints_ += points; }
  void SetChargeMultiplier(float multiplier) { chargeMultiplier_ = multiplier; }
  void SetHoldUseSpellbookCharge(bool hold) { holdSpellbookCharge_ = hold; }

 private:
  GameResult gameResult_ = GameResult::None;
  MatchThreeState reservedState_ = MatchThreeState::None;
  std::optional<HintData> worstHint_;
  HintData spareHint_;
  HintData searchHint_;
  float inactivityTimer_ = 0.0f;
  std::vector<Cell> reservedTargets_;
  std::vector<Cell> reservedDebug_;
  int32_t indexReserved_ = 0;
  std::vector<TargetInfo> targetted_;
  int32_t chargePoints_ = 0;
  float chargeMultiplier_ = 0.0f;
  bool holdSpellbookCharge_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
