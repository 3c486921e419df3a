#pragma once
// The objectives part of the in-level HUD: the moves or time counter with its level-type label
// and picture, the objective label and up to four objective slots (icon, count still to collect,
// check mark). The out-of-moves popup carries one too and redraws it from the objectives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/SpritesContainer.h"
#include "matchthree/board/level/ObjectiveInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

class TargetsPanel : public Engine::MonoBehaviour {
 public:
  // Set in the template.
  Engine::Ref<Engine::Text> movesLeftTxt;
  Engine::Ref<Engine::Text> levelType;   // optional
  Engine::Ref<Engine::Text> targetTxt;   // optional; its parent is the label's frame
  Engine::Ref<Engine::Image> levelTypeImg;  // optional
  std::vector<std::shared_ptr<const Engine::Sprite>> levelTypeSprites;
  std::shared_ptr<SpritesContainer> objectiveSprites;
  // Each slot has the children "Text - Target", "Icon" and "Checkmark".
  std::vector<Engine::Ref<Engine::GameObject>> targets;

  // Built from `targets` on first use.
  std::vector<Engine::Ref<Engine::Text>> targetsTxt;
  std::vector<Engine::Ref<Engine::GameObject>> checks;
  std::vector<Engine::Ref<Engine::Image>> icons;
  bool isInitialized = false;

  void Toggle(bool show);
  std::shared_ptr<const Engine::Sprite> GetObjectiveSprite(const std::string& iconName) const;
  std::shared_ptr<const Engine::Sprite> GetLevelTypeSprite(const std::string& name) const;
  // Redraws the slots from the level's active objectives.
  void UpdateTargetPanel(const std::vector<MatchThree::ObjectiveInfo>& objectives);
  void InitializeSlots();
  int32_t SlotCount() const { return static_cast<int32_t>(targets.size()); }

 protected:
  void Awake() override;
};

// The objectives sheet's icon name of an objective type; empty without a row.
std::string ObjectiveIconName(::EUIObjectiveTypes type);

}  // namespace Harrowind::TQV
