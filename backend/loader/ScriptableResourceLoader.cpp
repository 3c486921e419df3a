#include "backend/loader/ScriptableResourceLoader.h"

#include "models/collectibles/CollectibleListViewModel.h"
#include "session/hub/GameManager.h"

bool ScriptableResourceLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  auto& books = CollectibleListViewModel::Instance();
  if (!books) books = CollectibleListViewModel::LoadBuiltIn();
  if (GameManager* manager = GameManager::Instance()) manager->CollectiblesData = books;
  for (const auto& publish : Publishers())
    if (publish) publish();
  Completed();
  return true;
}
