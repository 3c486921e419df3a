#pragma once
// The level's in-level boosters: one booster object per kind, the four kinds on the HUD slots,
// the booster selected on the HUD and waiting for a target cell, the booster whose effect is
// running, and the boosters that are free in this level. Made by the level controller at level
// start, bound to the board, alive as long as the level.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "matchthree/play/boosters/BaseMatchBooster.h"
#include "matchthree/play/boosters/IBoosterLevel.h"
#include "platform/engine/Ref.h"
#include "tuning/sheets/BoosterType.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

class MatchBoosterHandler {
 public:
  // The limit boosts of the extra-moves and extra-time boosters.
  static inline int32_t nibblordBoosterMoves = 5;
  static inline int32_t nibblordBoosterTime = 30;

  // For the level controller of the board: the controller and the session's stock answer.
  explicit MatchBoosterHandler(MatchThreeBoard& board);
  MatchBoosterHandler(MatchThreeBoard& board, IBoosterLevel& level, IBoosterStock& stock);
  ~MatchBoosterHandler();

  std::array<BoosterType, 4> boosts{BoosterType::_Count, BoosterType::_Count, BoosterType::_Count,
                                    BoosterType::_Count};
  std::vector<BoosterType> freeBoosters;
  Engine::Ref<MatchThreeBoard> board;
  bool IsEnabled = false;
  // The hammer's icon is swinging.
  bool booster_running = false;

  BoosterType ActiveBoosterType() const { return _activeBoosterType; }
  BoosterType BoosterClickType() const { return _boosterClickType; }
  void SetBoosterClickType(BoosterType type);

  void Initial(MatchThreeBoard& board);
  bool Add(std::unique_ptr<BaseMatchBooster> booster);
  // The four slots from the level type's booster list (at least four entries), with their amounts.
  void SetupBoosterUI(const std::vector<BoosterType>& gameBoosterTypes);
  // The amount a slot shows: -1 when unlisted or locked, else the uses left (0 without an item).
  int32_t SlotAmount(BoosterType type) const;
  void EnableBoosters(bool setting);
  void ShowBoostersUI();
  // A tap on a HUD slot of the type.
  void OnUpdate(BoosterType type, bool forced);
  // A touched target cell for the selected booster.
  void OnTouch(const TileCoordinate& target);
  bool Activate(BoosterType type);
  void Deactivate(BoosterType type, bool cancelled);
  void OnCancel();
  // The active booster's effect at the level's booster target.
  void EndBooster();
  bool IsActivated(BoosterType type) const;
  bool IsFreeBooster(BoosterType type) const;
  void ToggleFreeBooster(BoosterType type, bool flag);
  bool IsBoosterClicked() const { return _boosterClickType != BoosterType::_Count; }
  int32_t BoosterClickSlotIndex() const;
  void OnChangedBoosterClickType(BoosterType type);
  void OnChangedActiveBooster(BoosterType /*type*/) {}
  void Reset();
  void PlayBoosterSoundClip(BoosterType type);
  BaseMatchBooster* Find(BoosterType type) const;

  IBoosterLevel& level() const { return *level_; }
  IBoosterStock& stock() const { return *stock_; }

 private:
  BoosterType _activeBoosterType = BoosterType::_Count;
  BoosterType _boosterClickType = BoosterType::_Count;
  std::map<BoosterType, std::unique_ptr<BaseMatchBooster>> boosterTable;
  // Made by the board-only constructor.
  std::unique_ptr<IBoosterLevel> ownLevel_;
  std::unique_ptr<IBoosterStock> ownStock_;
  IBoosterLevel* level_;
  IBoosterStock* stock_;
};

}  // namespace Harrowind::TQV::MatchThree
