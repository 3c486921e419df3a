/*
 * Builds a book from a view model and the player's progress, then pages through it. OpenBook
 * clears the old stickers, has PopulateBook create those of all pages at once, picks the starting
 * page and shows it. Turning a page only moves currentPage and triggers a clip; the stickers are
 * swapped when the clip's event reaches OnPageChange through CollectiblesBookAnimEvents.
 * currentBookModel marks the book as open: CloseBook clears it, and the button and message
 * handlers then leave the pages alone.
 */
#include "collectibles/CollectiblesBookView.h"

#include <set>

#include "platform/rx/MessageBroker.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/account/FunctionModels.h"
#include "session/player/PlayerData.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "foundation/assets/AddressableScriptableObject.h"

namespace Harrowind::TQV {

namespace {

constexpr const char* kRewardInfoPopup = "Harrowind.TQV.StickerBookRewardInfoPopup";

void PlayButton() {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
}

// Callers hold the returned pointer for as long as they use a BookProgress taken from it, since
// that one is a plain pointer into it.
std::shared_ptr<CollectibleProgress> Progress() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData->CollectibleProgress : nullptr;
}

const Collectibles::Data* Collection(const std::string& id) {
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<Collectibles>() : nullptr;
  return table ? table->GetCollectibleData(id) : nullptr;
}

// Shows the key itself when there is no manager or no translation, so the title is never left with
// another book's text.
void LocalizeTitle(Engine::Text* label, const std::string& key) {
  GameManager* manager = GameManager::Instance();
  if (label == nullptr) return;
  label->text = manager != nullptr ? manager->GetlocalizeString(key, std::nullopt).value_or(key) : key;
}

}  // namespace

void CollectiblesBookView::Awake() {
  for (const auto& reference : stickerNodes) {
    // The first reference with an id wins; a later duplicate is ignored.
    if (!stickerNodeLocations.contains(reference.id)) stickerNodeLocations[reference.id] = reference.node;
  }
  auto& broker = Rx::MessageBroker::Default();
  broker.Receive<CollectibleProgress::CollectiblesRewardedEvent>()
      .Subscribe([this](const CollectibleProgress::CollectiblesRewardedEvent& m) { OnStickersRewarded(m); })
      .AddTo(this);
  broker.Receive<CollectibleProgress::CollectibleCollectionUpdatedEvent>()
      .Subscribe([this](const CollectibleProgress::CollectibleCollectionUpdatedEvent& m) { OnCollectionUpdated(m); })
      .AddTo(this);
  broker.Receive<LanguageChange::LanguageChanged>()
      .Subscribe([this](const LanguageChange::LanguageChanged&) {
        // Only an open book with a title key is translated again; a closed one gets its title when
        // it is next opened.
        if (titleText && currentBookModel && !currentBookModel->titleLocKey.empty())
          LocalizeTitle(titleText.get(), currentBookModel->titleLocKey);
      })
      .AddTo(this);
}

void CollectiblesBookView::Start() {
  if (closeButton) closeButton->onClick.AddListener([this] { CloseBook(); });
  if (nextPageButton) nextPageButton->onClick.AddListener([this] { GoNextPage(); });
  if (backPageButton) backPageButton->onClick.AddListener([this] { GoBackPage(); });
  if (progressBarBtn)
    progressBarBtn->onClick.AddListener([this] {
      if (!currentBookModel) return;
      auto args = std::make_shared<ArgBundle>();
      args->PutString("CollectionId", currentBookModel->collectionId);
      if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
        popups->ShowPopup(kRewardInfoPopup, nullptr, args, false);
    });
}

CollectibleNode* CollectiblesBookView::StickerOf(const std::string& itemId) const {
  const auto it = stickerItems.find(itemId);
  return it == stickerItems.end() ? nullptr : it->second.get();
}

void CollectiblesBookView::ClearStickers() {
  // Goes over placed_ rather than stickerItems, because an item placed twice has two nodes here
  // but only its first one in the map.
  for (auto& [page, node] : placed_) {
    if (node) Engine::Object::Destroy(node->gameObject());
  }
  placed_.clear();
  stickerItems.clear();
}

