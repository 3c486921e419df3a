#pragma once
// The travel climb's map: the character stands on the place of the current step, the map's
// effects switch on one by one, and play opens the travel level-start popup over it (an ended
// period shows the expired box instead). The home HUD hides while the map is open. Opened with
// the travel event under "TQVEventObject"; without it the map logs and closes at once.
#include <memory>
#include <string>
#include <vector>

#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "events/screens/EventClosingPopup.h"
#include "platform/engine/Cloneable.h"

namespace Harrowind::TQV {

class TravelEventPopup : public Engine::Cloneable<TravelEventPopup, EventClosingPopup> {
 public:
  static constexpr const char* LevelStartPopup = "Harrowind.TQV.TravelEventLevelStartPopup";
  static constexpr const char* InfoPopup = "Harrowind.TQV.WobbertsFortuneSpringInfo";

  Engine::Ref<EventSystem::TQVTimeBaseRandomLevelEvent> tqvEvent;
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Text> levelText;
  Engine::Ref<Engine::Animator> dwimbleCharacter;
  std::vector<Engine::Ref<Engine::Transform>> steps;
  std::vector<Engine::Ref<Engine::GameObject>> effects;
  Engine::Ref<Engine::Button> infoButton;

  void RemapReferences(const Engine::CloneMap& map) override;

  void OnShow() override;
  void InitializePopup();
  void SetCharacter();
  Engine::Routine EnableEffects();
  void OnPlayclick();
  void InfoButtonClick();
  std::string Title() const;

  static void Register(PrefabGroup& group);

 protected:
  void OnDismiss() override;
};

}  // namespace Harrowind::TQV
