#pragma once
// The particle-effect sheet: per effect kind its spell-book charge, the block type and colour it
// shows, how its start and end points are found, the effect it chains into, and its timing setting.
#include <cstdint>
#include <memory>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"
#include "tuning/sheets/ParticleEffectType.h"
#include "tuning/sheets/PowerMoveEffectSetting.h"

namespace Harrowind::TQV {

DW_ENUM(ParticleEffectGroup, int32_t, None, Default, AttachEffect)

struct PowerMoveEffect {
  DW_NESTED_ENUM(EArgs, int32_t, None, ValueWithTile, ValueWithSource, ValueWithCustom, ValueFromBlock)
};

struct ParticleEffects {
  // Shared rows: readers get the store's own objects.
  struct Data {
    ParticleEffectType id = ParticleEffectType::ParticleEffect_None;
    int32_t PowerTileChargePoints = 0;
    EBlockType BaseBlockType = EBlockType::None;
    EColorType BaseColorType = EColorType::Blue;
    ParticleEffectGroup group = ParticleEffectGroup::None;
    PowerMoveEffect::EArgs eStartPos = PowerMoveEffect::EArgs::None;
    PowerMoveEffect::EArgs eEndPos = PowerMoveEffect::EArgs::None;
    ParticleEffectType ChainEffect = ParticleEffectType::ParticleEffect_None;
    int32_t Overlapping = 0;
    // Not a column: linked to the setting of the same name while the sheet loads.
    std::shared_ptr<const PowerMoveEffectSetting> setting;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("id", &Data::id), System::Field("PowerTileChargePoints", &Data::PowerTileChargePoints),
        System::Field("BaseBlockType", &Data::BaseBlockType), System::Field("BaseColorType", &Data::BaseColorType),
        System::Field("group", &Data::group), System::Field("eStartPos", &Data::eStartPos),
        System::Field("eEndPos", &Data::eEndPos), System::Field("ChainEffect", &Data::ChainEffect),
        System::Field("Overlapping", &Data::Overlapping));
  };
};

}  // namespace Harrowind::TQV