void CollectiblesBookView::OpenBook(const std::string& collectionId, std::shared_ptr<CollectibleViewModel> model,
                                    Engine::Color coverColor) {
  // The old nodes go first: PopulateBook only adds, so the last book's stickers would otherwise
  // remain in the shared places.
  ClearStickers();
  currentBookModel = std::move(model);
  currentPage = 0;
  PopulateBook(collectionId);

  GameData* hub = GameData::Instance();
  std::string newItem;
  if (hub != nullptr && hub->playerData) {
    for (const auto& badge : hub->playerData->Badges().items) {
      if (badge.type != NotificationBadgeData::TypeCollectibles) continue;
      const auto col = badge.data.find("collectionId");
      const auto item = badge.data.find("itemId");
      if (col == badge.data.end() || item == badge.data.end() || col->second != collectionId) continue;
      // No break here, so with several badges for this collection the last in the list decides the
      // page.
      newItem = item->second;
    }
  }
  if (!newItem.empty()) {
    // The page is -1 when the model lacks the item, and the book then stays on page 0. Marking the
    // sticker new has to follow PopulateBook, which sets every node to not new.
    const int32_t page = FindItemPage(newItem);
    if (CollectibleNode* node = StickerOf(newItem)) node->SetIsNew(true);
    if (page >= 0 && page < PageCount()) currentPage = page;
    ::TQV::PlayFabService::Api::Models::ClearBadgesRequest request;
    request.Type = NotificationBadgeData::TypeCollectibles;
    request.Data = {{"collectionId", collectionId}};
    // hub needs no second test: newItem is filled only in the block above, where hub and its
    // playerData were checked.
    hub->playerData->ClearNotificationBadges(request);
  }
  // Called directly because opening turns no page. It has to follow the choice of currentPage, or
  // the book would open with the stickers of page 0 under another page's number.
  ShowCurrentPage();
  UpdatePageIndicator();
  if (animator) animator->SetTrigger("Open");
  for (const auto& cover : bookCovers) {
    if (cover) cover->color = coverColor;
  }
  if (pageIndicatorContainer) pageIndicatorContainer->SetActive(true);
}

void CollectiblesBookView::ReopenBook() {
  if (animator) animator->SetTrigger("Open");
}

void CollectiblesBookView::CloseBook() {
  PlayButton();
  if (animator) animator->SetTrigger("Close");
  // Listeners are called while currentBookModel is still set, so they can read which book is
  // closing; it is dropped only at the end.
  onBookCloseComplete();
  if (pageIndicatorContainer) pageIndicatorContainer->SetActive(false);
  currentBookModel = nullptr;
}

void CollectiblesBookView::GoNextPage() {
  PlayButton();
  // Pages count from 0: in a book of 3 the last is page 2, where 2 >= 2 stops the turn. An empty
  // book stops as well, since 0 >= -1.
  if (!currentBookModel || currentPage >= PageCount() - 1) return;
  ++currentPage;
  // The number and the buttons change at once, while the old page's stickers stay until the clip
  // reports the page change.
  UpdatePageIndicator();
  if (animator) animator->SetTrigger("Next");
}

void CollectiblesBookView::GoBackPage() {
  PlayButton();
  if (!currentBookModel || currentPage < 1) return;
  --currentPage;
  UpdatePageIndicator();
  if (animator) animator->SetTrigger("Back");
}

void CollectiblesBookView::GotoItemPage(const std::string& itemId) {
  if (!currentBookModel) return;
  const int32_t page = FindItemPage(itemId);
  // Without an animator nothing would report the page change, so the method leaves before touching
  // currentPage; otherwise the indicator would name a page whose stickers are not shown. A jump
  // over several pages plays a single clip.
  if (page < 0 || page >= PageCount() || page == currentPage || !animator) return;
  const int32_t old = currentPage;
  currentPage = page;
  UpdatePageIndicator();
  // Turning back to an earlier page plays the book's "Next" clip, and the reverse.
  animator->SetTrigger(page < old ? "Next" : "Back");
}

// Returns -1 when no book is open or no page has the item. An item listed on several pages gives
// the last of them.
int32_t CollectiblesBookView::FindItemPage(const std::string& itemId) const {
  if (!currentBookModel) return -1;
  int32_t found = -1;
  for (size_t p = 0; p < currentBookModel->pages.size(); ++p) {
    for (const auto& item : currentBookModel->pages[p].items) {
      if (item && item->itemId == itemId) found = static_cast<int32_t>(p);
    }
  }
  return found;
}

void CollectiblesBookView::ShowCurrentPage() {
  std::set<const Engine::GameObject*> used;
  for (auto& [page, node] : placed_) {
    if (!node) continue;
    node->gameObject()->SetActive(page == currentPage);
    // Each sticker was instantiated under its place, so the parent of a node on this page is a
    // place in use.
    if (page == currentPage && node->transform()->parent() != nullptr) used.insert(node->transform()->parent()->gameObject());
  }
  // The pages share one set of places: a place this page puts no sticker in shows no empty frame.
  for (auto& [id, place] : stickerNodeLocations)
    if (place) place->SetActive(used.contains(place.get()));
}

void CollectiblesBookView::UpdatePageIndicator() {
  if (!pageIndicator || !currentBookModel) return;
  // Shown counting from 1: currentPage 0 of 4 pages reads "1/4", with the back button hidden and
  // the next button visible.
  pageIndicator->text = std::to_string(currentPage + 1) + "/" + std::to_string(PageCount());
  if (backPageButton) backPageButton->gameObject()->SetActive(currentPage > 0);
  if (nextPageButton) nextPageButton->gameObject()->SetActive(currentPage < PageCount() - 1);
}

void CollectiblesBookView::UpdateFillbar(const std::string&, const CollectibleProgress::BookProgress* progress,
                                         const CollectibleProgress::Collection* collection) {
  if (!progress || !fillBar) return;
  // The bar follows tier 0 only, and is empty when the tuning table has no row for the collection.
  fillBar->SetFillAmount(collection ? progress->GetPercentCompleteTier(*collection, 0) : 0.0f);
}

