#pragma once
// The sticker-book screens' templates: a row (cover) per collection of the built-in view models,
// named by their `listItemView`, and the rows of any other name asked for in the same look.
#include <string>

#include "platform/engine/GameObject.h"
#include "foundation/core/PrefabGroup.h"

namespace Harrowind::TQV {
class CollectiblesListView;
}

namespace Harrowind::TQV::CollectiblesTemplates {

// Registers the row templates of the view models' collections (once).
void Register();
// Registers the rows and the collection-completed popup in the popup group.
void Register(PrefabGroup& popups);
Engine::GameObject* BuildCollectionCompletedPopup();
// A row in the collection's look; its cover takes the colour the collection id names.
Engine::GameObject* BuildRow(const std::string& collectionId);
// The collections tab inside the given panel: the scrolling list and the book in its place.
CollectiblesListView* BuildList(Engine::Transform* parent);

}  // namespace Harrowind::TQV::CollectiblesTemplates
