/*
 * Lets a test run the board's clearing code and then read back, from public containers and
 * counters, what was asked for and in what order. The queue carries out no clears, and the game
 * plays nothing. InstallRecordingGame connects the game to a board through matchGame, after which
 * palette, collectEvent and onEffect steer how it responds.
 */
#pragma once
// Test support for the board's clears and damage: a damage queue that only records what it is
// asked, a fence that breaks under any hit, and a level controller stand-in that records the
// effects and sounds the board asks for.
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "matchthree/board/blocks/BoardTestRig.h"
#include "matchthree/board/board/BoardServices.h"
#include "matchthree/board/cells/FenceBlock.h"

namespace Harrowind::TQV::MatchThree {

// No method here removes an entry from queued: executing and resetting are only counted.
// PendingCount and IsExist therefore cover every clear requested so far, including those from
// before a run.
class RecordingQueue : public IBlockDamageHandler {
 public:
  // A deque keeps references to its elements valid while it grows at the back, so a caller may go
  // on using the parameter it was handed after later requests.
  std::deque<ClearBlockParam> queued;
  std::deque<ClearBlockParam> handedOut;
  int returned = 0;
  int runs = 0;
  int resets = 0;

  ClearBlockParam& PendingClearBlock(const TileCoordinate& pos, const std::shared_ptr<KeyId>& key, float delayTime,
                                     EBlockType destroyerType, EColorType affectedColor, ParticleEffectType effectType,
                                     bool suppressDefaultSound) override {
    queued.emplace_back().SetParam(pos, key, delayTime, destroyerType, affectedColor, effectType,
                                   suppressDefaultSound);
    return queued.back();
  }
  // Kept apart from queued, so a parameter handed out here is not seen by Find, IsExist or
  // PendingCount.
  ClearBlockParam& RequestNewParam() override { return handedOut.emplace_back(); }
  void ReturnParam(ClearBlockParam&) override { ++returned; }
  void ExecuteClearBlocks() override { ++runs; }
  void ResetRuningClearBlocks() override { ++resets; }
  int32_t PendingCount() const override { return static_cast<int32_t>(queued.size()); }
  bool IsExist(const TileCoordinate& pos) const override { return Find(pos) != nullptr; }

  // The oldest request wins: with two clears queued for one cell, the first is returned.
  const ClearBlockParam* Find(const TileCoordinate& pos) const {
    for (const ClearBlockParam& p : queued)
      if (p.pos == pos) return &p;
    return nullptr;
  }
};

class TestFence : public FenceBlock, public IBlockTakeDamage {
 public:
  // The fence is one edge long: for (2, 3) it runs from node (2, 3) to node (3, 3).
  TestFence(int32_t x, int32_t y) : FenceBlock(x, y) { Add(FenceLine(FenceNode(x, y), FenceNode(x + 1, y))); }

  std::vector<EBlockType> hits;
  int terminated = 0;

  bool TakeDamage(DamageType, const std::shared_ptr<KeyId>&, float, EBlockType damageType) override {
    hits.push_back(damageType);
    return true;
  }
  void Terminate(float) override { ++terminated; }
  EBlockType blockType() const override { return EBlockType::Fence; }
};

// The field order matters, because PlayParticleEffect fills this by position.
struct PlayedEffect {
  ParticleEffectType effect;
  TileCoordinate cell;
  float delay;
  bool noExtraCharge;
};

class RecordingGame : public FakeGame {
 public:
  std::vector<PlayedEffect> effects;
  std::vector<EBlockType> blockSounds;
  std::vector<BoardSound> levelSounds;
  std::vector<std::pair<PuzzlePiece, EBlockLayer>> flights;
  std::vector<TileCoordinate> scored;
  // One answer for every cell and colour; left unset, it reads as a cell with no palette
  // component.
  std::optional<int32_t> palette;
  bool collectEvent = false;
  std::function<void(const PlayedEffect&)> onEffect;

  void PlayParticleEffect(ParticleEffectType effect, const TileCoordinate& cell, float delay,
                          bool noExtraCharge) override {
    effects.push_back({effect, cell, delay, noExtraCharge});
    // The effect is stored before the hook runs, so the hook already finds it in effects. Its
    // argument refers into that vector and is valid only until the vector grows, so a hook that
    // plays further effects must first copy what it needs.
    if (onEffect) onEffect(effects.back());
  }
  void PlayBlockSound(EBlockType blockType, float) override { blockSounds.push_back(blockType); }
  void PlayLevelSound(BoardSound sound, float) override { levelSounds.push_back(sound); }
  // Only CollectObjective can be valid, and only while collectEvent is set; other types get false
  // either way.
  bool IsValidEventInLevel(EventSystem::TQVEventType type) const override {
    return collectEvent && type == EventSystem::TQVEventType::CollectObjective;
  }
  void CreateScoredBlock(const PuzzlePiece&, const TileCoordinate& cell, float) override { scored.push_back(cell); }
  void TryFlyingObjectives(const PuzzlePiece& piece, const TileCoordinate&, EBlockLayer layer, float) override {
    flights.emplace_back(piece, layer);
  }
  std::optional<int32_t> HitMagicalPalette(const TileCoordinate&, EColorType, bool) override { return palette; }

  // The effects of one kind, in the order played.
  std::vector<PlayedEffect> Of(ParticleEffectType effect) const {
    std::vector<PlayedEffect> found;
    for (const PlayedEffect& e : effects)
      if (e.effect == effect) found.push_back(e);
    return found;
  }
};

// The game object holds the component, so the returned pointer is for setting and reading fields,
// not for deleting.
inline RecordingGame* InstallRecordingGame(MatchThreeBoard& board) {
  auto* game = Engine::GameObject::Create("RecordingGame")->AddComponent<RecordingGame>();
  board.matchGame = game;
  return game;
}

inline PuzzlePiece TestPiece(EBlockType type, int32_t number = 0, EColorType color = EColorType::None,
                             ETagType tag = ETagType::None) {
  return PuzzlePiece(type, number, color, tag, 0, 0);
}

}  // namespace Harrowind::TQV::MatchThree
