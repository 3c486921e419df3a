#pragma once
// The table of block kinds: one row per EBlockType saying which board layer it lives in, whether it
// has a colour or a number, whether it falls, swaps and shuffles, and how it deals and takes damage.
// The rows come from the "TileData" data sheet and are shared with DataTable, which answers
// look-ups by block type; the static array here serves loops over all kinds and look-ups by index.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"

DW_ENUM(ENumberType, uint8_t, None, Changeable, Unchangeable, Custom)

class TileData {
 public:
  DW_NESTED_ENUM(EGroupType, uint8_t, False, True, Exclusive, TileMap, Path)

  struct Data {
    EBlockType BlockType = EBlockType::None;
    int16_t Type = 0;      // layer kind: 0 any, 1 back, 2 middle, 3 front, 4 hidden, 5 child, 6 cover
    int16_t Colored = 0;
    int16_t Numbered = 0;  // low 8 bits: the ENumberType
    int16_t Exit = 0;
    EGroupType GroupType = EGroupType::False;
    uint8_t canFlying = 0;
    uint8_t canFalling = 0;
    uint8_t canSwapping = 0;
    uint8_t canBeShuffled = 0;
    uint8_t aim = 0;
    int16_t priority = 0;
    uint8_t attackNextTo = 0;
    uint8_t damageFromNextTo = 0;
    uint8_t destroyable = 0;
    uint8_t hittable = 0;
    uint8_t recovery = 0;
    uint8_t loop = 0;
    uint8_t buried = 0;
    uint8_t feature = 0;      // 1 well pattern, 2 spreading, 3 bar, 4 colour block
    uint8_t blockDamage = 0;  // 1 shielded against match damage, 2 against power-up damage
    EBlockType company = EBlockType::None;

    bool IsBarType() const { return feature == 3; }
    bool IsSpreadType() const { return feature == 2; }
    bool IsWellPatternType() const { return feature == 1; }
    bool IsColorBlock() const { return feature == 4; }
    bool IsWallType() const { return canFalling == 0 && BlockType != EBlockType::None; }
    bool IsSwapType() const { return canSwapping == 1; }
    bool IsCanBeShuffled() const { return canBeShuffled == 1; }
    bool IsCanDamageNextTo() const { return attackNextTo == 1; }
    bool IsCanDamageFromNextTo() const { return damageFromNextTo == 1; }
    bool IsDestroyable() const { return destroyable == 1; }
    bool IsHittable() const { return hittable != 0; }
    bool IsLoop() const { return loop == 1; }
    bool IsRecovery() const { return recovery == 1; }
    bool IsBuried() const { return buried == 1; }
    bool IsShieldNormalDamage() const { return blockDamage == 1; }
    bool IsShieldPowerUpsDamage() const { return blockDamage == 2; }
    bool IsNumbered() const { return Numbered > 0; }
    bool IsColored() const { return Colored > 0; }
    bool IsNeedExit() const { return Exit > 0; }
    bool IsHiddenType() const { return Type == 4; }
    bool IsChildType() const { return Type == 5; }
    bool IsGroupType() const { return GroupType != EGroupType::False; }
    bool IsExclusive() const { return GroupType == EGroupType::Exclusive; }
    bool IsTileType() const { return GroupType == EGroupType::TileMap; }
    bool IsPathType() const { return GroupType == EGroupType::Path; }
    ENumberType numberType() const { return static_cast<ENumberType>(static_cast<uint16_t>(Numbered) & 0xFF); }
    int32_t LimitNumber() const { return 0; }

    // Position of this very row in the static array, -1 when it is not there.
    int32_t getIndex() const;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("BlockType", &Data::BlockType), System::Field("Type", &Data::Type),
        System::Field("Colored", &Data::Colored), System::Field("Numbered", &Data::Numbered),
        System::Field("Exit", &Data::Exit), System::Field("GroupType", &Data::GroupType),
        System::Field("canFlying", &Data::canFlying), System::Field("canFalling", &Data::canFalling),
        System::Field("canSwapping", &Data::canSwapping), System::Field("canBeShuffled", &Data::canBeShuffled),
        System::Field("aim", &Data::aim), System::Field("priority", &Data::priority),
        System::Field("attackNextTo", &Data::attackNextTo),
        System::Field("damageFromNextTo", &Data::damageFromNextTo),
        System::Field("destroyable", &Data::destroyable), System::Field("hittable", &Data::hittable),
        System::Field("recovery", &Data::recovery), System::Field("loop", &Data::loop),
        System::Field("buried", &Data::buried), System::Field("feature", &Data::feature),
        System::Field("blockDamage", &Data::blockDamage), System::Field("company", &Data::company));
  };

  static int16_t dataCount;
  // Absent until the first load.
  static std::optional<std::vector<std::shared_ptr<const Data>>> data;

  static int32_t getDataCount() { return dataCount; }
  // The row at the index, or nothing outside 0 .. dataCount - 1.
  static const Data* getData(int32_t index);
  // Refills the static array from the data-sheet store (loading it on first use). When the store
  // has no TileData sheet, the current array is handed to the store instead.
  static void loadEx();
};
