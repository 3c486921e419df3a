/*
 * Answers the generator from tables and fields that a test fills in beforehand, and keeps what the
 * generator did for the test to read afterwards. Respawn only appends to the respawned list:
 * regularTiles and alive stay as the test set them, so counts do not move during a generation
 * step. The state that does move is the pattern queue, which is used up piece by piece, and the
 * spore list and basket counters, which OnBasketDropped advances.
 */
#pragma once
// Test support: a board stand-in for the generator and its generation step. It counts regular
// tiles and live blocks from plain tables and records every respawn and hook call.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "matchthree/mechanics/generator/IGenerateBlocksBoard.h"

namespace Harrowind::TQV::MatchThree {

class FakeGeneratorBoard : public IGenerateBlocksBoard {
 public:
  // Regular tiles on the board by colour.
  std::map<EColorType, int32_t> regularTiles;
  // Live blocks by kind and colour.
  std::map<std::pair<EBlockType, EColorType>, int32_t> alive;
  // Mutable because the const GetCountAlive logs each query here, including those answered with 0.
  mutable std::vector<std::pair<EBlockType, EColorType>> aliveQueries;

  DynamicDifficulty::Method method = DynamicDifficulty::Method::None;
  // No value and an empty list are different answers, and both are passed on as they are.
  std::optional<std::vector<PuzzlePiece>> filtered;
  std::vector<PuzzlePiece> pattern;
  int32_t baskets = 0;
  std::vector<EColorType> sporeList;
  int32_t perMove = 0;
  int32_t levelPerMove = 0;
  int32_t prepareCalls = 0;
  int32_t qualityCalls = 0;
  std::optional<EColorType> qualityColor;

  std::vector<std::pair<TileCoordinate, PuzzlePiece>> respawned;

  int32_t GetCountAlive(EBlockType type, EColorType color) const override {
    aliveQueries.emplace_back(type, color);
    // A pair missing from the table counts as 0, and find adds no entry for it.
    const auto found = alive.find({type, color});
    return found == alive.end() ? 0 : found->second;
  }

  int32_t GetBlockCounts(BlockColorCounts& counts, EColorType& color, bool, EBlockType) const override {
    // Starts from a fresh table of the caller's size, so counts of an earlier call do not linger.
    // That size must have room for the indices written below.
    counts = BlockColorCounts(counts.Width(), counts.Height());
    int32_t best = 0;
    color = EColorType::None;
    for (const auto& [c, n] : regularTiles) {
      counts(static_cast<int32_t>(EBlockType::RegularTile), static_cast<int32_t>(c)) = n;
      // The strict comparison lets the first colour in key order win a tie: counts 3, 5, 5 give
      // the second colour and return 5. With no tiles the result is 0 and None.
      if (n > best) {
        best = n;
        color = c;
      }
    }
    return best;
  }

  DynamicDifficulty::Method DifficultyMethod() const override { return method; }
  void PrepareDifficulty(const std::vector<TileCoordinate>&) override { ++prepareCalls; }
  PuzzlePiece FindQualityBlock(const PuzzlePiece& piece, const TileCoordinate&) override {
    ++qualityCalls;
    PuzzlePiece better = piece;
    if (qualityColor) better.colorType = *qualityColor;
    return better;
  }
  // Takes pieces from the front of one queue whatever the argument is, and gives no value once the
  // queue is empty.
  std::optional<PuzzlePiece> GetNextPatternPiece(int32_t) override {
    if (pattern.empty()) return std::nullopt;
    const PuzzlePiece next = pattern.front();
    pattern.erase(pattern.begin());
    return next;
  }
  std::optional<std::vector<PuzzlePiece>> filteredDropPieces() const override { return filtered; }
  int32_t BasketCount() const override { return baskets; }
  const std::vector<EColorType>& SporeList() const override { return sporeList; }
  int32_t PerMove() const override { return perMove; }
  // The counters rise even when the spore list is already empty; levelPerMove is not touched.
  void OnBasketDropped() override {
    if (!sporeList.empty()) sporeList.erase(sporeList.begin());
    ++baskets;
    ++perMove;
  }
  int32_t LevelPerMove() const override { return levelPerMove; }
  void Respawn(const TileCoordinate& cell, const PuzzlePiece& piece) override { respawned.emplace_back(cell, piece); }
  // Judged from the respawned records alone, so a cell that was never respawned needs no colour.
  bool NeedsColor(const TileCoordinate& cell) const override {
    const PuzzlePiece* piece = Find(cell);
    return piece != nullptr && piece->blockType == EBlockType::RegularTile && piece->colorType == EColorType::None;
  }
  // Recolours each record of the cell, earlier respawns included, not just the latest one that
  // Find returns.
  void SetBlockColor(const TileCoordinate& cell, EColorType color) override {
    for (auto& [c, piece] : respawned)
      if (c == cell) piece.colorType = color;
  }

  // The latest record of the cell wins. The pointer leads into the respawned vector, so a further
  // Respawn may invalidate it.
  const PuzzlePiece* Find(const TileCoordinate& cell) const {
    const PuzzlePiece* last = nullptr;
    for (const auto& [c, piece] : respawned)
      if (c == cell) last = &piece;
    return last;
  }
};

}  // namespace Harrowind::TQV::MatchThree
