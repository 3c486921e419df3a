#pragma once
// The start-up step that loads the game's data assets before the menu opens: the sticker-book
// view models, which it hands to CollectibleListViewModel::Instance and the application
// singleton, and every asset whose owner registered a publisher (the store's sale themes).
// Books that cannot be read are logged and left out; the step still completes.
#include <functional>
#include <vector>

#include "backend/loader/BaseSystemInitializer.h"

class ScriptableResourceLoader : public BaseSystemInitializer {
 public:
  // Each runs once per start, in registration order, before the step completes.
  static void AddPublisher(std::function<void()> publish) { Publishers().push_back(std::move(publish)); }
  static std::vector<std::function<void()>>& Publishers() {
    static std::vector<std::function<void()>> publishers;
    return publishers;
  }

  bool Initalize() override;
};
