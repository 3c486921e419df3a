/*
 * Builds one row per collection and switches between that list and the open book. Awake subscribes
 * to progress, badge and language messages and then fills itemViews, the map from collection id to
 * row through which the handlers update rows in place. A tap or a call to OpenBook ends in
 * OpenRow, which shows the book and hides the list; the book's close event leads to OnBookClosed,
 * which brings the list back. CollectiblesData and listContent must be set before Awake, or the
 * list stays empty until PopulateList is called again.
 */
#include "collectibles/CollectiblesListView.h"

#include <algorithm>

#include "collectibles/CollectiblesBookView.h"
#include "foundation/view/ScrollRectExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Templates.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/PlayerData.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"

namespace Harrowind::TQV {

namespace {

// Null when the hub or the player's data is missing; the callers below then treat the player as
// having found nothing.
std::shared_ptr<CollectibleProgress> Progress() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData->CollectibleProgress : nullptr;
}

std::shared_ptr<const Collectibles> Table() {
  const TuningData* tuning = TuningData::InstanceOrNull();
  return tuning != nullptr ? tuning->Get<Collectibles>() : nullptr;
}


// Measures all tiers, so a two-tier book of 20 stickers all held at the first tier gives 20 / 40 =
// 0.5 and is not premium. Comparing with 1.0f is exact, as equal counts divide to exactly 1.
bool PremiumDone(const std::string& collectionId) { return CollectiblesListItemView::CollectedShare(collectionId) >= 1.0f; }

// A missing translation shows the key itself, and an empty key leaves the template's text alone.
void Localize(CollectiblesListItemView* row, const std::string& key) {
  if (!row->titleText || key.empty()) return;
  GameManager* manager = GameManager::Instance();
  row->titleText->text = manager != nullptr ? manager->GetlocalizeString(key).value_or(key) : key;
}

}  // namespace

void CollectiblesListView::Awake() {
  if (bookView) {
    bookView->gameObject()->SetActive(false);
    // The handler captures this, so the token is kept for OnDestroy to remove it; the broker
    // subscriptions below are tied to this component by AddTo instead.
    bookClosedToken_ = bookView->onBookCloseComplete.Add([this] { OnBookClosed(); });
  }
  auto& broker = Rx::MessageBroker::Default();
  broker.Receive<CollectibleProgress::CollectibleCollectionUpdatedEvent>()
      .Subscribe([this](const CollectibleProgress::CollectibleCollectionUpdatedEvent& message) {
        const auto it = itemViews.find(message.collectionId);
        // Messages may name a collection that got no row, for example one whose template was
        // missing.
        if (it == itemViews.end() || !it->second) return;
        if (it->second->progressText) it->second->progressText->text = GetProgressFractionText(message.collectionId).value_or("");
        if (PremiumDone(message.collectionId)) it->second->PremiumComplete();
      })
      .AddTo(this);
  broker.Receive<PlayerData::BadgeDataUpdateEvent>().Subscribe([this](const PlayerData::BadgeDataUpdateEvent&) { RefreshBadges(); }).AddTo(this);
  // Rows hold finished text, not keys, so a language change looks up each title key again through
  // the view models.
  broker.Receive<LanguageChange::LanguageChanged>()
      .Subscribe([this](const LanguageChange::LanguageChanged&) {
        if (!CollectiblesData) return;
        for (auto& [id, row] : itemViews) {
          const auto model = CollectiblesData->GetCollectionViewModel(id);
          if (row && model) Localize(row.get(), model->titleLocKey);
        }
      })
      .AddTo(this);
  PopulateList();
}

void CollectiblesListView::OnEnable() {
  // bookOpen outlives a disable, so a panel hidden while a book was open returns to that book and
  // not to the list.
  if (bookOpen && bookView) bookView->ReopenBook();
}

void CollectiblesListView::OnDestroy() {
  if (bookView) bookView->onBookCloseComplete.Remove(bookClosedToken_);
}

void CollectiblesListView::PopulateList() {
  const std::vector<std::string> badged = GetBadgedCollections();
  for (auto& [id, row] : itemViews) {
    if (row) Engine::Object::Destroy(row->gameObject());
  }
  // Cleared before the early return below, so a call without data leaves an empty map and no
  // entries for destroyed rows.
  itemViews.clear();
  if (!CollectiblesData || !listContent) return;
  for (const auto& model : CollectiblesData->collections) {
    if (!model || model->listItemView.empty()) continue;
    Engine::GameObject* made = Engine::Templates::Has(model->listItemView)
                                   ? Engine::Object::Instantiate(model->listItemView, listContent->transform())
                                   : nullptr;
    CollectiblesListItemView* row = made != nullptr ? made->GetComponent<CollectiblesListItemView>() : nullptr;
    if (row == nullptr) {
      // The rest of the list still appears when one template is unusable; the stray copy is
      // removed so that it takes no space among the rows.
      if (made != nullptr) Engine::Object::Destroy(made);
      Engine::Debug::LogWarning("[Collectibles] no row for " + model->collectionId);
      continue;
    }
    const std::string id = model->collectionId;
    if (PremiumDone(id)) row->PremiumComplete();
    row->SetProgress(CollectiblesListItemView::CollectedShare(id));
    if (row->progressText) row->progressText->text = GetProgressFractionText(id).value_or("");
    if (row->tutorialOverlay) row->tutorialOverlay->uid = "B_" + id;
    Localize(row, model->titleLocKey);
    row->SetShowBadge(std::find(badged.begin(), badged.end(), id) != badged.end());
    if (row->itemButton) {
      // The listener holds a Ref and not the raw pointer because PopulateList can destroy the row;
      // the check on tap then skips opening. The model is held by its shared pointer.
      const Engine::Ref<CollectiblesListItemView> ref(row);
      row->itemButton->onClick.AddListener([this, model, ref] {
        if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips)
          hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
        if (ref) OpenRow(model, ref.get());
      });
    }
    // Each new row goes in front of the earlier ones, so models A, B, C end up as C, B, A from top
    // to bottom.
    row->transform()->SetAsFirstSibling();
    // Ids must be unique among the models: with a repeated id the map would keep just the later
    // row.
    itemViews[id] = row;
  }
}

