/*
 * Hands out the sticker view models kept in CollectibleListViewModel's shared slot, filling that
 * slot on demand.
 */
#include "models/collectibles/StickerBooksService.h"

#include "models/collectibles/CollectibleListViewModel.h"

std::shared_ptr<CollectibleListViewModel> StickerBooksService::Books() { return CollectibleListViewModel::Instance(); }

std::shared_ptr<CollectibleListViewModel> StickerBooksService::LoadBooks() {
  // Bound by reference so that the assignment fills the shared slot, which Books() reads too.
  auto& books = CollectibleListViewModel::Instance();
  if (!books) books = CollectibleListViewModel::LoadBuiltIn();
  return books;
}
