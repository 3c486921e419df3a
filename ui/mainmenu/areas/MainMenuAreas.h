#pragma once
// The areas tab and its two sub-tabs: "episodes", the habitat list, and "collections", the sticker
// collections. It picks the sub-tab when the tab opens (collections for a new sticker badge,
// unless a tutorial runs), keeps the habitat cards' visibility current and scrolls either list to
// an item. The two lists are the habitat and sticker-book screens', which the world map's scene
// hands over through the interfaces below; without them the sub-tabs stay empty.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/widgets/ToggleTabController.h"

namespace Harrowind::TQV {

// What the areas tab asks of the habitat list.
class IHabitatListView {
 public:
  virtual ~IHabitatListView() = default;
  virtual void Initialize() = 0;
  virtual void Release() = 0;
  // Marks each card visible or not by whether the UI camera sees it.
  virtual void UpdateVisibleCards() = 0;
  // The habitat's card, or null.
  virtual Engine::RectTransform* GetItem(const std::string& habitatId) = 0;
  virtual void ScrolItemToCenterView(Engine::RectTransform* card) = 0;
};

// What the areas tab asks of the sticker collections list.
class ICollectiblesListView {
 public:
  virtual ~ICollectiblesListView() = default;
  virtual void ScrolItemToCenterView(const std::string& collectionId) = 0;
};

class MainMenuAreas : public Engine::Cloneable<MainMenuAreas, Engine::MonoBehaviour> {
 public:
  Engine::Ref<ToggleTabController> tabController;
  std::shared_ptr<IHabitatListView> habitatList;
  std::shared_ptr<ICollectiblesListView> collectionsList;


  IHabitatListView* listView() const { return habitatList.get(); }
  void Initialize();
  void Release();
  void SelectTab(const std::string& identifier);
  void OnShow(bool isAutoSelect);
  void ScrolItemToCenterView(const std::string& tabIdentifier, const std::string& itemId);
  // Waits until the end of this frame, then calls the callback once.
  Engine::Routine WaitNextFrame(std::function<void()> callback);

 protected:
  void Update() override;
};

}  // namespace Harrowind::TQV
