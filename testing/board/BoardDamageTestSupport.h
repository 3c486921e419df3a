#pragma once
// Test support for the board's clears and damage: a view of the board's damage queue, fence lines
// laid as the board holds them, and a level controller stand-in that records the effects and sounds the
// board asks for.
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/board/cells/FenceBlock.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {

// What the board's own damage queue holds for its next pass, read without running it.
class QueueView {
 public:
  explicit QueueView(MatchThreeBoard& board) : board_(board) {}

  const std::vector<std::shared_ptr<ClearBlockParam>>& queued() const {
    return board_.clearHandler->PendingClearBlocks();
  }
  size_t size() const { return queued().size(); }
  bool empty() const { return queued().empty(); }
  const ClearBlockParam* Find(const TileCoordinate& pos) const {
    for (const auto& p : queued())
      if (p->pos == pos) return p.get();
    return nullptr;
  }
  bool IsExist(const TileCoordinate& pos) const { return Find(pos) != nullptr; }
  std::vector<ClearBlockParam> Copies() const {
    std::vector<ClearBlockParam> copies;
    for (const auto& p : queued()) copies.push_back(*p);
    return copies;
  }
  // A fresh queue for the board: what was queued is dropped without being performed.
  void Reset() const { board_.clearHandler = std::make_unique<BlockDamageHandler>(board_); }
  // Records made by the queue's pool so far, and those still handed out.
  int32_t PoolActive() const { return board_.clearHandler->PoolActiveCount(); }
  // Cells the last pass of the queue hit.
  bool Hit(int32_t x, int32_t y) const {
    const Grid2D<bool>& hits = board_.BlockGridHitRecord;
    return hits.Contains(x, y) && hits(x, y);
  }

 private:
  MatchThreeBoard& board_;
};

// A fence line between two neighbouring cells as the board holds it: one fence cell on each side,
// both holding the line with their ends linked. Returns the fence cell of a.
inline std::shared_ptr<FenceBlock> PutFenceLine(MatchThreeBoard& board, const TileCoordinate& a,
                                                const TileCoordinate& b) {
  const ETagType side = a.x() == b.x() ? ETagType::Horizontal : ETagType::Vertical;
  const PuzzlePiece piece(EBlockType::Fence, 0, EColorType::None, side, 0, 0);
  for (const TileCoordinate& at : {a, b}) {
    std::shared_ptr<FenceBlock> cell = board.FenceGrid(at.x(), at.y());
    if (!cell) {
      cell = std::make_shared<FenceBlock>(at.x(), at.y());
      cell->Initialize();
      board.grids.SetFence(at.x(), at.y(), cell);
      board.grids.AddFenceBlock(cell);
    }
    cell->Add(FenceLine(FenceNode(a.x(), a.y(), piece), FenceNode(b.x(), b.y(), piece)));
  }
  for (const auto& cell : board.FenceBlocks) {
    for (FenceLine& line : cell->list) {
      line.Item1.parent = board.FenceGrid(line.Item1.x(), line.Item1.y());
      line.Item2.parent = board.FenceGrid(line.Item2.x(), line.Item2.y());
    }
  }
  return board.FenceGrid(a.x(), a.y());
}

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
  std::optional<int32_t> palette;
  bool collectEvent = false;
  std::function<void(const PlayedEffect&)> onEffect;
  // What TryFlyingObjectives answers.
  bool flies = false;

  void PlayParticleEffect(ParticleEffectType effect, const TileCoordinate& cell, float delay,
                          bool noExtraCharge) override {
    effects.push_back({effect, cell, delay, noExtraCharge});
    if (onEffect) onEffect(effects.back());
  }
  void PlayBlockSound(EBlockType blockType, float) override { blockSounds.push_back(blockType); }
  void PlayLevelSound(BoardSound sound, float) override { levelSounds.push_back(sound); }
  bool IsValidEventInLevel(EventSystem::TQVEventType type) const override {
    return collectEvent && type == EventSystem::TQVEventType::CollectObjective;
  }
  void CreateScoredBlock(const PuzzlePiece&, const TileCoordinate& cell, float) override { scored.push_back(cell); }
  bool TryFlyingObjectives(const PuzzlePiece& piece, const TileCoordinate&, EBlockLayer layer, float) override {
    flights.emplace_back(piece, layer);
    return flies;
  }
  std::optional<int32_t> HitMagicalPalette(const TileCoordinate&, EColorType, bool) override { return palette; }

  // The delay of the effect of the kind last played at the cell; -1 when none was.
  float DelayOf(ParticleEffectType effect, const TileCoordinate& cell) const {
    float delay = -1.0f;
    for (const PlayedEffect& e : effects)
      if (e.effect == effect && e.cell == cell) delay = e.delay;
    return delay;
  }
  // The effects of one kind, in the order played.
  std::vector<PlayedEffect> Of(ParticleEffectType effect) const {
    std::vector<PlayedEffect> found;
    for (const PlayedEffect& e : effects)
      if (e.effect == effect) found.push_back(e);
    return found;
  }
};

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
