// The value names of the level kinds.
#include "matchthree/board/cells/LevelEnums.h"

// The unnamed parameter only selects the overload by enum type; its value is not read. The table
// is built on the first call and shared by later ones, so the returned reference can be kept.
const ::System::EnumTable& DwEnumTable(ELevelType) {
  static const ::System::EnumTable table = ::System::EnumTable::Of<ELevelType>({
      {ELevelType::ScoreAttack, "ScoreAttack"},
      {ELevelType::TimeAttack, "TimeAttack"},
      {ELevelType::Mud, "Mud"},
      {ELevelType::Alchemy, "Alchemy"},
      {ELevelType::GrowCrops, "GrowCrops"},
      {ELevelType::Feed, "Feed"},
      {ELevelType::Collect, "Collect"},
      {ELevelType::BossAttack, "BossAttack"},
  });
  return table;
}

// Names are tied to enumerators by hand, so a new or renamed enumerator needs its entry changed
// here too.
const ::System::EnumTable& DwEnumTable(ELimitType) {
  static const ::System::EnumTable table = ::System::EnumTable::Of<ELimitType>(
      {{ELimitType::NoLimit, "NoLimit"}, {ELimitType::MoveLimit, "MoveLimit"}, {ELimitType::TimeLimit, "TimeLimit"}});
  return table;
}

// None also appears in the boss table; the two do not clash because each enum type has a table of
// its own.
const ::System::EnumTable& DwEnumTable(EVictoryType) {
  static const ::System::EnumTable table = ::System::EnumTable::Of<EVictoryType>(
      {{EVictoryType::None, "None"}, {EVictoryType::TileClear, "TileClear"}, {EVictoryType::TileDrop, "TileDrop"}});
  return table;
}

const ::System::EnumTable& DwEnumTable(EBossType) {
  static const ::System::EnumTable table = ::System::EnumTable::Of<EBossType>({{EBossType::None, "None"},
                                                                               {EBossType::Mordquill, "Mordquill"},
                                                                               {EBossType::Grimpaw, "Grimpaw"},
                                                                               {EBossType::Eldermoss, "Eldermoss"}});
  return table;
}

const ::System::EnumTable& DwEnumTable(ELevelDifficulty) {
  // Entries follow the numeric values, Medium 0 to Easy 3, so this is not an order of rising
  // difficulty.
  static const ::System::EnumTable table =
      ::System::EnumTable::Of<ELevelDifficulty>({{ELevelDifficulty::Medium, "Medium"},
                                                 {ELevelDifficulty::Hard, "Hard"},
                                                 {ELevelDifficulty::VeryHard, "VeryHard"},
                                                 {ELevelDifficulty::Easy, "Easy"}});
  return table;
}
