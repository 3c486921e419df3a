/*
 * Swaps the habitat scene on show: the previous one is released, the new one is instantiated
 * asynchronously, and the completion handler tidies the container and stores the scene's prop
 * controller. Until that controller is set, prop calls do nothing or return empty defaults.
 * Playback builds on the same load and starts its routine from the completion callback. While
 * zooming, the scene moves under the pan object and later back to the container.
 */
#include "habitats/display/DisplayHabitatView.h"

#include <utility>

#include "foundation/diagnostics/ErrorHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "tuning/habitats/HabitatTuning.h"

namespace Harrowind::TQV {

namespace {

// The full list of the asset: regular habitats, then the event ones.
std::optional<Habitat> FindHabitat(const std::string& habitatId) {
  for (const Habitat& habitat : HabitatTuning::Instance().HabitatList())
    if (habitat.Id == habitatId) return habitat;
  return std::nullopt;
}

}  // namespace

void DisplayHabitatView::InitializeBackground(const std::string& habitatId, std::function<void()> onComplete) {
  // Stops a playback still waiting from an earlier habitat, which would otherwise create its props
  // in the new scene.
  StopAllRoutines();
  // Must run before assetReference is overwritten below, because the release works on the old
  // reference.
  DestroyAssetBundle();
  if (loadingScreen) loadingScreen->SetActive(true);
  const std::optional<Habitat> habitat = FindHabitat(habitatId);
  assetReference = habitat ? habitat->asset : nullptr;
  if (!assetReference || !assetReference->RuntimeKeyIsValid()) return;
  Engine::Transform* parent = propContainer ? propContainer->transform() : transform();
  // The load can outlive this view, so the callback holds a Ref and tests it. If the view is gone,
  // a loaded instance has no owner and is released there.
  const Engine::Ref<DisplayHabitatView> self(this);
  assetReference->InstantiateAsync(parent).OnCompleted(
      [self, onComplete = std::move(onComplete)](Engine::AsyncOperationHandle<Engine::GameObject> handle) {
        if (self) {
          self->OnInstantiated(handle, onComplete);
        } else if (handle.Status() == Engine::AsyncOperationStatus::Succeeded && handle.Result()) {
          Engine::Addressables::ReleaseInstance(handle.Result());
        }
      });
}

void DisplayHabitatView::OnInstantiated(const Engine::AsyncOperationHandle<Engine::GameObject>& handle,
                                        const std::function<void()>& onComplete) {
  Engine::Debug::Log(std::string("Async load Habitat ") + (handle.IsValid() ? "success" : "fail"));
  Engine::GameObject* spawned = handle.Status() == Engine::AsyncOperationStatus::Succeeded ? handle.Result() : nullptr;
  if (propContainer) {
    Engine::Transform* container = propContainer->transform();
    // Runs from the last child down, so removing one cannot shift the indices still to be visited.
    for (int i = container->childCount() - 1; i >= 0; --i) {
      Engine::GameObject* child = container->GetChild(i)->gameObject();
      // The pan object must survive a habitat change, and the new scene may already sit here
      // because it was instantiated under this container.
      if (child == zoomParent.get() || child == spawned) continue;
      // Only hidden, so that the next load can show it again.
      if (child == loadingScreen.get()) {
        child->SetActive(false);
      } else {
        Engine::Object::Destroy(child);
      }
    }
  }
  // After a failed load habitatParent stays null from the earlier release, yet onComplete still
  // runs, so callers cannot take it as proof of a scene.
  if (Harrowind::Debugger::ErrorHandler::IsSuccessed(handle) && spawned) {
    spawned_object = spawned;
    if (propContainer) spawned->transform()->SetParent(propContainer->transform(), false);
    spawned->transform()->SetLocalPosition({});
    habitatParent = spawned->GetComponent<HabitatPropController>();
  }
  if (onComplete) onComplete();
}

void DisplayHabitatView::CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                                        bool constructionEffect, std::shared_ptr<ArgBundle> bundle,
                                                        float delay, bool initialSetup) {
  if (habitatParent)
    habitatParent->CreateViewsForActionsCompleted(habitat, completed, constructionEffect, std::move(bundle), delay, initialSetup);
}

void DisplayHabitatView::CompleteHabitatPlayback(const std::string& habitatId) {
  const Engine::Ref<DisplayHabitatView> self(this);
  InitializeBackground(habitatId, [self, habitatId] {
    if (self) self->StartRoutine(self->Playback(habitatId));
  });
}

// The id is taken by value because the routine goes on after its caller's string may be gone.
Engine::Routine DisplayHabitatView::Playback(std::string habitatId) {
  const std::optional<Habitat> habitat = FindHabitat(habitatId);
  if (!habitat) co_return;
  co_await Engine::Wait::Seconds(1.0f);
  std::vector<std::string> all;
  // Flattens the sets in order: sets of three and two actions give five ids, all passed as
  // completed.
  for (const auto& set : habitat->Sets)
    for (const auto& action : set.Actions) all.push_back(action.Id);
  CreateViewsForActionsCompleted(*habitat, all, false, nullptr, 0.3f, false);
}

Engine::Vector2 DisplayHabitatView::GetIconPosition(const std::string& actionId) const {
  // A zero vector also stands for "no scene loaded", so it is not proof of an icon at the origin.
  return habitatParent ? habitatParent->GetIconPosition(actionId) : Engine::Vector2{};
}

std::optional<std::string> DisplayHabitatView::GetLocalizedActionName(const std::string& actionId) const {
  return habitatParent ? habitatParent->GetLocalizedActionName(actionId) : std::nullopt;
}

std::optional<std::string> DisplayHabitatView::GetStoryKey(const std::string& actionId) const {
  return habitatParent ? habitatParent->GetStoryKey(actionId) : std::nullopt;
}

void DisplayHabitatView::SetPanObject(Engine::GameObject* zoom) {
  zoomParent = zoom;
  if (zoom && propContainer) zoom->transform()->SetParent(propContainer->transform(), false);
}

void DisplayHabitatView::HoldZoom() {
  // Where it stands on screen: the zoom then scales it about the pan object's point.
  if (habitatParent && zoomParent) habitatParent->transform()->SetParent(zoomParent->transform(), true);
}

void DisplayHabitatView::ReleaseZoom() {
  // Keeps the world placement, so any scale still on the pan object would stay with the scene;
  // PanZoom therefore calls this only once its reset tween has ended.
  if (habitatParent && propContainer) habitatParent->transform()->SetParent(propContainer->transform(), true);
}

void DisplayHabitatView::DestroyAssetBundle() {
  if (!spawned_object && !assetReference) return;
  Engine::Debug::Log("Release bundle Asset");
  if (assetReference && assetReference->IsValid()) assetReference->ReleaseAsset();
  if (spawned_object) {
    Engine::GameObject* spawned = spawned_object.get();
    // When the instance cannot be released through Addressables, it is destroyed directly so that
    // it does not stay in the scene.
    if (!Engine::Addressables::ReleaseInstance(spawned)) Engine::Object::Destroy(spawned);
  }
  // Clearing both references sends later prop calls to their empty defaults and keeps a second
  // call from releasing the same instance again.
  spawned_object = nullptr;
  habitatParent = nullptr;
}

}  // namespace Harrowind::TQV
