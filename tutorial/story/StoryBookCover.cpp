#include "tutorial/story/StoryBookCover.h"

namespace Harrowind::TQV {

// The sticker books' list views are not in the game yet: no collection has a cover to show.
Engine::GameObject* PlaceStoryBookCover(const std::string& /*collectionId*/, Engine::Transform* /*container*/) { return nullptr; }

}  // namespace Harrowind::TQV
