#pragma once
// The sticker books' view models as the start-up, the live events and the legacy screens reach
// them. The sticker-book wing answers it; a run without one binds NullStickerBooks (no books).
#include <memory>

#include "session/ports/Port.h"

class CollectibleListViewModel;

namespace Ports {

class IStickerBooks {
 public:
  static constexpr const char* kPortName = "StickerBooks";
  virtual ~IStickerBooks() = default;

  // The view models the start-up loaded; none before it.
  virtual std::shared_ptr<CollectibleListViewModel> Books() = 0;
  // The same, read from the game's built-in data first when none are loaded yet.
  virtual std::shared_ptr<CollectibleListViewModel> LoadBooks() = 0;
};

class NullStickerBooks : public IStickerBooks {
 public:
  std::shared_ptr<CollectibleListViewModel> Books() override { return nullptr; }
  std::shared_ptr<CollectibleListViewModel> LoadBooks() override { return nullptr; }
};

inline IStickerBooks& StickerBooks() { return Port<IStickerBooks>::Get(); }

}  // namespace Ports
