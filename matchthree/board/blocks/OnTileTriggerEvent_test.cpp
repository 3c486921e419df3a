// Tile effects fired by a block: the particle effect at the block, the trigger listener and the
// row's sound; a live event may swap the effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/board/BoardTestRig.h"
#include "matchthree/board/blocks/IBlockEffects.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Checks what a block does with one row of effect data: it starts the particle effect, tells its
// listener and plays the sound the row asks for. This recorder is installed as the current
// IBlockEffects and notes each start and sound in order, so the test can compare the lists at the
// end.
struct RecordingEffects : IBlockEffects {
  std::vector<ParticleEffectType> started;
  std::vector<std::string> sounds;
  PowerMoveEffect* AddParticleEffect(ParticleEffectType id, MatchBaseBlock*, float) override {
    started.push_back(id);
    return reinterpret_cast<PowerMoveEffect*>(this);
  }
  void PlayAudio(EBlockType type, float, float) override { sounds.push_back(System::Enum::ToString(type)); }
  void PlayAudio(const std::string& clip, float, float) override { sounds.push_back(clip); }
  EBlockType EffectBlockType(const PowerMoveEffect&) const override { return EBlockType::Nut; }
};

TEST(OnTileTriggerEvent, StartsTheEffectAndPlaysTheRowsSound) {
  BoardTestRig rig{1, 1};
  MatchThreeBlock* block = rig.At(0, 0);
  RecordingEffects effects;
  IBlockEffects::SetCurrent(&effects);
  int heard = 0;
  block->triggerEffectListener = [&](PowerMoveEffect*, const TileEffects::Data&) { ++heard; };

  // Without a row nothing starts and the listener is not called, which is why it hears 3 events
  // from four calls.
  EXPECT_EQ(block->OnTileTriggerEvent(nullptr, nullptr), nullptr);
  TileEffects::Data row;
  row.effectType = ParticleEffectType::ParticleEffect_Destroyed;
  row.audioType = AudioType::StringId;
  row.stringId = "pop";
  EXPECT_NE(block->OnTileTriggerEvent(&row, nullptr), nullptr);
  // The sound now follows the effect's block type, which the recorder gives as Nut, and not the
  // type of the tile that fired it.
  row.audioType = AudioType::BlockAudio;
  block->OnTileTriggerEvent(&row, nullptr);
  row.audioType = AudioType::None;
  // The replacement changes the effect, not the row: the row still names Destroyed, but Sparkle is
  // started.
  IBlockEffects::SetReplacement([](TileEffectTriggerType, EBlockType, EColorType) {
    return std::optional<ParticleEffectType>(ParticleEffectType::ParticleEffect_Sparkle);
  });
  block->OnTileTriggerEvent(&row, nullptr);
  IBlockEffects::SetReplacement(nullptr);
  // Both hooks are shared by the whole program and the recorder is a local, so they are cleared
  // before the checks, where a failed ASSERT could leave the test early.
  IBlockEffects::SetCurrent(nullptr);

  EXPECT_EQ(heard, 3);
  EXPECT_EQ(effects.sounds, (std::vector<std::string>{"pop", "Nut"}));
  ASSERT_EQ(effects.started.size(), 3u);
  EXPECT_EQ(effects.started[0], ParticleEffectType::ParticleEffect_Destroyed);
  EXPECT_EQ(effects.started[2], ParticleEffectType::ParticleEffect_Sparkle);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
