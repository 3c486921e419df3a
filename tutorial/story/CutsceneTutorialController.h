#pragma once
// The controller of a tutorial cutscene scene ("TutorialCutscene"): plays its music and ambience
// as the player's switches allow, hides the in-level HUD, and once the cutscene's own executor has
// finished hands over to the first level.
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV {

class TutorialDialog;

class CutsceneTutorialController : public Engine::Cloneable<CutsceneTutorialController, Engine::MonoBehaviour> {
 public:
  static constexpr const char* SceneName = "TutorialCutscene";

  // Set in the scene.
  Engine::Ref<TutorialDialog> tutorialDialog;
  std::string musicTrack;     // template names; empty for none
  std::string ambienceTrack;

  Engine::Ref<Engine::GameObject> music;
  Engine::Ref<Engine::GameObject> ambience;


 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace Harrowind::TQV
