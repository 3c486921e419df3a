// The sticker books: the collections list with its covers, progress, completed and premium books
// and a badge; a book open on its newest sticker's page, found stickers beside numbered
// silhouettes; and the collection-completed popup with its book, avatar and reward.
#include <string>

#include "collectibles/CollectiblesBookView.h"
#include "collectibles/CollectiblesListView.h"
#include "session/hub/GameData.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/PlayerData.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::CollectiblesListView;
using Harrowind::TQV::MainMenuPopup;

// collection_1: seven stickers, two of them premium, the last new; collection_2: none yet with a
// badge; collection_3: every sticker in every tier.
void GiveStickers() {
  // The three books are filled in memory on the session's player. If the player, the progress or
  // the tuning table is missing, nothing is changed.
  PlayerData* player = GalleryStage::Player();
  const auto* tuning = Harrowind::TQV::TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<Harrowind::TQV::Collectibles>() : nullptr;
  if (player == nullptr || !player->CollectibleProgress || !table) return;
  auto& progress = player->CollectibleProgress->Progress;
  int32_t n = 0;
  // The first two stickers get tier 1 and the next five tier 0, as n runs from 0 to 6. From the
  // eighth on no entry is made, so those stay unfound.
  if (const auto* first = table->GetCollectibleData("collection_1"))
    for (const auto& item : first->items)
      if (n < 7) progress["collection_1"].items[item.id].tier = n++ < 2 ? 1 : 0;
  if (const auto* third = table->GetCollectibleData("collection_3"))
    for (const auto& item : third->items) progress["collection_3"].items[item.id].tier = 1;
  NotificationBadgeData badges;
  badges.AddBadge(NotificationBadgeData::TypeCollectibles, {{"collectionId", "collection_2"}});
  player->SetBadges(badges);
}

void ClearStickers() {
  PlayerData* player = GalleryStage::Player();
  if (player == nullptr || !player->CollectibleProgress) return;
  // Empties the items of every book, not only the two that GiveStickers filled; the books' own
  // entries stay in the map.
  for (auto& [id, book] : player->CollectibleProgress->Progress) book.items.clear();
  player->SetBadges(NotificationBadgeData());
}

CollectiblesListView* List() { return Engine::Object::FindObjectOfType<CollectiblesListView>(true); }

// Without a menu or a list the routine ends before it gives any stickers. Otherwise the stickers
// and badge are set first, because PopulateList has to find them when it builds the list.
Engine::Routine ShowList(GalleryStage& stage) {
  MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu == nullptr || List() == nullptr) co_return;
  GiveStickers();
  GalleryStage::Press(menu->mapButton.get());
  co_await stage.Seconds(0.5f);
  if (menu->areasController) menu->areasController->SelectTab("collections");
  List()->PopulateList();
  co_await stage.Seconds(1.0f);
}

// Goes through the whole list state first, then sets a badge that names one sticker of
// collection_1 in place of the one for collection_2. This comes before OpenBook, so the book opens
// with the badge already set.
Engine::Routine ShowBook(GalleryStage& stage) {
  co_await ShowList(stage);
  if (PlayerData* player = GalleryStage::Player()) {
    NotificationBadgeData badges;
    badges.AddBadge(NotificationBadgeData::TypeCollectibles, {{"collectionId", "collection_1"}, {"itemId", "collection_1_copper_key"}});
    player->SetBadges(badges);
  }
  if (CollectiblesListView* list = List()) list->OpenBook("collection_1");
  co_await stage.Seconds(1.5f);
}

// Serves both the list and the book state, so the book is closed only if one is open. That happens
// before its stickers are cleared, and the home button then leaves the map's tab for the next
// state.
void LeaveList() {
  if (CollectiblesListView* list = List())
    if (list->bookOpen && list->bookView) list->bookView->CloseBook();
  ClearStickers();
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) GalleryStage::Press(menu->homeButotn.get());
}

}  // namespace

void AddStickerScreens(GalleryScreens& screens) {
  screens.Add({"sticker_list", "The sticker books: covers with progress, a completed premium book and a badged one",
               GalleryPlace::Menu, ShowList, LeaveList});
  screens.Add({"sticker_book", "A sticker book open on its newest sticker's page: a found sticker and numbered silhouettes",
               GalleryPlace::Menu, ShowBook, LeaveList});
  // No leave routine is given, as this state only passes arguments to the popup and writes nothing
  // to the player itself.
  screens.Add({"sticker_collection_completed", "A completed sticker book's reward with the avatar it unlocks",
               GalleryPlace::Menu, [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle args;
                 args.PutString("CollectionId", "collection_1");
                 args.PutInt("Tier", 0);
                 co_await stage.OpenPopup("CollectionCompletedPopup", args);
                 co_await stage.Seconds(1.5f);
               }});
}

}  // namespace Dwimbles::Gallery
