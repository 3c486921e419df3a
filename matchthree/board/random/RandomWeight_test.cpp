// The weighted pick over drop rates: the walk over the weights, exclusions, pick limits, the
// empty result and the shared entry list.
#include <gtest/gtest.h>

#include "matchthree/board/random/RandomDrawSeed.h"
#include "matchthree/board/random/RandomWeight.h"

namespace Harrowind::TQV::MatchThree {
namespace {

PuzzleRate Rate(EColorType color, int32_t weight, int32_t limit = -1) {
  PuzzleRate rate;
  rate.piece = PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0);
  rate.rate = weight;
  rate.limits = limit;
  return rate;
}

struct Pick {
  std::vector<PuzzleRate> rates;
  std::vector<std::shared_ptr<LimitedWeight>> weights;
  std::unique_ptr<RandomWeight<PuzzleRate>> pick;

  explicit Pick(std::vector<PuzzleRate> list) : rates(std::move(list)) {
    for (const PuzzleRate& r : rates) weights.push_back(std::make_shared<LimitedWeight>(r.rate, r.limits));
    pick = RandomWeight<PuzzleRate>::Create(rates, weights);
  }
};

TEST(RandomWeight, DrawWalksTheWeightsInOrder) {
  Pick p({Rate(EColorType::Blue, 1), Rate(EColorType::Green, 1), Rate(EColorType::Red, 2)});
  EXPECT_EQ(p.pick->sum, 4);
  const int32_t expected[] = {0, 1, 2, 2};
  for (int32_t draw = 0; draw < 4; ++draw) {
    SeedNextDraw(4, draw);
    EXPECT_EQ(p.pick->GetRandomIdx(), expected[draw]) << "draw " << draw;
  }
}

TEST(RandomWeight, ExclusionShrinksTheTotal) {
  Pick p({Rate(EColorType::Blue, 1), Rate(EColorType::Green, 1), Rate(EColorType::Red, 2)});
  const std::vector<int32_t> excluded = {2};
  // Over a total of 2 the draw 1 is the second entry; over the full sum it would be too.
  SeedNextDraw(2, 1);
  EXPECT_EQ(p.pick->GetRandomIdx(&excluded), 1);
  int32_t seen[3] = {0, 0, 0};
  Engine::Random::InitState(7);
  for (int32_t i = 0; i < 400; ++i) {
    const int32_t idx = p.pick->GetRandomIdx(&excluded);
    ASSERT_TRUE(idx == 0 || idx == 1) << idx;
    ++seen[idx];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  // An empty exclusion list is the same as none.
  const std::vector<int32_t> none;
  SeedNextDraw(4, 3);
  EXPECT_EQ(p.pick->GetRandomIdx(&none), 2);
}

TEST(RandomWeight, LimitUsesUpTheWeight) {
  Pick p({Rate(EColorType::Blue, 5, 2), Rate(EColorType::Green, 1), Rate(EColorType::Red, 3, 0)});
  ASSERT_EQ(p.pick->sum, 9);
  int32_t blue = 0;
  int32_t red = 0;
  Engine::Random::InitState(3);
  for (int32_t i = 0; i < 200; ++i) {
    const PuzzleRate drawn = p.pick->GetRandom();
    if (drawn.piece.colorType == EColorType::Blue) ++blue;
    if (drawn.piece.colorType == EColorType::Red) ++red;
  }
  EXPECT_EQ(blue, 2);
  // Limit 0 with a weight: one draw, then spent.
  EXPECT_EQ(red, 1);
  // The caller's weight objects see the change.
  EXPECT_EQ(p.weights[0]->weight, 0);
  EXPECT_EQ(p.weights[0]->limit, 0);
  EXPECT_EQ(p.pick->GetLimitByIdx(0), 0);
  EXPECT_EQ(p.weights[2]->weight, 0);
  EXPECT_EQ(p.pick->sum, 1);
  // No limit never changes.
  EXPECT_EQ(p.pick->GetLimitByIdx(1), -1);
}

TEST(RandomWeight, NothingToDrawGivesTheEmptyEntry) {
  Pick p({Rate(EColorType::Blue, 0), Rate(EColorType::Green, 0)});
  const PuzzleRate drawn = p.pick->GetRandom();
  EXPECT_EQ(drawn.piece.blockType, EBlockType::None);
  EXPECT_EQ(drawn.piece.colorType, EColorType::Blue);
  EXPECT_EQ(drawn.rate, 0);
  EXPECT_EQ(drawn.limits, 0);
  EXPECT_EQ(p.pick->sum, 0);
  EXPECT_EQ(p.weights[0]->limit, -1);
  EXPECT_EQ(p.rates.size(), 2u);

  std::vector<PuzzleRate> empty;
  RandomWeight<PuzzleRate> none(empty, {});
  EXPECT_EQ(none.GetRandomIdx(), -1);
  EXPECT_EQ(none.GetRandom().piece.blockType, EBlockType::None);
}

TEST(RandomWeight, EditsChangeTheCallersList) {
  Pick p({Rate(EColorType::Blue, 1), Rate(EColorType::Green, 2)});
  const PuzzleRate extra = Rate(EColorType::Yellow, 4);
  EXPECT_EQ(p.pick->AddCustom(extra, std::make_shared<LimitedWeight>(4)), 2);
  ASSERT_EQ(p.rates.size(), 3u);
  EXPECT_EQ(p.rates[2], extra);
  EXPECT_EQ(p.pick->sum, 7);

  // Not in the list (another weight): nothing changes.
  p.pick->Remove(Rate(EColorType::Blue, 9));
  EXPECT_EQ(p.rates.size(), 3u);
  EXPECT_EQ(p.pick->sum, 7);

  p.pick->Remove(Rate(EColorType::Blue, 1));
  ASSERT_EQ(p.rates.size(), 2u);
  EXPECT_EQ(p.rates[0].piece.colorType, EColorType::Green);
  EXPECT_EQ(p.pick->weights.size(), 2u);
  EXPECT_EQ(p.pick->sum, 6);

  p.pick->RemoveAt(1);
  p.pick->RemoveAt(5);
  EXPECT_EQ(p.rates.size(), 1u);
  EXPECT_EQ(p.pick->sum, 2);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
