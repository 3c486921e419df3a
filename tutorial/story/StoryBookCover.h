#pragma once
// The sticker book's cover that a story popup shows beside its lines: a copy of the collection's
// list item view, its button off, its indicators hidden, titled and marked premium-complete when
// every item of the book's tiers is collected.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV {

// Places the cover of the collection in the container; none while the collection has no list
// item view.
Engine::GameObject* PlaceStoryBookCover(const std::string& collectionId, Engine::Transform* container);

}  // namespace Harrowind::TQV
