#pragma once
// Makes the objects a tutorial step points at stand out above the veil without moving them: each
// is copied (a clone) onto the "Tutorial" drawing layer, which a copy of the camera that draws the
// source renders above the game. The real board plays on underneath; clones follow their sources,
// are pulsed on request and are all destroyed when the step ends.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/scene2d/Camera.h"

namespace Harrowind::TQV {

class FloatingSprite;
class TutorialDialog;
class TutorialStep;

struct GameObjectClone {
  Engine::Ref<Engine::GameObject> clone;
  float zOverride = 0.0f;
  bool hasZOverride = false;
  bool referred_position = false;
};

class TutorialHighligher : public Engine::Cloneable<TutorialHighligher, Engine::MonoBehaviour> {
 public:
  enum class Option : int32_t { None = 1, Clone = 2, ZOverride = 4, ReferredPos = 8 };
  static constexpr const char* TutorialLayerName = "Tutorial";
  static constexpr int32_t TutorialLayer = 8;
  static constexpr const char* CameraName = "Tutorial Camera";

  // Source → copy, in the order they were made.
  std::vector<std::pair<Engine::Ref<Engine::Camera>, Engine::Ref<Engine::Camera>>> clonedCameras;
  std::vector<std::pair<Engine::Ref<Engine::GameObject>, GameObjectClone>> clonedGameObjects;
  Engine::Ref<TutorialDialog> dialog;

  // Names the drawing layer the clones go to; the game does it once at start.
  static void NameTutorialLayer();

  void Create(TutorialDialog* executor);
  void CreateHighlightTiles(TutorialStep& step);
  Engine::GameObject* highlightGameObject(Engine::GameObject* object, Option option, float z);
  Engine::GameObject* highlightGameObject(const std::string& name, Option option);
  void ClearClonedObjects();
  void Pulse(int32_t count);
  void CloningObjects();
  Engine::Camera* FindClonedCamera(Engine::GameObject* object);
  Engine::Camera* findCameraRendering(const Engine::GameObject* object) const;
  static int32_t getCameraLayer(const Engine::Camera* camera);
  // The copy made for the source, or none.
  const GameObjectClone* FindClone(const Engine::GameObject* source) const;

  FloatingSprite* floatingSprite() const;


 protected:
  void Update() override;

 private:
  Engine::GameObject* CloneObject(Engine::GameObject* object, Option option, float z, int32_t layer);
  void HighlightCell(const std::string& entry, const std::function<void(int32_t, int32_t)>& highlight);
  Engine::Routine PulseRoutine(int32_t count, float wait, float interval, float duration);
};

constexpr TutorialHighligher::Option operator|(TutorialHighligher::Option a, TutorialHighligher::Option b) {
  return static_cast<TutorialHighligher::Option>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool Has(TutorialHighligher::Option set, TutorialHighligher::Option flag) {
  return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace Harrowind::TQV
