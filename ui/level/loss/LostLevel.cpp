/*
 * Reads the selected level's index from the session and uses it to look up the difficulty in the
 * tuned level list.
 */
#include "ui/level/loss/LostLevel.h"

#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"

namespace Harrowind::TQV::LostLevel {

int32_t SelectedIndex() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0;
}

::ELevelDifficulty Difficulty() {
  const auto levels = TuningData::Instance().Get<LevelList>();
  const int32_t index = SelectedIndex();
  // Indices start at 0, so a list of 10 levels accepts 0 to 9; an empty entry also falls through
  // to Medium.
  if (levels && index >= 0 && static_cast<size_t>(index) < levels->episodes.size() && levels->episodes[static_cast<size_t>(index)])
    return levels->episodes[static_cast<size_t>(index)]->LevelDifficulty;
  return ::ELevelDifficulty::Medium;
}

}  // namespace Harrowind::TQV::LostLevel
