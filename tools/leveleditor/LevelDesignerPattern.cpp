// Drop-pattern editing: each column's range of cells counted from the top, shown as bars over the
// board, kept with the pattern level and written as the pattern set beside it.
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Harrowind::TQV {

void LevelDesigner::OnUpdateBlockPattern(EditablePuzzleBlock* cell) {
  const int32_t x = cell->ID / 1000;
  if (x < 0 || x >= static_cast<int32_t>(dropPatternsRange.size())) return;
  dropPatternsRange[x] = isClickedRightButton ? 0 : gridY - (cell->ID % 10);
  isClickedRightButton = false;
  RedrawhWellGrid();
}

void LevelDesigner::DrawPatternBar(int32_t x, int32_t len) {
  if (x < 0 || x >= static_cast<int32_t>(overlay.size())) return;
  Engine::GameObject* bar = overlay[x].get();
  if (bar == nullptr) return;
  Engine::Transform* t = bar->transform();
  t->SetLocalPosition({static_cast<float>(x), static_cast<float>(gridY) - len * 0.5f, -2.0f});
  t->SetLocalScale({1.0f, static_cast<float>(len), 1.0f});
}

std::string LevelDesigner::PatternLevelPath() { return LevelData::GetJsonSavePathFileName(PatternCategory, PatternLevelFile); }

void LevelDesigner::OnClickLoadPattern() {
  // Ranges are reset by the load, whether or not the pattern level is there.
  DeserializeLevelJSON("", nullptr, PatternLevelPath());
  if (!DropPatterns.LoadJson(PatternSetFile)) Engine::Debug::LogWarning("Pattern set not loaded: " + std::string(PatternSetFile));
  if (DropPatterns.cols) {
    const std::vector<int32_t>& cols = *DropPatterns.cols;
    for (int32_t x = 0; x < gridX && x < static_cast<int32_t>(cols.size()); ++x) dropPatternsRange[x] = gridY - cols[x];
  }
  RedrawhWellGrid();
}

bool LevelDesigner::OnClickSavePattern() {
  WriteCellsToLevel();
  if (!SerializeLevelJSON("", PatternLevelPath(), nullptr)) {
    Engine::Debug::LogError("Save pattern failed: " + PatternLevelPath());
    return false;
  }
  try {
    DropPatterns.Create(currentLevel.gridData.middle, dropPatternsRange);
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("Save pattern failed: ") + error.what());
    return false;
  }
  // Written beside the pattern level, so that the ranges just drawn come back at the next load.
  const std::string written = DropPatterns.SaveJson(PatternSetFile);
  if (written.empty()) return false;
  Engine::Debug::Log("Save pattern: " + written);
  return true;
}

}  // namespace Harrowind::TQV
