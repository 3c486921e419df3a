/*
 * Steers the colours of new tiles and picks the drop kind that easy help leaves out. Under Harder
 * a generation step first calls Prepare, which copies the settled colours into colorGrid, then
 * FindQualityBlock for each new cell, which reads that grid and writes its choice back. The
 * exclusion path does not use the grid; it works on a cached copy of the level's rates.
 */
#include "matchthree/mechanics/difficulty/DifficultyHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/data/ListUtils.h"
#include "platform/engine/Debug.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

// The set is loaded only on the change into Pattern: setting Pattern twice loads once, while
// leaving it and coming back loads again.
void DifficultyHandler::SetDynamicDifficulty(DynamicDifficulty::Method method) {
  Engine::Debug::Log(fmt::format("Difficulty Method: {}", System::Enum::ToString(method)));
  if (method == DynamicDifficulty::Method::Pattern && Method != DynamicDifficulty::Method::Pattern)
    board.LoadDropPatternSet(DropPatternSetFile);
  Method = method;
}

void DifficultyHandler::EnsureGrid() {
  if (colorGrid.Width() != board.Width() || colorGrid.Height() != board.Height())
    colorGrid = Grid2D<EColorType>(board.Width(), board.Height(), EColorType::None);
}

void DifficultyHandler::ResetGrid() {
  EnsureGrid();
  for (int32_t x = 0; x < colorGrid.Width(); ++x)
    for (int32_t y = 0; y < colorGrid.Height(); ++y) colorGrid(x, y) = EColorType::None;
}

// Overwrites every cell, so choices written during the previous step do not linger. Cells without
// a settled tile become None.
void DifficultyHandler::Prepare(const std::vector<TileCoordinate>&) {
  if (Method != DynamicDifficulty::Method::Harder) return;
  EnsureGrid();
  for (int32_t x = 0; x < colorGrid.Width(); ++x)
    for (int32_t y = 0; y < colorGrid.Height(); ++y)
      colorGrid(x, y) = board.SettledRegularColor(x, y).value_or(EColorType::None);
}

// Counts the run as if the cell already had the colour: it starts at 1 and never reads the cell
// itself. With red at x 0, 1 and 3, asking for x 2 gives 4.
int32_t DifficultyHandler::GetConsecutiveHoriCount(EColorType color, int32_t x, int32_t y) const {
  if (!InGrid(x, y)) return 0;
  int32_t count = 1;
  for (int32_t i = x - 1; i >= 0 && colorGrid(i, y) == color; --i) ++count;
  for (int32_t i = x + 1; i < colorGrid.Width() && colorGrid(i, y) == color; ++i) ++count;
  return count;
}

int32_t DifficultyHandler::GetConsecutiveVertCount(EColorType color, int32_t x, int32_t y) const {
  if (!InGrid(x, y)) return 0;
  int32_t count = 1;
  for (int32_t j = y - 1; j >= 0 && colorGrid(x, j) == color; --j) ++count;
  for (int32_t j = y + 1; j < colorGrid.Height() && colorGrid(x, j) == color; ++j) ++count;
  return count;
}

// The piece's own colour is tried first, then the other regular colours in random order. Rate
// weights are not looked at, so a colour of weight 0 is still a candidate.
PuzzlePiece DifficultyHandler::FindQualityBlock(const PuzzlePiece& tempBlock, const TileCoordinate& newBlock) {
  if (Method != DynamicDifficulty::Method::Harder) return tempBlock;
  EnsureGrid();
  std::vector<EColorType> candidates;
  for (const PuzzleRate& r : board.GeneratorRates())
    if (r.piece.blockType == EBlockType::RegularTile && r.piece.colorType != tempBlock.colorType)
      candidates.push_back(r.piece.colorType);
  ListUtils::Shuffle(candidates);
  candidates.insert(candidates.begin(), tempBlock.colorType);

  const int32_t x = newBlock.x();
  const int32_t y = newBlock.y();
  // The last candidate is the fallback: the loop stops before it, so it is taken untested when all
  // the others are skipped.
  EColorType chosen = candidates.back();
  for (size_t i = 0; i + 1 < candidates.size(); ++i) {
    const EColorType c = candidates[i];
    const int32_t h = GetConsecutiveHoriCount(c, x, y);
    const int32_t v = GetConsecutiveVertCount(c, x, y);
    // Refuses a run of three either way and also a corner of two by two: red to the left and red
    // below give h 2 and v 2. A single red to the left gives 2 and 1 and passes.
    if (h <= 2 && v <= 2 && !(h == 2 && v == 2)) {
      chosen = c;
      break;
    }
    if (Engine::Debug::IsHeard(Engine::LogType::Log))
      Engine::Debug::Log(
          fmt::format("[DA] <color=yellow>Skip {} {}</color>", System::Enum::ToString(c), newBlock.ToString()));
  }
  if (InGrid(x, y)) colorGrid(x, y) = chosen;
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(
        fmt::format("[DA] <color=cyan>quality block : {} {}</color>", System::Enum::ToString(chosen), newBlock.ToString()));
  PuzzlePiece piece = tempBlock;
  piece.colorType = chosen;
  return piece;
}

std::vector<PuzzlePiece> DifficultyHandler::GetExcludBlocks() {
  // Copied on the first call and reused afterwards, with numbers set to 0 before the pieces are
  // compared. The goals are read afresh each time.
  if (!rates) {
    rates = board.LevelDropRates();
    for (PuzzleRate& r : *rates) r.piece.number = 0;
  }
  const std::vector<PuzzlePiece> goals = board.VictoryDropPieces();
  const PuzzlePiece moonPiece(EBlockType::RegularTile, 0, EColorType::Yellow, ETagType::None, 0, 0);
  std::vector<PuzzlePiece> kept;
  for (const PuzzleRate& r : *rates) {
    if (r.piece == moonPiece) continue;
    if (std::find(goals.begin(), goals.end(), r.piece) != goals.end()) continue;
    kept.push_back(r.piece);
  }
  if (kept.size() > 1) {
    ListUtils::Shuffle(kept);
    kept.resize(1);
  }
  return kept;
}

// No value means that no exclusion applies; an empty list means that help is on but no kind was
// left to exclude.
std::optional<std::vector<PuzzlePiece>> DifficultyHandler::filteredDropPieces(bool easyHelpActive) {
  if (!easyHelpActive) return std::nullopt;
  return GetExcludBlocks();
}

}  // namespace Harrowind::TQV::MatchThree
