/*
 * Stores the level setting as a 25-byte block or as a JSON object and reads both back. Nine single
 * bytes come first in the block, then four 32-bit values, low byte first, and writer and reader
 * must agree on that order. Both readers pass the level type through PlayedLevelType, so a loaded
 * setting holds Collect or BossAttack. They differ in strictness: the JSON reader throws on most
 * unknown enum names, while the byte reader takes most enum values as they are.
 */
#include "matchthree/board/level/LevelSetting.h"

#include <bit>
#include <charconv>
#include <stdexcept>

namespace Harrowind::TQV::MatchThree {

namespace {
void PutInt32(ByteList& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

uint32_t Uint32At(ByteSpan bytes, int64_t at) {
  uint32_t value = 0;
  // Widened to 32 bits before the shift, so that a high byte of 128 or more does not run into the
  // sign bit of an int.
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(ByteAt(bytes, at + i)) << (8 * i);
  return value;
}

// An absent member gives the fallback, but a member that is present with an unknown name throws,
// so a misspelt type cannot pass as the default.
template <class E>
E ParseRequired(const Json& obj, std::string_view key, E fallback) {
  const Json* member = JsonMember(obj, key);
  if (member == nullptr) return fallback;
  const std::string text = JsonText(obj, key, "");
  E value{};
  if (!System::Enum::TryParse(text, value))
    throw std::runtime_error("level JSON: \"" + text + "\" is no " + std::string(key));
  return value;
}
}  // namespace

// Goes through the shortest text that identifies the float, because a direct conversion to double
// would show its rounding: 0.1f would be written as 0.10000000149011612 instead of 0.1.
Json FloatToJson(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof(text), value);
  double shortest = 0.0;
  std::from_chars(text, result.ptr, shortest);
  return Json(shortest);
}

void LevelSetting::Clear() {
  *this = LevelSetting{};
  // A cleared setting counts moves, while a JSON setting without limitType gets NoLimit.
  limitType = ELimitType::MoveLimit;
  victoryType = EVictoryType::TileClear;
}

ELevelType LevelSetting::PlayedLevelType(ELevelType stored) {
  return (stored == ELevelType::Collect || stored == ELevelType::BossAttack) ? stored : ELevelType::Collect;
}

ByteList LevelSetting::GetBytes() const {
  ByteList bytes{static_cast<uint8_t>(levelType),         static_cast<uint8_t>(bossType),
                 static_cast<uint8_t>(limitType),         static_cast<uint8_t>(victoryType),
                 static_cast<uint8_t>(background & 0xFF), static_cast<uint8_t>(taskScene & 0xFF),
                 static_cast<uint8_t>(perMove & 0xFF),    static_cast<uint8_t>(itemMin & 0xFF),
                 static_cast<uint8_t>(itemMax & 0xFF)};
  PutInt32(bytes, static_cast<uint32_t>(limit));
  PutInt32(bytes, static_cast<uint32_t>(difficulty));
  PutInt32(bytes, static_cast<uint32_t>(version));
  // Copies the bit pattern, so the ratio survives exactly: 1.5 is 0x3FC00000 and becomes the bytes
  // 0, 0, 192, 63.
  PutInt32(bytes, std::bit_cast<uint32_t>(extPowChargeRatio));
  return bytes;
}

LevelSetting LevelSetting::ToLevelSetting(ByteSpan block) {
  // Covers the unchecked indexing of bytes 0 to 8 below. A longer block is accepted and its
  // surplus ignored.
  if (block.size() < static_cast<size_t>(ByteSize))
    throw std::out_of_range("level setting block is shorter than 25 bytes");
  LevelSetting setting;
  setting.levelType = PlayedLevelType(static_cast<ELevelType>(block[0]));
  setting.bossType = static_cast<EBossType>(block[1]);
  setting.limitType = static_cast<ELimitType>(block[2]);
  setting.victoryType = static_cast<EVictoryType>(block[3]);
  setting.background = block[4];
  setting.taskScene = block[5];
  setting.perMove = block[6];
  setting.itemMin = block[7];
  setting.itemMax = block[8];
  setting.limit = static_cast<int32_t>(Uint32At(block, 9));
  const auto difficulty = static_cast<int32_t>(Uint32At(block, 13));
  // Stored values of 3 and above read as Medium, so a difficulty numbered that high survives only
  // in the JSON form.
  setting.difficulty = difficulty < 3 ? static_cast<ELevelDifficulty>(difficulty) : ELevelDifficulty::Medium;
  setting.version = static_cast<int32_t>(Uint32At(block, 17));
  setting.extPowChargeRatio = std::bit_cast<float>(Uint32At(block, 21));
  // The block has no room for this value, so it does not survive the byte form.
  setting.tempExtraValue = 0;
  return setting;
}

Json LevelSetting::GetJSON() const {
  Json obj = Json::object();
  obj["version"] = version;
  obj["levelType"] = System::Enum::ToString(levelType);
  // Written for boss levels alone; FromJSON reads the missing member as EBossType::None.
  if (levelType == ELevelType::BossAttack) obj["bossType"] = System::Enum::ToString(bossType);
  obj["limitType"] = System::Enum::ToString(limitType);
  obj["victoryType"] = System::Enum::ToString(victoryType);
  obj["background"] = background;
  obj["taskScene"] = taskScene;
  obj["perMove"] = perMove;
  obj["itemMin"] = itemMin;
  obj["itemMax"] = itemMax;
  obj["limit"] = limit;
  obj["difficulty"] = System::Enum::ToString(difficulty);
  obj["extPowChargeRatio"] = FloatToJson(extPowChargeRatio);
  obj["tempExtraValue"] = tempExtraValue;
  return obj;
}

LevelSetting LevelSetting::FromJSON(const Json& obj) {
  RequireObject(obj, "setting");
  LevelSetting setting;
  setting.version = JsonInt(obj, "version", 0);
  // The fallback is itself mapped, so a setting without a level type ends up as Collect.
  setting.levelType = PlayedLevelType(ParseRequired(obj, "levelType", ELevelType::ScoreAttack));
  setting.bossType = ParseRequired(obj, "bossType", EBossType::None);
  setting.limitType = ParseRequired(obj, "limitType", ELimitType::NoLimit);
  setting.victoryType = ParseRequired(obj, "victoryType", EVictoryType::TileClear);
  setting.background = JsonInt(obj, "background", 0);
  setting.taskScene = JsonInt(obj, "taskScene", 0);
  setting.perMove = JsonInt(obj, "perMove", 0);
  setting.itemMin = JsonInt(obj, "itemMin", 0);
  setting.itemMax = JsonInt(obj, "itemMax", 0);
  setting.limit = JsonInt(obj, "limit", 0);
  ELevelDifficulty difficulty = ELevelDifficulty::Medium;
  // More lenient than the other enums: an unknown name gives Medium instead of an exception. The
  // assignment inside restores Medium whatever the failed parse left in the variable.
  if (JsonMember(obj, "difficulty") != nullptr &&
      !System::Enum::TryParse(JsonText(obj, "difficulty", ""), difficulty)) {
    difficulty = ELevelDifficulty::Medium;
  }
  setting.difficulty = difficulty;
  setting.extPowChargeRatio = JsonFloat(obj, "extPowChargeRatio", 0.0f);
  setting.tempExtraValue = JsonInt(obj, "tempExtraValue", 0);
  return setting;
}

}  // namespace Harrowind::TQV::MatchThree