void CollectiblesListView::OpenRow(const std::shared_ptr<CollectibleViewModel>& model, CollectiblesListItemView* row) {
  if (!bookView) return;
  // Awake left the book inactive, so it is activated before OpenBook starts it.
  bookView->gameObject()->SetActive(true);
  bookView->OpenBook(model->collectionId, model, row->coverColor);
  bookOpen = true;
  if (bookListContainer) bookListContainer->SetActive(false);
  // Clears the row's badge at once, without waiting for the player's badge data to change.
  // RefreshBadges later sets it from that data again.
  row->SetShowBadge(false);
}

// Opens a book from code with the same steps as a tap, minus the button sound. Nothing happens
// when the id has no row or no view model.
void CollectiblesListView::OpenBook(const std::string& collectionId) {
  const auto it = itemViews.find(collectionId);
  if (it == itemViews.end() || !it->second || !bookView || !CollectiblesData) return;
  const auto model = CollectiblesData->GetCollectionViewModel(collectionId);
  if (!model) return;
  OpenRow(model, it->second.get());
}

void CollectiblesListView::ScrolItemToCenterView(const std::string& collectionId) {
  const auto it = itemViews.find(collectionId);
  if (it == itemViews.end() || !it->second || !bookListContainer) return;
  auto* scroll = bookListContainer->GetComponentInChildren<Engine::ScrollRect>();
  if (scroll == nullptr || !scroll->content) return;
  // Stops leftover scrolling first, as it could otherwise carry the content away from the position
  // set below.
  scroll->StopMovement();
  Engine::Vector2 position =
      ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(scroll, it->second->GetComponent<Engine::RectTransform>());
  // Shifts the snap position by half the visible height, 500 for a viewport 1000 high, to bring
  // the row towards the middle instead of the edge.
  if (scroll->viewport) position.y += scroll->viewport->rect().height / 2.0f;
  scroll->content->SetAnchoredPosition(position);
}

// An id appears once per badge, so two new stickers in A give A twice. The callers here just
// search the result, so repeats do no harm.
std::vector<std::string> CollectiblesListView::GetBadgedCollections() {
  std::vector<std::string> ids;
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData) return ids;
  for (const auto& badge : hub->playerData->Badges().items) {
    if (badge.type != NotificationBadgeData::TypeCollectibles) continue;
    const auto it = badge.data.find("collectionId");
    if (it != badge.data.end()) ids.push_back(it->second);
  }
  return ids;
}

int32_t CollectiblesListView::GetFoundItems(const std::string& collectionId) {
  const auto progress = Progress();
  return progress ? progress->GetUniqueItemsCollected(collectionId) : 0;
}

// Counts stickers whatever their tier, unlike CollectedShare: seven found of 20 read "7 / 20" even
// if two of them are also held at the second tier. No text is given for a collection with no
// stickers in the table.
std::optional<std::string> CollectiblesListView::GetProgressFractionText(const std::string& collectionId) {
  const auto table = Table();
  const int32_t total = table ? table->GetTotalUniqueItems(collectionId) : 0;
  if (total < 1) return std::nullopt;
  // Stored stickers the table does not know are not counted.
  int32_t found = 0;
  const auto progress = Progress();
  const auto* book = progress ? progress->GetBookProgress(collectionId) : nullptr;
  // The table needs no null check here: a total of at least 1 can only have come from a loaded
  // table.
  const auto* collection = table->GetCollectibleData(collectionId);
  if (book != nullptr && collection != nullptr) {
    for (const auto& item : collection->items) found += book->items.contains(item.id) ? 1 : 0;
  }
  return std::to_string(found) + " / " + std::to_string(total);
}

void CollectiblesListView::OnBookClosed() {
  bookOpen = false;
  if (bookListContainer) bookListContainer->SetActive(true);
}

// Works in both directions: rows gain a badge when their id is listed and lose it when it is not.
void CollectiblesListView::RefreshBadges() {
  const std::vector<std::string> badged = GetBadgedCollections();
  for (auto& [id, row] : itemViews) {
    if (row) row->SetShowBadge(std::find(badged.begin(), badged.end(), id) != badged.end());
  }
}

}  // namespace Harrowind::TQV
