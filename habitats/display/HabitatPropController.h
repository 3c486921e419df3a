#pragma once
// The root of a habitat scene: for each build action the objects it switches on and off, where
// its task icon sits, its name and story, and where the habitat's characters stand once it is
// built. Given the completed actions it brings the scene into their state, in tuning order: props
// switch (one by one after a delay when asked), and each character shows, walks off, moves or
// leaves with its animation ("Hide Dwimble" while away, "Celebrate" on arrival).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/actions/Execute.h"
#include "foundation/assets/BuildIconPlacements.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "session/hub/ArgBundle.h"
#include "tuning/habitats/Habitat.h"

namespace Harrowind::TQV {

class HabitatPropController : public Engine::MonoBehaviour {
 public:
  enum class DwimblePlacement { None = 0, Show = 1, Hide = 2, Move = 3 };

  struct DwimbleLocation {
    std::string dwimbleId;
    Engine::Ref<Engine::Transform> transformObject;  // none: the character leaves the scene
  };
  struct Chunk {
    std::string actionId;
    std::string localizeKey;
    std::string storyKey;
    Engine::Vector2 iconPosition;
    BuildIconPlacements::Placement iconPlacement = BuildIconPlacements::Placement::None;
    std::vector<Engine::Ref<Engine::GameObject>> enable;
    std::vector<Engine::Ref<Engine::GameObject>> disable;
    std::vector<DwimbleLocation> dwimbles;
  };
  struct DwimbleData {
    std::string dwimbleId;
    Engine::Ref<Engine::GameObject> dwimbleObject;
  };

  // Seconds a moving character stays away before it stands at its new place.
  static constexpr float kWalkOffSeconds = 3.0f;

  std::vector<Chunk> actions;
  Engine::Ref<Engine::GameObject> background;
  Engine::Ref<Engine::GameObject> characterContainer;
  Engine::Ref<ActionBehaviour::Execute> constructionEffect;
  std::vector<Engine::Ref<Engine::GameObject>> enable;
  std::vector<DwimbleData> dwimbleData;
  std::shared_ptr<BuildIconPlacements> buildIconPlacements;

  std::map<std::string, Chunk> actionMap;
  std::map<std::string, DwimbleData> dwimbleMap;
  std::map<std::string, DwimbleLocation> dwimbleLocations;

  void Awake() override;

  Engine::Vector2 GetIconPosition(const std::string& actionId) const;
  std::optional<std::string> GetLocalizedActionName(const std::string& actionId) const;
  std::optional<std::string> GetStoryKey(const std::string& actionId) const;

  void CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                      bool constructionEffectOn, std::shared_ptr<ArgBundle> bundle, float delay,
                                      bool initialSetup);
  void ToggleProps(const Habitat& habitat, const std::vector<std::string>& completed, std::shared_ptr<ArgBundle> bundle,
                   float delay, bool initialSetup);
  void ProcessDwimblesFromProgress(const Habitat& habitat, const std::vector<std::string>& completed, bool initialSetup);
  // Locations in the order their characters were first named.
  void UpdateDwimbleLocations(const std::vector<DwimbleLocation>& locations, bool initialSetup);

 private:
  Engine::Routine PropRoutine(Habitat habitat, std::vector<std::string> completed, std::shared_ptr<ArgBundle> bundle,
                              float delay, bool initialSetup);
  Engine::Routine DwimbleRoutine(Engine::Ref<Engine::GameObject> dwimble, Engine::Ref<Engine::Transform> parent,
                                 DwimblePlacement placement, bool initialSetup);
  const Chunk* Find(const std::string& actionId) const;
};

// A prop drawn with a swappable material; this engine draws no meshes, so it keeps the choice.
class HabitatProp : public Engine::MonoBehaviour {
 public:
  std::string material;
};

}  // namespace Harrowind::TQV
