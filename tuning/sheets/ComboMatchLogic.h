/*
 * Holds only data: a row type with its defaults, and a schema that ties each field to a name for
 * the sheet reader. DataTable keys these rows by their position, counted from 1, so several rows
 * may share a source type.
 */
#pragma once
// The combo sheet of the travelling-block match logic: what a source block does with its targets
// and what the pair turns into next.
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"
#include "tuning/sheets/EPowerTileEffectType.h"

namespace Harrowind::TQV {

DW_ENUM(ETaskReserved, int32_t, None, DelayedClear)

struct ComboMatchLogic {
  struct Data {
    EBlockType sourceType = EBlockType::None;
    // DataTable registers a reader for this array type that turns an empty cell into an empty
    // list, while a bad element fails the whole sheet.
    std::vector<EBlockType> targetTypes;
    bool useTarget = false;
    MatchThree::EPowerTileEffectType sourceEffect = MatchThree::EPowerTileEffectType::Normal;
    MatchThree::EPowerTileEffectType targetEffect = MatchThree::EPowerTileEffectType::Normal;
    EBlockType nextSourceType = EBlockType::None;
    EBlockType nextTargetType = EBlockType::None;
    MatchThree::EPowerTileEffectType nextSourceEffect = MatchThree::EPowerTileEffectType::Normal;
    MatchThree::EPowerTileEffectType nextTargetEffect = MatchThree::EPowerTileEffectType::Normal;
    ETaskReserved nextTask = ETaskReserved::None;

    static constexpr bool IsValueRecord = true;
    // The quoted names are what the sheet's columns are matched against, so renaming one also
    // means changing the sheet.
    static constexpr auto Schema = System::Record<Data>(
        System::Field("sourceType", &Data::sourceType), System::Field("targetTypes", &Data::targetTypes),
        System::Field("useTarget", &Data::useTarget), System::Field("sourceEffect", &Data::sourceEffect),
        System::Field("targetEffect", &Data::targetEffect), System::Field("nextSourceType", &Data::nextSourceType),
        System::Field("nextTargetType", &Data::nextTargetType),
        System::Field("nextSourceEffect", &Data::nextSourceEffect),
        System::Field("nextTargetEffect", &Data::nextTargetEffect), System::Field("nextTask", &Data::nextTask));
  };
};

}  // namespace Harrowind::TQV
