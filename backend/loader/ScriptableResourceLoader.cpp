/*
 * Loads the sticker books through their port, gives them to the game manager if one exists, then
 * runs each non-empty publisher and completes.
 */
#include "backend/loader/ScriptableResourceLoader.h"

#include "session/hub/GameManager.h"
#include "session/ports/StickerBooksPort.h"

bool ScriptableResourceLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  const auto books = Ports::StickerBooks().LoadBooks();
  if (GameManager* manager = GameManager::Instance()) manager->CollectiblesData = books;
  for (const auto& publish : Publishers())
    if (publish) publish();
  Completed();
  return true;
}
