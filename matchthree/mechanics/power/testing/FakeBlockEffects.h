#pragma once
// Test support: the level's block effects as a recorder. Every effect asked for is a record kept in
// request order, with its effect row; the test starts and ends them (running their listeners) and
// reads the sounds asked for. Installs itself as the current block effects while it lives.
#include <deque>
#include <string>
#include <vector>

#include "matchthree/board/blocks/IBlockEffects.h"
#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "tuning/sheets/DataTable.h"

namespace Harrowind::TQV::MatchThree {

class FakeBlockEffects : public IBlockEffects {
 public:
  struct Sound {
    std::string clip;
    float delay = 0.0f;
  };

  std::deque<PowerMoveEffect> requests;
  std::vector<Sound> sounds;

  FakeBlockEffects() : previous_(IBlockEffects::Current()) { IBlockEffects::SetCurrent(this); }
  ~FakeBlockEffects() override { IBlockEffects::SetCurrent(previous_); }
  FakeBlockEffects(const FakeBlockEffects&) = delete;
  FakeBlockEffects& operator=(const FakeBlockEffects&) = delete;

  PowerMoveEffect* AddParticleEffect(ParticleEffectType id, MatchBaseBlock* block, float delay) override {
    PowerMoveEffect& effect = requests.emplace_back();
    effect.type = id;
    effect.delayTime = delay;
    effect.data = DataTable::Get<ParticleEffects::Data>(id);
    if (block != nullptr) effect.UpdateBlockType(*block);
    return &effect;
  }
  PowerMoveEffect* AddParticleEffect(ParticleEffectType id, const TileCoordinate& cell, float delay) override {
    PowerMoveEffect* effect = AddParticleEffect(id, static_cast<MatchBaseBlock*>(nullptr), delay);
    effect->tilePos = cell;
    return effect;
  }
  PowerMoveEffect* AddParticleEffect(ParticleEffectType id, const TileCoordinate& source, const TileCoordinate& cell,
                                     float delay, float travel) override {
    PowerMoveEffect* effect = AddParticleEffect(id, cell, delay);
    effect->paramPos = source;
    effect->travel = travel;
    effect->eStartPos = PowerMoveEffect::EArgs::ValueWithSource;
    return effect;
  }
  void PlayAudio(EBlockType, float, float) override {}
  void PlayAudio(const std::string& clipId, float delay, float) override { sounds.push_back({clipId, delay}); }
  EBlockType EffectBlockType(const PowerMoveEffect& effect) const override { return effect.blockType; }

  // Starts, then ends, every request made so far (and those their listeners make).
  void StartAll() {
    for (size_t i = 0; i < requests.size(); ++i) requests[i].InvokeOnStartCallback();
  }
  void EndAll() {
    for (size_t i = 0; i < requests.size(); ++i) requests[i].InvokeOnEndCallback();
  }

  std::vector<const PowerMoveEffect*> Of(ParticleEffectType type) const {
    std::vector<const PowerMoveEffect*> found;
    for (const PowerMoveEffect& e : requests)
      if (e.type == type) found.push_back(&e);
    return found;
  }
  std::vector<float> SoundDelays(const std::string& clip) const {
    std::vector<float> found;
    for (const Sound& s : sounds)
      if (s.clip == clip) found.push_back(s.delay);
    return found;
  }

 private:
  IBlockEffects* previous_;
};

}  // namespace Harrowind::TQV::MatchThree
