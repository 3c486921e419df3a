/*
 * Ties a scene's component to the popup manager: waking registers it and destruction unregisters
 * it, with the game manager looked up afresh at each call. The other methods work on the scene's
 * lists: a popup name is searched through the groups in order, empty slots are laid out for the
 * scene prefabs, and static templates are loaded and instantiated. Whatever needs the game manager
 * does nothing when there is none.
 */
#include "ui/framework/scenes/SceneInitializerBase.h"

#include <exception>

#include "foundation/assets/AssetLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Templates.h"
#include "platform/engine/assets/AsyncOperationHandle.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

// The game's popup manager only: a scene closing after the application object is gone has
// nothing left to tell.
UISystem::UIPopupManager* AppPopups() {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->popupManager.get() : nullptr;
}

}  // namespace

void UIPopupsSceneInitializerHolder::GetUIPrefab_Async(
    const std::string& popupName, const std::string& logName,
    const std::function<void(UISystem::UIBasePopup*)>& callback) const {
  if (UISystem::UIPopupManager* popups = AppPopups())
    popups->GetUIPrefab_Async(popupPath + popupName, logName, nullptr, callback);
}

void SceneInitializerBase::Awake() { RegisterWithPopupManager(); }

void SceneInitializerBase::OnDestroy() { UnRegisterWithPopupManager(); }

void SceneInitializerBase::RegisterWithPopupManager() {
  if (UISystem::UIPopupManager* popups = AppPopups()) popups->RegisterSceneInitializer(this);
}

void SceneInitializerBase::UnRegisterWithPopupManager() {
  if (UISystem::UIPopupManager* popups = AppPopups()) popups->UnRegisterSceneInitializer(this);
}

// A true found means that a name matched, not that a popup will arrive: it is set before the
// lookup, which does nothing once the popup manager is gone. The first match ends the search, so a
// name listed in two groups uses the earlier group's popupPath.
void SceneInitializerBase::GetUIPrefab(const std::string& popupName,
                                       const std::function<void(UISystem::UIBasePopup*)>& callback,
                                       bool& found) const {
  found = false;
  for (const UIPopupsSceneInitializerHolder& group : uiPopups) {
    if (!group.canvasParent) continue;
    for (const std::string& name : group._uiPopupsList) {
      // Tested before the comparison, so an empty popupName can't match an empty entry.
      if (name.empty()) {
        Engine::Debug::LogError("[" + ClassName() + "] GetUIPrefab - Null at index : " + name);
        continue;
      }
      if (name != popupName) continue;
      found = true;
      group.GetUIPrefab_Async(name, ClassName(), callback);
      return;
    }
  }
}

void SceneInitializerBase::CreateScenePrefabs(
    const std::function<void(std::vector<std::vector<Engine::Ref<Engine::GameObject>>>&)>& /*callback*/) {
  scenePrefabs_Inited.clear();
  for (const UIPopupsSceneInitializerHolder& group : scenePrefabs) {
    // The row is added before the parent check, which keeps the row indexes equal to the group
    // indexes in scenePrefabs. Groups of 2 and 3 names with a parent around one without give rows
    // of 2, 0 and 3 slots and add 5 to the required total.
    std::vector<Engine::Ref<Engine::GameObject>>& slots = scenePrefabs_Inited.emplace_back();
    if (!group.canvasParent) {
      std::string names;
      for (const std::string& name : group._uiPopupsList) names += (names.empty() ? "" : ", ") + name;
      Engine::Debug::LogError("[" + ClassName() + "] CreateScenePrefabs - Null canvasParent: " + names);
      continue;
    }
    slots.resize(group._uiPopupsList.size());
    scenePrefabs_Required_TotalCount += static_cast<int32_t>(group._uiPopupsList.size());
  }
}

void SceneInitializerBase::InitStaticPrefabs(const std::function<void(Engine::GameObject*)>& callback) {
  GameManager* app = GameManager::Instance();
  HW::Core::AssetLoader* loader = app != nullptr ? app->assetLoader.get() : nullptr;
  if (loader == nullptr) return;
  // Copied into the error handler, which may run after this method has returned.
  const std::string className = ClassName();
  for (const std::string& address : staticUIPrefabs) {
    loader->LoadAssetAsync<Engine::Template>(address)
        .Subscribe(
            [callback](const HW::Core::AssetLoader::HolderPtr<Engine::Template>& holder) {
              if (!holder || !holder->assetType) return;
              Engine::GameObject* copy = Engine::Object::Instantiate(*holder->assetType);
              // The holder's own callback sees the new copy before the caller's does.
              if (holder->callback) holder->callback(copy);
              if (callback) callback(copy);
            },
            [className](std::exception_ptr error) {
              Engine::Debug::LogError("[" + className + "] InitStaticPrefabs - Static UI prefab, error on loading : " +
                                      Engine::ExceptionMessage(error));
            })
        .AddTo(this);
  }
}
