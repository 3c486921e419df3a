#pragma once
// The match-three board's one tuning asset: display switches, the board's world origin, effect
// scales, hint, swap, fall and inactivity timings, end-of-level pacing, the power-charge table by
// number of colours and the chain-banner ranges. The application publishes it as Instance().
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "matchthree/board/cells/CellVectors.h"

namespace Harrowind::TQV::MatchThree {

class LevelData;

enum class NumPuzzleColor : int32_t {
  Num2Colors = 2,
  Num3Colors = 3,
  Num4Colors = 4,
  Num5Colors = 5,
  Num6Colors = 6,
  Num7Colors = 7,
  Num8Colors = 8,
};

enum class EBannerPhrases : int32_t {
  None = -1,
  Phrase0 = 0,
  Phrase1 = 1,
  Phrase2 = 2,
  Phrase3 = 3,
  Phrase4 = 4,
  Phrase5 = 5,
  EndRound = 6,
  Stalemate = 7,
  HideAll = 8,
};

struct FullChargeValue {
  NumPuzzleColor numType = NumPuzzleColor::Num2Colors;
  int32_t value = 0;
};

struct ChainBannerRangeValue {
  int32_t min = 0;
  int32_t max = 0;
  EBannerPhrases ePhrase = EBannerPhrases::None;
};

struct ChainBannerRange {
  NumPuzzleColor numType = NumPuzzleColor::Num2Colors;
  std::vector<ChainBannerRangeValue> values;

  // The first value whose inclusive range holds number.
  std::optional<ChainBannerRangeValue> FindRange(int32_t number) const;
};

class MatchThreeGameSetting {
 public:
  bool skipTutorial = false;
  bool isScoreDisplay = true;
  bool isCoinDisplay = true;
  float scoreRandomRage = 1.0f;
  Vector3 gridStartPoint{-1.0f, -1.0f, 10.0f};
  Vector3 OffSet{0.0f, 2.0f, 0.0f};
  float destroyEffectScaleMax = 1.25f;
  float destroyEffectGrowRatio = 0.25f;
  float deployRainbowBombFromBar = 0.35f;
  float hintTimerDuration = 5.0f;
  float hintRepeatTimerDuration = 3.0f;
  int32_t hintMatchValueMultiplier = 5;
  int32_t travelDistance = 2;
  bool revertBadMoves = true;
  float moveTime = 0.25f;
  float waitToFallTime = 0.05f;
  float doubleTapInterval = 0.45f;
  float block_falling_acceleration = 60.0f;
  float CelebrationSpeedUpSeconds = 30.0f;
  float CelebrationSpeedUpAmount = 4.0f;
  float endLevelGenerationTickCount = 0.25f;
  float inactivityTimerTotal = 15.0f;
  float bonusLevelWaitTime = 10.0f;
  float clearBlocksWaitTime = 1.0f;
  float chargePointComboMultiplyer = 1.0f;
  int32_t defaultFullChargePoints = 100;
  std::vector<FullChargeValue> fullChargePoints = DefaultFullChargePoints();
  std::vector<ChainBannerRange> chainBannerRanges = DefaultChainBannerRanges();

  static std::vector<FullChargeValue> DefaultFullChargePoints();
  static std::vector<ChainBannerRange> DefaultChainBannerRanges();

  // The published asset, or nullptr before the application has published one.
  static std::shared_ptr<const MatchThreeGameSetting> Instance();
  static void Publish(std::shared_ptr<const MatchThreeGameSetting> setting);
  // True when no asset is published.
  static bool IsSkipTutorial();

  int32_t GetFullValueChargePoint(const LevelData& level) const;
  EBannerPhrases GetBannerPhrase(const LevelData& level, int32_t chainNumber) const;
  // Fade progress p from 0 to 1 to the fading block's scale.
  float GetDestroyEffectRatio(float p) const;
};

}  // namespace Harrowind::TQV::MatchThree
