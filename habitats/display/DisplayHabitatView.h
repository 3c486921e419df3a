#pragma once
// Shows one habitat scene behind the main menu: loads the habitat's scene asset by reference,
// places it under its prop container (a loading screen shows meanwhile), hands the prop calls on
// to the scene's prop controller, and lends the scene to the pinch-zoom object while zooming.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "habitats/display/HabitatPropController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/assets/AssetReference.h"

namespace Harrowind::TQV {

class DisplayHabitatView : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> propContainer;
  Engine::Ref<Engine::GameObject> loadingScreen;
  Engine::Ref<HabitatPropController> habitatParent;
  Engine::Ref<Engine::GameObject> zoomParent;
  Engine::Ref<Engine::GameObject> spawned_object;
  std::shared_ptr<Engine::AssetReferenceGameObject> assetReference;

  // Loads the habitat's scene; calls onComplete when its instantiation ends, also after a
  // failure. An unknown habitat or one without a scene leaves the loading screen up and never
  // calls it.
  void InitializeBackground(const std::string& habitatId, std::function<void()> onComplete);
  void CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                      bool constructionEffect, std::shared_ptr<ArgBundle> bundle, float delay,
                                      bool initialSetup);
  void CompleteHabitatPlayback(const std::string& habitatId);
  Engine::Vector2 GetIconPosition(const std::string& actionId) const;
  std::optional<std::string> GetLocalizedActionName(const std::string& actionId) const;
  std::optional<std::string> GetStoryKey(const std::string& actionId) const;
  void SetPanObject(Engine::GameObject* zoom);
  void HoldZoom();
  void ReleaseZoom();
  void DestroyAssetBundle();

  void OnDestroy() override { DestroyAssetBundle(); }

 private:
  Engine::Routine Playback(std::string habitatId);
  void OnInstantiated(const Engine::AsyncOperationHandle<Engine::GameObject>& handle, const std::function<void()>& onComplete);
};

}  // namespace Harrowind::TQV
