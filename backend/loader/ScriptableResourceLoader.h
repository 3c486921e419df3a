#pragma once
// The start-up step that loads the game's data assets before the menu opens: the sticker-book
// view models, which it hands to CollectibleListViewModel::Instance and the application
// singleton. Books that cannot be read are logged and left out; the step still completes.
#include "backend/loader/BaseSystemInitializer.h"

class ScriptableResourceLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;
};
