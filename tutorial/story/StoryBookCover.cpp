/*
 * Places a collection's cover through the list item view, marks it complete from a collected share
 * of 1, and passes on null when none was placed.
 */
#include "tutorial/story/StoryBookCover.h"

#include "collectibles/CollectiblesListItemView.h"

namespace Harrowind::TQV {

Engine::GameObject* PlaceStoryBookCover(const std::string& collectionId, Engine::Transform* container) {
  CollectiblesListItemView* cover = CollectiblesListItemView::PlaceCover(collectionId, container);
  if (cover == nullptr) return nullptr;
  if (CollectiblesListItemView::CollectedShare(collectionId) >= 1.0f) cover->PremiumComplete();
  return cover->gameObject();
}

}  // namespace Harrowind::TQV
