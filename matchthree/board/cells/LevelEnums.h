#pragma once
// The kinds a level is described by: its level type, limit, goal kind, boss and difficulty. The
// level list and the level data share them.
#include <cstdint>

#include "platform/system/EnumNames.h"

// Only Collect and BossAttack are played; a level of another type loads as Collect.
enum class ELevelType : int32_t {
  ScoreAttack = 0,
  TimeAttack = 1,
  Mud = 2,
  Alchemy = 3,
  GrowCrops = 4,
  Feed = 5,
  Collect = 6,
  BossAttack = 7,
};
enum class ELimitType : uint8_t { NoLimit = 0, MoveLimit = 1, TimeLimit = 2 };
enum class EVictoryType : uint8_t { None = 0, TileClear = 1, TileDrop = 2 };
enum class EBossType : uint8_t { None = 0, Mordquill = 1, Grimpaw = 2, Eldermoss = 3 };
// Easy is the highest number.
enum class ELevelDifficulty : int32_t { Medium = 0, Hard = 1, VeryHard = 2, Easy = 3 };

const ::System::EnumTable& DwEnumTable(ELevelType);
const ::System::EnumTable& DwEnumTable(ELimitType);
const ::System::EnumTable& DwEnumTable(EVictoryType);
const ::System::EnumTable& DwEnumTable(EBossType);
const ::System::EnumTable& DwEnumTable(ELevelDifficulty);
