/*
 * Resets a level, derives facts from its contents and repairs bad values in it. The derived
 * answers are rebuilt on each call from the goals, rates, grids, fences and clouds, except
 * colorLevels, which is stored and has to be refreshed through UpdateColorLevels whenever the
 * rates change. Objective rows and companion block types come from the ILevelTuning passed in, so
 * one level can give different answers under different tuning. VerifyData edits cells and goals in
 * place; run it before fetching objectives, because the goal colours it fills in are part of that
 * lookup.
 */
#include "matchthree/board/level/LevelData.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "matchthree/board/cells/BoardResources.h"

namespace Harrowind::TQV::MatchThree {

namespace {
// Kinds whose number counts hits or layers and must be at least 1.
bool IsMinNumberOneType(EBlockType type) {
  // A kind missing from this list may hold zero without VerifyData reporting it, so a new kind
  // that counts hits has to be added here.
  switch (type) {
    case EBlockType::Flytrap:
    case EBlockType::CropBlueberry:
    case EBlockType::CropStrawberry:
    case EBlockType::CropCarrot:
    case EBlockType::CropPotato:
    case EBlockType::Rubble:
    case EBlockType::Ice:
    case EBlockType::Nut:
    case EBlockType::Pie:
    case EBlockType::Typewriter:
    case EBlockType::RedRubble:
    case EBlockType::StoneTile:
    case EBlockType::Lock:
    case EBlockType::StoneDiamond:
    case EBlockType::BullseyeTarget:
    case EBlockType::WoodPlaner:
    case EBlockType::MetalForge:
    case EBlockType::Clamshell:
      return true;
    default:
      return false;
  }
}

// The companion lookup goes one step only: a companion's own companion is not followed. None is
// dropped, so empty cells add nothing.
void AddWithCompany(std::vector<EBlockType>& list, EBlockType type, const ILevelTuning& tuning) {
  if (type == EBlockType::None) return;
  LevelData::SafeAddBlockType(list, type);
  const EBlockType company = tuning.CompanyOf(type);
  if (company != EBlockType::None) LevelData::SafeAddBlockType(list, company);
}
}  // namespace

const std::array<std::string, 5>& LevelData::CategoryList() {
  // The order must follow the ECategory values: Events is 3 and entry 3 is "Events".
  static const std::array<std::string, 5> list{"Episodes", "Bonus", "Patterns", "Events", "DevTest"};
  return list;
}

std::string LevelData::dataPath() { return BoardResources::DataRoot(); }

void LevelData::Reset(int32_t width, int32_t height) {
  gridData.Reset(width, height);
  gridInfo.Reset(width, height);
  fenceData.Reset();
  cloudsData.Reset();
  rates.clear();
  victoryConditions.clear();
  // With the rates emptied there are no colours to count, so zero keeps the stored count in step.
  colorLevels = 0;
}

std::vector<PuzzleRate> LevelData::GenerateDefaultRates() {
  std::vector<PuzzleRate> list;
  for (EColorType color : {EColorType::Blue, EColorType::Green, EColorType::Purple, EColorType::Red, EColorType::White,
                           EColorType::Yellow}) {
    PuzzleRate entry;
    entry.piece.blockType = EBlockType::RegularTile;
    entry.piece.colorType = color;
    entry.rate = 1;
    entry.limits = -1;
    entry.prime = false;
    list.push_back(entry);
  }
  return list;
}

void LevelData::ResetRates() {
  rates = GenerateDefaultRates();
  // The six default rates have six different colours, so this stores 6.
  UpdateColorLevels();
}

int32_t LevelData::UpdateColorLevels() {
  // Counts distinct colours, not entries: regular-tile rates of Blue, Blue and Red beside a Rubble
  // rate give 2.
  std::vector<EColorType> colors;
  for (const PuzzleRate& entry : rates) {
    if (entry.piece.blockType != EBlockType::RegularTile) continue;
    if (std::find(colors.begin(), colors.end(), entry.piece.colorType) == colors.end()) {
      colors.push_back(entry.piece.colorType);
    }
  }
  colorLevels = static_cast<int32_t>(colors.size());
  return colorLevels;
}

std::vector<ObjectiveInfo> LevelData::FetchTargetObjectivesIndex(const ILevelTuning& tuning) const {
  std::vector<ObjectiveInfo> objectives;
  for (size_t i = 0; i < victoryConditions.size(); ++i) {
    const VictoryCondition& goal = victoryConditions[i];
    const auto row = tuning.FindObjective(goal.piece.blockType, goal.piece.colorType);
    if (!row || row->invisible) continue;
    // The stored index is the goal's position in victoryConditions, not in this result. With three
    // goals of which the second is invisible, the result holds indexes 0 and 2.
    objectives.emplace_back(static_cast<int32_t>(i), row->objectiveType, goal.numValue, row->blockType);
  }
  return objectives;
}

std::vector<EUIObjectiveTypes> LevelData::FetchTargetObjectives(const ILevelTuning& tuning) const {
  std::vector<EUIObjectiveTypes> types;
  for (const ObjectiveInfo& objective : FetchTargetObjectivesIndex(tuning)) types.push_back(objective.type);
  return types;
}

std::vector<EBlockType> LevelData::FetchBlocksUse(const ILevelTuning& tuning) const {
  std::vector<EBlockType> list;
  // These two are listed even for a blank level; AddWithCompany would skip None.
  SafeAddBlockType(list, EBlockType::None);
  SafeAddBlockType(list, EBlockType::Invisible);
  for (const PieceGrid* grid : gridData.BlocksArray()) {
    for (int32_t y = 0; y < grid->Height(); ++y) {
      for (int32_t x = 0; x < grid->Width(); ++x) AddWithCompany(list, (*grid)(x, y).blockType, tuning);
    }
  }
  for (const PuzzleRate& entry : rates) {
    SafeAddBlockType(list, entry.piece.blockType);
    // A rate whose first extra byte marks a sub-block carries that block's type in the second one,
    // so both types are listed.
    if (entry.piece.GetExtra(0) == static_cast<uint8_t>(EExtraType::SubBlock)) {
      SafeAddBlockType(list, static_cast<EBlockType>(entry.piece.GetExtra(1)));
    }
  }
  for (const VictoryCondition& goal : victoryConditions) SafeAddBlockType(list, goal.piece.blockType);
  // A null entry is passed over before its links are read, and fence blocks without links do not
  // put Fence in the list.
  const bool anyFence = std::any_of(fenceData.fenceBlocks.begin(), fenceData.fenceBlocks.end(),
                                    [](const auto& block) { return block && block->LinkedCount() > 0; });
  if (anyFence) SafeAddBlockType(list, EBlockType::Fence);
  for (const CloudsNode& node : cloudsData.cloudsBlocks) AddWithCompany(list, node.piece.blockType, tuning);
  for (const PuzzleRandom& random : PuzzleRandoms) SafeAddBlockType(list, random.piece.blockType);
  return list;
}

// Checks the cells of the middle layer only. The Trumpet and goal colour corrections are made even
// with autoFix false and are not part of the returned count.
int32_t LevelData::VerifyData(bool autoFix, const ILevelTuning& tuning) {
  int32_t count = 0;
  PieceGrid& middle = gridData.middle;
  for (int32_t y = 0; y < middle.Height(); ++y) {
    for (int32_t x = 0; x < middle.Width(); ++x) {
      PuzzlePiece& piece = middle(x, y);
      const std::string where = "found wrong data piece [" + std::to_string(x) + "," + std::to_string(y) + "] " +
                                System::Enum::ToString(piece.blockType);
      if (piece.number != 0) {
        if (piece.blockType == EBlockType::Trumpet && piece.number == 4) {
          Engine::Debug::LogWarning(where);
          piece.number = 3;
        }
      } else if (IsMinNumberOneType(piece.blockType)) {
        Engine::Debug::LogWarning(where);
        // Counted whether or not it is fixed, so a run with autoFix false still tells how many
        // cells hold a wrong zero.
        ++count;
        if (autoFix) piece.number = 1;
      }
    }
  }
  for (VictoryCondition& goal : victoryConditions) {
    if (goal.piece.colorType == EColorType::None && tuning.IsColorType(goal.piece.blockType)) {
      Engine::Debug::LogError("found wrong victory piece [" + System::Enum::ToString(goal.piece.blockType) + "] " +
                         System::Enum::ToString(EColorType::None) + " color");
      goal.piece.colorType = EColorType::Blue;
    }
  }
  return count;
}

void LevelData::SafeAddBlockType(std::vector<EBlockType>& list, EBlockType blockType) {
  if (std::find(list.begin(), list.end(), blockType) == list.end()) list.push_back(blockType);
}

}  // namespace Harrowind::TQV::MatchThree
