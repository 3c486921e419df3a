/*
 * Answers tuning questions from plain tables, with one shared asset held for the process. Publish
 * swaps the pointer that Instance and IsSkipTutorial read, and it may be null. The level lookups
 * go by the level's colorLevels and have a fallback, so a colour count without an entry still gets
 * an answer.
 */
#include "matchthree/board/level/MatchThreeGameSetting.h"

#include <algorithm>

#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {

namespace {
std::shared_ptr<const MatchThreeGameSetting>& Published() {
  static std::shared_ptr<const MatchThreeGameSetting> setting;
  return setting;
}

// Builds three adjoining inclusive ranges from four bounds: 7, 9, 11, 999 gives 7 to 9, 10 to 11
// and 12 to 999. Chains below a match no range.
ChainBannerRange Ranges(NumPuzzleColor colors, int32_t a, int32_t b, int32_t c, int32_t d) {
  return {colors,
          {{a, b, EBannerPhrases::Phrase0}, {b + 1, c, EBannerPhrases::Phrase1}, {c + 1, d, EBannerPhrases::Phrase2}}};
}
}  // namespace

std::optional<ChainBannerRangeValue> ChainBannerRange::FindRange(int32_t number) const {
  for (const ChainBannerRangeValue& value : values) {
    if (value.min <= number && number <= value.max) return value;
  }
  return std::nullopt;
}

std::vector<FullChargeValue> MatchThreeGameSetting::DefaultFullChargePoints() {
  return {{NumPuzzleColor::Num2Colors, 80},
          {NumPuzzleColor::Num3Colors, 60},
          {NumPuzzleColor::Num4Colors, 50},
          {NumPuzzleColor::Num5Colors, 40},
          {NumPuzzleColor::Num6Colors, 25}};
}

std::vector<ChainBannerRange> MatchThreeGameSetting::DefaultChainBannerRanges() {
  return {Ranges(NumPuzzleColor::Num2Colors, 7, 9, 11, 999), Ranges(NumPuzzleColor::Num3Colors, 7, 9, 11, 999),
          Ranges(NumPuzzleColor::Num4Colors, 7, 9, 11, 999), Ranges(NumPuzzleColor::Num5Colors, 6, 8, 10, 999),
          Ranges(NumPuzzleColor::Num6Colors, 4, 5, 8, 999),  Ranges(NumPuzzleColor::Num7Colors, 4, 5, 8, 999)};
}

std::shared_ptr<const MatchThreeGameSetting> MatchThreeGameSetting::Instance() { return Published(); }

void MatchThreeGameSetting::Publish(std::shared_ptr<const MatchThreeGameSetting> setting) {
  Published() = std::move(setting);
}

bool MatchThreeGameSetting::IsSkipTutorial() {
  const auto setting = Instance();
  return setting == nullptr || setting->skipTutorial;
}

// The first entry for the level's colour count wins; by default 7 colours has none and yields 100.
int32_t MatchThreeGameSetting::GetFullValueChargePoint(const LevelData& level) const {
  for (const FullChargeValue& entry : fullChargePoints) {
    if (static_cast<int32_t>(entry.numType) == level.colorLevels) return entry.value;
  }
  return defaultFullChargePoints;
}

EBannerPhrases MatchThreeGameSetting::GetBannerPhrase(const LevelData& level, int32_t chainNumber) const {
  if (chainBannerRanges.empty()) return EBannerPhrases::None;
  // A colour count without an entry borrows the first one, so the order of the list matters.
  const ChainBannerRange* entry = &chainBannerRanges.front();
  for (const ChainBannerRange& range : chainBannerRanges) {
    if (static_cast<int32_t>(range.numType) == level.colorLevels) {
      entry = &range;
      break;
    }
  }
  // The clamp keeps chains above 999 inside the last default range, which ends there.
  const auto found = entry->FindRange(std::clamp(chainNumber, 0, 999));
  return found ? found->ePhrase : EBannerPhrases::None;
}

float MatchThreeGameSetting::GetDestroyEffectRatio(float p) const {
  const float m = destroyEffectScaleMax;
  const float g = destroyEffectGrowRatio;
  if (p < g) return p / g * (m - 1.0f) + 1.0f;
  return m - m * (p - g) / (1.0f - g);
}

}  // namespace Harrowind::TQV::MatchThree
