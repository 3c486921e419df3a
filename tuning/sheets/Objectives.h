#pragma once
// The objective sheet: which block type and colour count for each kind of level objective, with its
// icon, its flight effect and whether it is a special objective.
#include <cstdint>
#include <string>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "platform/system/Record.h"
#include "tuning/sheets/ParticleEffectType.h"

namespace Harrowind::TQV {

struct Objectives {
  // A value record: readers get copies.
  struct Data {
    EUIObjectiveTypes objectiveType = EUIObjectiveTypes::None;
    EBlockType blockType = EBlockType::None;
    EColorType colorType = EColorType::Blue;
    std::string iconName;
    std::string objectName;
    bool invisible = false;
    uint8_t special = 0;
    bool rand_delay = false;
    ParticleEffectType particleEffect = ParticleEffectType::ParticleEffect_None;

    bool IsSpecial() const { return special != 0; }

    static constexpr bool IsValueRecord = true;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("objectiveType", &Data::objectiveType), System::Field("blockType", &Data::blockType),
        System::Field("colorType", &Data::colorType), System::Field("iconName", &Data::iconName),
        System::Field("objectName", &Data::objectName), System::Field("invisible", &Data::invisible),
        System::Field("special", &Data::special), System::Field("rand_delay", &Data::rand_delay),
        System::Field("particleEffect", &Data::particleEffect));
  };
};

}  // namespace Harrowind::TQV
