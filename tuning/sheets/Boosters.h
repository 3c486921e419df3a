#pragma once
// The booster sheet: each booster's name, the block types it places, its amount and its tip text.
#include <cstdint>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/system/Record.h"
#include "tuning/sheets/BoosterType.h"

namespace Harrowind::TQV {

struct Boosters {
  // A value record: readers get copies.
  struct Data {
    BoosterType id = BoosterType::Eldermoss;
    std::string boosterName;
    std::vector<EBlockType> tileOptions;
    int32_t amount = 0;
    std::string descTip;

    static constexpr bool IsValueRecord = true;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("id", &Data::id), System::Field("boosterName", &Data::boosterName),
        System::Field("tileOptions", &Data::tileOptions), System::Field("amount", &Data::amount),
        System::Field("descTip", &Data::descTip));
  };
};

}  // namespace Harrowind::TQV
