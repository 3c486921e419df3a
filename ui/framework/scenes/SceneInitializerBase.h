#pragma once
// The component each screen scene carries: it registers with the popup manager while the scene is
// open (the manager keeps the open scenes' initialisers newest first) and holds the scene's lists
// of popup groups. Popups themselves come from the manager's own template group; the group lookups
// here are the older path, which only logs that it is retired.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace UISystem {
class UIBasePopup;
}

// One group of popups placed in a scene: a template's address is popupPath + name.
struct UIPopupsSceneInitializerHolder {
  std::string popupGroup;
  Engine::Ref<Engine::Transform> canvasParent;  // a group without one is skipped
  std::string popupPath;
  std::vector<std::string> _uiPopupsList;

  void GetUIPrefab_Async(const std::string& popupName, const std::string& logName,
                         const std::function<void(UISystem::UIBasePopup*)>& callback) const;
};

class SceneInitializerBase : public Engine::MonoBehaviour {
 public:
  std::vector<UIPopupsSceneInitializerHolder> uiPopups;
  std::vector<UIPopupsSceneInitializerHolder> scenePrefabs;
  std::vector<std::string> staticUIPrefabs;
  std::vector<std::vector<Engine::Ref<Engine::GameObject>>> scenePrefabs_Inited;
  int32_t scenePrefabs_Required_TotalCount = 0;
  int32_t scenePrefabs_Inited_TotalCount = 0;

  void RegisterWithPopupManager();
  // Nothing when the game manager or its popup manager is already gone.
  void UnRegisterWithPopupManager();

  // Sets found when a group with a parent lists the name, and hands it to that group's lookup.
  void GetUIPrefab(const std::string& popupName, const std::function<void(UISystem::UIBasePopup*)>& callback,
                   bool& found) const;
  // One empty slot per popup name of each group with a parent; the callback is not called.
  void CreateScenePrefabs(const std::function<void(std::vector<std::vector<Engine::Ref<Engine::GameObject>>>&)>&
                              callback);
  // Loads each static address and hands a copy of it to the callback.
  void InitStaticPrefabs(const std::function<void(Engine::GameObject*)>& callback);

  virtual void CommonUIPopups_SetCamera() = 0;

 protected:
  SceneInitializerBase() = default;
  SceneInitializerBase(const SceneInitializerBase&) = default;

  void Awake() override;
  void OnDestroy() override;

  // The concrete class's name, for the log lines.
  virtual std::string ClassName() const = 0;
};
