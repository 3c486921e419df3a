#pragma once
// One clear request of the damage queue. The queue pools them: a queued record is the queue's
// until its pass ends; one taken with RequestNewParam goes back with ReturnParam.
#include <memory>

#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "tuning/sheets/ParticleEffectType.h"

namespace Harrowind::TQV::MatchThree {

struct ClearBlockParam {
  std::shared_ptr<KeyId> keyId;
  TileCoordinate pos;
  float delayTime = 0.0f;
  EBlockType destroyerType = EBlockType::RegularTile;
  EColorType affectedColor = EColorType::None;
  ParticleEffectType effectType = ParticleEffectType::ParticleEffect_Destroyed;
  bool suppressDefaultSound = false;
  bool isNoExtraCharge = false;

  int32_t x() const { return pos.x(); }
  int32_t y() const { return pos.y(); }

  ClearBlockParam& SetParam(const TileCoordinate& cell, std::shared_ptr<KeyId> key, float delay,
                            EBlockType destroyer, EColorType affected, ParticleEffectType effect,
                            bool suppressSound) {
    pos = cell;
    keyId = std::move(key);
    delayTime = delay;
    destroyerType = destroyer;
    affectedColor = affected;
    effectType = effect;
    suppressDefaultSound = suppressSound;
    return *this;
  }
  // Every field but the cell back to its default.
  void Cleanup() {
    const TileCoordinate keep = pos;
    *this = ClearBlockParam{};
    pos = keep;
  }
};

}  // namespace Harrowind::TQV::MatchThree
