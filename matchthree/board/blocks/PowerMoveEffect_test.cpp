// The effect request record: positions by source, listeners that run once, listeners refused for
// a block that ignores charge, and the reuse after Cleanup.
#include <gtest/gtest.h>

#include "testing/board/BoardTestRig.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using A = PowerMoveEffect::EArgs;

TEST(PowerMoveEffect, PositionsBySource) {
  PowerMoveEffect effect;
  // With no cell set, the position falls back to the origin instead of reading an empty optional.
  EXPECT_EQ(effect.GetPosition(A::ValueWithTile), (Vector2{0.0f, 0.0f}));
  effect.tilePos = TileCoordinate(3, 4);
  effect.paramPos = TileCoordinate(1, 2);
  effect.SetFxPos(0.5f, 7.5f);
  EXPECT_EQ(effect.GetPosition(A::ValueWithTile), (Vector2{3.0f, 4.0f}));
  // ValueFromBlock has no branch of its own in GetPosition, so it ends at the tile position, (3,
  // 4), just as ValueWithTile does.
  EXPECT_EQ(effect.GetPosition(A::ValueFromBlock), (Vector2{3.0f, 4.0f}));
  EXPECT_EQ(effect.GetPosition(A::ValueWithSource), (Vector2{1.0f, 2.0f}));
  EXPECT_EQ(effect.GetPosition(A::ValueWithCustom), (Vector2{0.5f, 7.5f}));
  EXPECT_EQ(effect.x(), 3);
  EXPECT_EQ(effect.y(), 4);
}

TEST(PowerMoveEffect, EachKindOfListenerRunsOnceInOrder) {
  PowerMoveEffect effect;
  std::vector<int> calls;
  effect.AddStartListener([&](PowerMoveEffect&) { calls.push_back(1); })
      .AddStartListener([&](PowerMoveEffect&) { calls.push_back(2); })
      .AddEndListener([&](PowerMoveEffect&) { calls.push_back(3); });
  effect.InvokeOnStartCallback();
  // The second call must find nothing left to run. If the listeners stayed listed, the record
  // would read 1, 2, 1, 2, 3, 3.
  effect.InvokeOnStartCallback();
  effect.InvokeOnEndCallback();
  effect.InvokeOnEndCallback();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST(PowerMoveEffect, ABlockThatIgnoresChargeGetsNoListener) {
  BoardTestRig rig(1, 1);
  MatchThreeBlock* block = rig.At(0, 0);
  PowerMoveEffect effect;
  // The flag is not set yet, so this is the one listener of the test that is stored.
  effect.AddStartListener(block, [](PowerMoveEffect&) {});
  block->ignorePowerCharge = true;
  // The chained call shows that a refused listener still returns the record. Neither callback is
  // kept.
  effect.AddStartListener(block, [](PowerMoveEffect&) {}).AddEndListener(block, [](PowerMoveEffect&) {});
  // An absent block is refused before its flag would be read.
  effect.AddStartListener(static_cast<const MatchThreeBlock*>(nullptr), [](PowerMoveEffect&) {});
  // Three start listeners were offered and one was taken. Setting the flag afterwards did not
  // remove the one stored before it.
  EXPECT_EQ(effect.StartListenerCount(), 1);
  EXPECT_EQ(effect.EndListenerCount(), 0);
}

TEST(PowerMoveEffect, CleanupLeavesAFreshRecord) {
  PowerMoveEffect effect;
  effect.type = ParticleEffectType::ParticleEffect_TNT;
  effect.colorType = EColorType::Red;
  effect.tilePos = TileCoordinate(1, 1);
  effect.endScale = Vector2{2.0f, 2.0f};
  effect.SetEase(Tweening::Ease::InCubic);
  effect.isNoExtraChargePoint = true;
  effect.colorSplash = EColorType::Green;
  // The default here is ValueFromBlock, not None, so None is the changed value that Cleanup has to
  // undo.
  effect.eColor = A::None;
  effect.AddStartListener([](PowerMoveEffect&) {});
  effect.AddEndListener([](PowerMoveEffect&) {});
  effect.Cleanup();
  EXPECT_EQ(effect.StartListenerCount(), 0);
  EXPECT_EQ(effect.EndListenerCount(), 0);
  EXPECT_FALSE(effect.endScale);
  // ease() answers Unset only because the optional was emptied; the InCubic set above would show
  // otherwise.
  EXPECT_EQ(effect.ease(), Tweening::Ease::Unset);
  EXPECT_FALSE(effect.isNoExtraChargePoint);
  EXPECT_EQ(effect.colorSplash, EColorType::None);
  EXPECT_EQ(effect.colorType, EColorType::None);
  EXPECT_EQ(effect.eColor, A::ValueFromBlock);
  // This source was not changed above: the check is that the reset restores the member's declared
  // default and not a zero value.
  EXPECT_EQ(effect.eStartPos, A::ValueWithTile);
  EXPECT_FALSE(effect.tilePos);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