void CollectiblesBookView::PopulateBook(const std::string& collectionId) {
  const auto progressAll = Progress();
  const CollectibleProgress::BookProgress* progress = progressAll ? progressAll->GetBookProgress(collectionId) : nullptr;
  if (!currentBookModel) return;
  const Collectibles::Data* collection = Collection(collectionId);
  UpdateFillbar(collectionId, progress, collection);
  if (titleText && !currentBookModel->titleLocKey.empty()) LocalizeTitle(titleText.get(), currentBookModel->titleLocKey);
  if (openChest && closedChest) {
    // The chest stands open once the collection's reward 0 has been collected; without progress
    // data it stays closed.
    const bool claimed = progressAll && progressAll->collectedRewards.CollectedReward(collectionId, 0);
    openChest->SetActive(claimed);
    closedChest->SetActive(!claimed);
  }
  using Loader = AddressableScriptableObject<Engine::AssetReferenceSprite, Engine::Sprite>;
  // Runs on across pages and counts only stickers really placed: if page 0 places 9, page 1 starts
  // at "#10". An entry skipped below for want of a node id, a place or a node component uses up no
  // number.
  int32_t number = 1;
  for (size_t p = 0; p < currentBookModel->pages.size(); ++p) {
    for (const auto& entry : currentBookModel->pages[p].items) {
      if (!entry || entry->nodeId.empty()) continue;
      const auto place = stickerNodeLocations.find(entry->nodeId);
      if (place == stickerNodeLocations.end() || !place->second) continue;
      // Parenting the sticker to its place is what ShowCurrentPage relies on to tell which places
      // are in use.
      Engine::GameObject* made = Engine::Object::Instantiate(stickerPrefab, place->second->transform());
      CollectibleNode* node = made != nullptr ? made->GetComponent<CollectibleNode>() : nullptr;
      if (node == nullptr) {
        if (made != nullptr) Engine::Object::Destroy(made);
        continue;
      }
      // If an item appears twice, StickerOf keeps returning its first node; the second is still
      // drawn and is reached through placed_.
      if (!stickerItems.contains(entry->itemId)) stickerItems[entry->itemId] = node;
      placed_.emplace_back(static_cast<int32_t>(p), node);
      // The picture may arrive after the book was closed or filled anew and this node destroyed,
      // so the callback holds a Ref and tests it instead of using the bare pointer.
      const Engine::Ref<CollectibleNode> ref(node);
      Loader::LoadAsync(entry, [ref](bool success, std::shared_ptr<Engine::Sprite> sprite) {
        if (success && sprite && ref && ref->image) ref->image->sprite = sprite;
      }, Loader::Response::None);
      // Comes before SetIsCollected, which keeps a sticker masked for as long as it is new.
      node->SetIsNew(false);
      node->ChangeStickerNum(number);
      if (progress) {
        const auto held = progress->items.find(entry->itemId);
        if (held != progress->items.end()) {
          // Only held items get here. The others are left uncollected and so keep their
          // silhouette.
          node->SetIsCollected(true);
          node->SetTier(held->second.tier);
        }
      }
      ++number;
    }
  }
}

void CollectiblesBookView::OnStickersRewarded(const CollectibleProgress::CollectiblesRewardedEvent& message) {
  if (message.Items.empty() || !currentBookModel) return;
  const auto progressAll = Progress();
  const auto* progress = progressAll ? progressAll->GetBookProgress(currentBookModel->collectionId) : nullptr;
  std::string first;
  for (const auto& item : message.Items) {
    if (item.collectionId != currentBookModel->collectionId) continue;
    CollectibleNode* node = StickerOf(item.id);
    if (node == nullptr) continue;
    // A sticker is marked only if the progress already holds it, so the page never shows one the
    // player's data lacks. Being new, it stays a silhouette until its reveal.
    if (progress && progress->items.contains(item.id)) {
      node->SetIsCollected(true);
      node->SetIsNew(true);
      node->SetTier(item.tier);
    }
    // Remembers the first granted item that has a sticker in this book; the turn waits until all
    // are marked, so a grant of five stickers turns the page once.
    if (first.empty()) first = item.id;
  }
  if (!first.empty()) GotoItemPage(first);
}

void CollectiblesBookView::OnCollectionUpdated(const CollectibleProgress::CollectibleCollectionUpdatedEvent& message) {
  if (!currentBookModel || message.collectionId != currentBookModel->collectionId) return;
  const auto progressAll = Progress();
  // Only the bar is refreshed here; the stickers themselves are changed by OnStickersRewarded.
  UpdateFillbar(message.collectionId, progressAll ? progressAll->GetBookProgress(message.collectionId) : nullptr,
                Collection(message.collectionId));
}

void CollectiblesBookAnimEvents::OnStickerBookOpen() {
  // The message names no receiver: every sticker node that has subscribed gets it and decides by
  // its own state whether to reveal itself.
  if (bookView) Rx::MessageBroker::Default().Publish(CollectibleNode::PlayNewAnimation{});
}

void CollectiblesBookAnimEvents::OnPageChange() {
  if (bookView) bookView->OnPageChange();
}

}  // namespace Harrowind::TQV
