#pragma once
// The sticker book: one collection as an animated book of pages. Every sticker has a fixed place
// on its page and a number through the whole book; a collected one shows its picture, the others
// their silhouette. It opens on the page of the newest sticker when a new-sticker badge names the
// collection, turns pages with its buttons, and while open shows stickers granted meanwhile and
// turns to the first of them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collectibles/CollectibleNode.h"
#include "models/collectibles/CollectibleListViewModel.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Event.h"
#include "session/player/CollectibleProgress.h"
#include "ui/framework/widgets/ImageProgressBar.h"

namespace Harrowind::TQV {

class CollectiblesBookView : public Engine::Cloneable<CollectiblesBookView, Engine::MonoBehaviour> {
 public:
  struct CollectibleNodeReference {
    std::string id;
    Engine::Ref<Engine::GameObject> node;
  };
  using BookClosed = System::Event<>;

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> nextPageButton;
  Engine::Ref<Engine::Button> backPageButton;
  Engine::Ref<Engine::Text> pageIndicator;
  Engine::Ref<Engine::GameObject> pageIndicatorContainer;
  std::vector<Engine::Ref<Engine::Image>> bookCovers;
  // The template name of the sticker drawn at each place.
  std::string stickerPrefab;
  Engine::Ref<FillBar> fillBar;
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::GameObject> openChest;
  Engine::Ref<Engine::GameObject> closedChest;
  Engine::Ref<Engine::Button> progressBarBtn;
  std::vector<CollectibleNodeReference> stickerNodes;
  std::map<std::string, Engine::Ref<Engine::GameObject>> stickerNodeLocations;
  BookClosed onBookCloseComplete;
  std::shared_ptr<CollectibleViewModel> currentBookModel;
  int32_t currentPage = 0;
  std::map<std::string, Engine::Ref<CollectibleNode>> stickerItems;

  void OpenBook(const std::string& collectionId, std::shared_ptr<CollectibleViewModel> model, Engine::Color coverColor);
  void ReopenBook();
  void CloseBook();
  void GoNextPage();
  void GoBackPage();
  void GotoItemPage(const std::string& itemId);
  int32_t FindItemPage(const std::string& itemId) const;
  void ShowCurrentPage();
  void UpdatePageIndicator();
  void UpdateFillbar(const std::string& collectionId, const CollectibleProgress::BookProgress* progress,
                     const CollectibleProgress::Collection* collection);
  void PopulateBook(const std::string& collectionId);
  void OnPageChange() { ShowCurrentPage(); }
  void OnBookClose() {}

  // The sticker placed for the item, or null.
  CollectibleNode* StickerOf(const std::string& itemId) const;
  int32_t PageCount() const { return currentBookModel ? static_cast<int32_t>(currentBookModel->pages.size()) : 0; }


 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnStickersRewarded(const CollectibleProgress::CollectiblesRewardedEvent& message);
  void OnCollectionUpdated(const CollectibleProgress::CollectibleCollectionUpdatedEvent& message);
  void ClearStickers();
  // The sticker nodes of each page in page order, with their page.
  std::vector<std::pair<int32_t, Engine::Ref<CollectibleNode>>> placed_;
};

// Receives the book animation's events.
class CollectiblesBookAnimEvents : public Engine::Cloneable<CollectiblesBookAnimEvents, Engine::MonoBehaviour> {
 public:
  Engine::Ref<CollectiblesBookView> bookView;
  void OnStickerBookOpen();
  void OnPageChange();
  void OnBookClose() {}
};

}  // namespace Harrowind::TQV
