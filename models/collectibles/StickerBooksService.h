#pragma once
// The sticker books' answer to the start-up, the live events and the legacy screens: the one set
// of view models every sticker screen reads.
#include "session/ports/StickerBooksPort.h"

class StickerBooksService final : public Ports::IStickerBooks {
 public:
  std::shared_ptr<CollectibleListViewModel> Books() override;
  std::shared_ptr<CollectibleListViewModel> LoadBooks() override;
};
