#pragma once
// A level's settings: its kind, limit and goal kind, boss, difficulty and tuning numbers, with the
// 25-byte block of the level file and its JSON object.
#include <cstdint>

#include "matchthree/board/cells/IMarshal.h"
#include "matchthree/board/cells/JsonRead.h"
#include "matchthree/board/cells/LevelEnums.h"

namespace Harrowind::TQV::MatchThree {

struct LevelSetting {
  static constexpr int32_t ByteSize = 25;

  ELevelType levelType = ELevelType::ScoreAttack;
  ELimitType limitType = ELimitType::NoLimit;
  EVictoryType victoryType = EVictoryType::None;
  EBossType bossType = EBossType::None;
  ELevelDifficulty difficulty = ELevelDifficulty::Medium;
  int32_t background = 0;
  int32_t taskScene = 0;
  int32_t perMove = 0;
  int32_t itemMin = 0;
  int32_t itemMax = 0;
  int32_t limit = 0;
  int32_t version = 0;
  int32_t tempExtraValue = 0;
  float extPowChargeRatio = 0.0f;

  void Clear();
  void Copy(const LevelSetting& other) { *this = other; }

  // Only Collect and BossAttack are played; every other kind loads as Collect.
  static ELevelType PlayedLevelType(ELevelType stored);

  ByteList GetBytes() const;
  // Reads the fixed offsets 0 to 24 of block; an Easy difficulty reads as Medium.
  static LevelSetting ToLevelSetting(ByteSpan block);
  Json GetJSON() const;
  // Unknown kind names fail (std::runtime_error); the difficulty is read leniently.
  static LevelSetting FromJSON(const Json& obj);
};

// A float as the shortest decimal that reads back to the same float.
Json FloatToJson(float value);

}  // namespace Harrowind::TQV::MatchThree
