#pragma once
// The application scene's component that carries out every change of screen scene: it shows the
// loading view, keeps it up for its minimum time, closes the legacy screens the next scene does
// not use, passes through the "Loading" transition scene while it frees assets, loads the target
// with a progress percentage, waits until the new scene has finished loading, then hides the view
// and saves the session. "LoadSystem" is loaded beside the open scenes and not saved after.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "session/hub/IScaleformUI.h"
#include "session/hub/PlainLoadingView.h"

class LoadingScreen : public Engine::MonoBehaviour {
 public:
  float loadingTimeMinimum = 1.5f;
  float loadingTimeMaximum = 2.0f;
  // Placed on the object: each entry releases all assets of one addressable container.
  std::vector<std::function<void()>> _assetSpriteContainers;
  std::vector<std::function<void()>> _assetPrefabContainers;
  std::string PreviousScene;
  std::string CurrentScene;

  // The whole change; the caller runs it on a component of its own.
  Engine::Routine loadScene(std::string sceneName, bool hideOnFinish, bool gameReload,
                            std::function<bool()> waitCondition = {});
  Engine::Routine loadAnimatedScene(std::string sceneName, std::string transitionSceneName, bool gameReload);
  Engine::Routine UpdateProgress(Engine::AsyncOperationPtr operation);
  // Ends a load; a second call in the same load does nothing.
  void OnFinialize();
  void CreateRequiredUI(const std::string& sceneName);

  // The legacy facade of the session hub, or none.
  IScaleformUI* sfUI() const;
  // Set from the start of a load to its end. Kept by the legacy facade when there is one.
  bool LoadingNewScene() const;
  void SetLoadingNewScene(bool value);
  // The view in use: the legacy layer's, else the plain one.
  ILoadingView& LoadingView();

 private:
  PlainLoadingView plainView_;
  bool loadingNewScene_ = false;
};
