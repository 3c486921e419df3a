#pragma once
// The explosion-effect sheet: the block type that an area clear reports as its destroyer for each
// kind of power-tile firing.
#include "matchthree/board/cells/BoardEnums.h"
#include "platform/system/Record.h"
#include "tuning/sheets/EPowerTileEffectType.h"

namespace Harrowind::TQV {

struct PowerTileEffect {
  struct Data {
    MatchThree::EPowerTileEffectType triggerEvent = MatchThree::EPowerTileEffectType::Normal;
    EBlockType triggerBlockType = EBlockType::None;

    static constexpr bool IsValueRecord = true;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("triggerEvent", &Data::triggerEvent), System::Field("triggerBlockType", &Data::triggerBlockType));
  };
};

}  // namespace Harrowind::TQV
