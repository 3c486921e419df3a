#pragma once
// The "collections" tab of the main menu's areas panel: one row per sticker collection in the
// view models' order (the last at the top), each with its progress, completed mark, premium look
// and new-sticker badge. Tapping a row opens the collection's book in place of the list; the book
// reports its close and the list comes back.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collectibles/CollectiblesListItemView.h"
#include "models/collectibles/CollectibleListViewModel.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"

namespace Harrowind::TQV {

class CollectiblesBookView;

class CollectiblesListView : public Engine::Cloneable<CollectiblesListView, Engine::MonoBehaviour> {
 public:
  std::shared_ptr<CollectibleListViewModel> CollectiblesData;
  Engine::Ref<Engine::RectTransform> listContent;
  Engine::Ref<CollectiblesBookView> bookView;
  Engine::Ref<Engine::GameObject> bookListContainer;
  std::map<std::string, Engine::Ref<CollectiblesListItemView>> itemViews;
  bool bookOpen = false;

  void PopulateList();
  void OpenBook(const std::string& collectionId);
  void ScrolItemToCenterView(const std::string& collectionId);
  static std::vector<std::string> GetBadgedCollections();
  static int32_t GetFoundItems(const std::string& collectionId);
  static std::optional<std::string> GetProgressFractionText(const std::string& collectionId);
  void OnBookClosed();


 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OpenRow(const std::shared_ptr<CollectibleViewModel>& model, CollectiblesListItemView* row);
  void RefreshBadges();
  uint64_t bookClosedToken_ = 0;
};

// The list as the areas tab asks for it.
class CollectiblesListAdapter : public ICollectiblesListView {
 public:
  explicit CollectiblesListAdapter(CollectiblesListView* list) : list_(list) {}
  void ScrolItemToCenterView(const std::string& collectionId) override {
    if (list_) list_->ScrolItemToCenterView(collectionId);
  }

 private:
  Engine::Ref<CollectiblesListView> list_;
};

}  // namespace Harrowind::TQV
