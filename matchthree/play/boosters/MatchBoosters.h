#pragma once
// The kinds of in-level booster: the hammer (one cell, after its icon's swing), the swap (the
// next swap needs no match and costs no move), the row and column clears, the three random
// strikes, and the two that add moves or time.
#include "matchthree/play/boosters/BaseMatchBooster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchHammerBooster : public BaseMatchBooster {
 public:
  static constexpr const char* IconTemplate = "Prefabs/Icon_Hammer";
  MatchHammerBooster(MatchBoosterHandler& handler, MatchThreeBoard& board);
  void OnUpdate() override;
  bool OnEnd(const TileCoordinate& target) override;
  // The icon's swing down to the cell; the strike follows it.
  void OnTouched(const TileCoordinate& target) override;

 private:
  void Strike(const TileCoordinate& target);
  Engine::Ref<Engine::GameObject> icon_;
};

class MatchSwapBooster : public BaseMatchBooster {
 public:
  MatchSwapBooster(MatchBoosterHandler& handler, MatchThreeBoard& board);
  void OnUpdate() override;
  void OnDeactivated(bool cancelled) override;
};

// The row (Loggart) and the column (NibblordCake) clears.
class MatchLineBooster : public BaseMatchBooster {
 public:
  MatchLineBooster(MatchBoosterHandler& handler, MatchThreeBoard& board, BoosterType type);
  void OnUpdate() override;
  bool OnEnd(const TileCoordinate& target) override;
  // A touched cell: the clear starts at once.
  void OnTouched(const TileCoordinate& target) override;
};

class MatchLimitBooster : public BaseMatchBooster {
 public:
  // ExtraLivesBooster adds moves, NibblordPie adds time.
  MatchLimitBooster(MatchBoosterHandler& handler, MatchThreeBoard& board, BoosterType type);
  void OnUpdate() override;
};

class MatchRandom3Booster : public BaseMatchBooster {
 public:
  MatchRandom3Booster(MatchBoosterHandler& handler, MatchThreeBoard& board);
  void OnUpdate() override;
  bool OnEnd(const TileCoordinate& target) override;
};

class MatchShuffleBooster : public BaseMatchBooster {
 public:
  MatchShuffleBooster(MatchBoosterHandler& handler, MatchThreeBoard& board);
  void OnUpdate() override {}
};

// Registers the hammer icon's template; again does nothing.
void RegisterBoosterTemplates();

}  // namespace Harrowind::TQV::MatchThree
