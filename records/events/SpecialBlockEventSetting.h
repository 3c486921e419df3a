#pragma once
// The asset of an event that restyles level objectives: the objective word and icon it replaces,
// the block it shows, the effects when that block flies to the goal or is destroyed, and its
// pictures.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/assets/SpritesContainer.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/ScriptableObject.h"
#include "platform/engine/ui/Sprite.h"
#include "tuning/sheets/ParticleEffectType.h"

namespace Harrowind::TQV {

class SpecialBlockEventSetting : public Engine::ScriptableObject {
 public:
  std::string label = "Unknown";
  std::string objectiveWordTargeted;  // localisation ids
  std::string objectiveWordReplaced;
  EBlockType blockType{};
  EColorType colorType = EColorType::None;
  std::shared_ptr<const Engine::AnimatorController> blockAnimator;  // the block's animation override
  std::string objectiveIconTargeted;
  std::string objectiveIconReplaced;
  std::shared_ptr<const Engine::Sprite> objectiveSprite;
  std::shared_ptr<const Engine::Sprite> MenuBGImage;
  ::ParticleEffectType flyingAnimator{};
  ::ParticleEffectType destroyingAnimator{};
  std::shared_ptr<SpritesContainer> spriteContainer;
};

}  // namespace Harrowind::TQV
