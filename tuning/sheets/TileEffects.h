#pragma once
// The tile-effect sheet: the particle effect and sound a block fires when it transitions, takes
// damage, is destroyed, executes or spawns.
#include <cstdint>
#include <string>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"
#include "tuning/sheets/ParticleEffectType.h"

namespace Harrowind::TQV {

DW_ENUM(TileEffectTriggerType, int32_t, None, Transition, Damage, Destroy, Execute, Spawn)
DW_ENUM(AudioType, int32_t, None, BlockAudio, StringId)

struct TileEffects {
  // Shared rows: readers get the store's own objects.
  struct Data {
    EBlockType blockType = EBlockType::None;
    EColorType colorType = EColorType::Blue;
    TileEffectTriggerType triggerType = TileEffectTriggerType::None;
    ParticleEffectType effectType = ParticleEffectType::ParticleEffect_None;
    int32_t number = 0;
    AudioType audioType = AudioType::None;
    std::string stringId;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("blockType", &Data::blockType), System::Field("colorType", &Data::colorType),
        System::Field("triggerType", &Data::triggerType), System::Field("effectType", &Data::effectType),
        System::Field("number", &Data::number), System::Field("audioType", &Data::audioType),
        System::Field("stringId", &Data::stringId));
  };
};

}  // namespace Harrowind::TQV
