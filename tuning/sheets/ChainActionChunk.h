#pragma once
// One step of an effect's chain: a command, where its vector comes from, its ease and length. The
// effect settings keep a list of them; level play runs them on the effect object.
#include <cstdint>
#include <string>

#include "platform/engine/Vector3.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"
#include "tuning/sheets/ParticleEffectType.h"

namespace Harrowind::TQV {

DW_ENUM(EChainCommands, int32_t, Info, Move, MoveTo, Sleep, SpawnTile, SpawnEffect, SFX, ScaleTo, Dissolve,
        ExecuteAction)
DW_ENUM(EParams, int32_t, ValueGiven, ValueObject, ValueTarget, ValueWithLocal)

struct ChainVector {
  float x = 0, y = 0, z = 0;
  Engine::Vector3 ToVector3() const { return {x, y, z}; }
  static constexpr auto Schema = System::Record<ChainVector>(
      System::Field("x", &ChainVector::x), System::Field("y", &ChainVector::y), System::Field("z", &ChainVector::z));
};

struct ChainActionChunk {
  // A label; for SFX the text id of the sound.
  std::string Id;
  EChainCommands cmd = EChainCommands::Info;
  EParams eValue = EParams::ValueGiven;
  // A Tweening::Ease value; 0 takes the tween's default.
  int32_t ease = 0;
  ChainVector valuePos;
  ParticleEffectType valueEffectId = ParticleEffectType::ParticleEffect_None;
  float duringTime = 0;

  static constexpr auto Schema = System::Record<ChainActionChunk>(
      System::Field("Id", &ChainActionChunk::Id), System::Field("cmd", &ChainActionChunk::cmd),
      System::Field("eValue", &ChainActionChunk::eValue), System::Field("ease", &ChainActionChunk::ease),
      System::Field("valuePos", &ChainActionChunk::valuePos),
      System::Field("valueEffectId", &ChainActionChunk::valueEffectId),
      System::Field("duringTime", &ChainActionChunk::duringTime));
};

}  // namespace Harrowind::TQV
