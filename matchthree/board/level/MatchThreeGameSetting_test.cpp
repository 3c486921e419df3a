/*
 * Checks the default tables, their fallbacks, the two-part fade curve and the published pointer.
 * The lookups are run against a level of which only the colour count is set.
 */
#include "matchthree/board/level/MatchThreeGameSetting.h"

#include <gtest/gtest.h>

#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

LevelData LevelWithColours(int32_t colours) {
  LevelData level;
  level.colorLevels = colours;
  return level;
}

TEST(MatchThreeGameSetting, FullChargeByColours) {
  const MatchThreeGameSetting setting;
  struct Case {
    int32_t colours;
    int32_t charge;
  };
  // The default table stops at 6 colours, so 7 and 0 fall back to the default charge of 100.
  for (const Case& c : {Case{2, 80}, Case{3, 60}, Case{4, 50}, Case{5, 40}, Case{6, 25}, Case{7, 100}, Case{0, 100}}) {
    EXPECT_EQ(setting.GetFullValueChargePoint(LevelWithColours(c.colours)), c.charge) << c.colours;
  }
}

TEST(MatchThreeGameSetting, BannerPhrases) {
  const MatchThreeGameSetting setting;
  struct Case {
    int32_t colours;
    int32_t chain;
    EBannerPhrases phrase;
  };
  // Eight colours has no entry and uses the first one, where 9 lies in 7 to 9. A chain of 5000 is
  // clamped to 999 and lands in the last range.
  for (const Case& c : {Case{7, 3, EBannerPhrases::None}, Case{7, 4, EBannerPhrases::Phrase0},
                        Case{7, 8, EBannerPhrases::Phrase1}, Case{7, 5000, EBannerPhrases::Phrase2},
                        Case{8, 9, EBannerPhrases::Phrase0}, Case{5, 11, EBannerPhrases::Phrase2},
                        Case{2, -4, EBannerPhrases::None}, Case{3, 10, EBannerPhrases::Phrase1}}) {
    EXPECT_EQ(setting.GetBannerPhrase(LevelWithColours(c.colours), c.chain), c.phrase) << c.colours << " " << c.chain;
  }
  // With the first range starting at 0, a chain of -4 matches, which shows it is clamped to 0
  // before the search.
  MatchThreeGameSetting zeroFirst;
  zeroFirst.chainBannerRanges.front().values.front().min = 0;
  EXPECT_EQ(zeroFirst.GetBannerPhrase(LevelWithColours(2), -4), EBannerPhrases::Phrase0);
}

TEST(MatchThreeGameSetting, DestroyEffectRatio) {
  // The points are the start, the peak where both lines meet, halfway down and the end.
  const MatchThreeGameSetting setting;
  EXPECT_FLOAT_EQ(setting.GetDestroyEffectRatio(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(setting.GetDestroyEffectRatio(0.25f), 1.25f);
  EXPECT_FLOAT_EQ(setting.GetDestroyEffectRatio(0.625f), 0.625f);
  EXPECT_FLOAT_EQ(setting.GetDestroyEffectRatio(1.0f), 0.0f);
}

TEST(MatchThreeGameSetting, PublishedInstance) {
  // The pointer is shared by the whole process, so the test clears it first and again at the end
  // to leave nothing for other tests.
  MatchThreeGameSetting::Publish(nullptr);
  EXPECT_EQ(MatchThreeGameSetting::Instance(), nullptr);
  EXPECT_TRUE(MatchThreeGameSetting::IsSkipTutorial());
  auto setting = std::make_shared<MatchThreeGameSetting>();
  MatchThreeGameSetting::Publish(setting);
  EXPECT_FALSE(MatchThreeGameSetting::IsSkipTutorial());
  EXPECT_EQ(MatchThreeGameSetting::Instance()->gridStartPoint, (Vector3{-1.0f, -1.0f, 10.0f}));
  MatchThreeGameSetting::Publish(nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
