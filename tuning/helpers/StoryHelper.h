#pragma once
// The keys of the story dialogues that belong to a level or a habitat, the call that plays a
// story, and the search of a dialogue by its text id. What it reads of the session and asks of the
// story player comes through hooks that those parts set.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tuning/helpers/StoryKeyType.h"

class ArgBundle;

namespace Harrowind::TQV {

class StoryHelper {
 public:
  struct Hooks {
    // The level info's highest completed episode index, -1 when none.
    std::function<int32_t()> highestLevelComplete;
    // The id of the player's current habitat.
    std::function<std::optional<std::string>()> currentHabitat;
    // The application singleton's story player: plays the story of the key unless it was seen
    // (or force), calls listener(key, success) when done and answers whether it plays.
    std::function<bool(const std::string& key, std::function<void(const std::string&, bool)> listener,
                       const ArgBundle* addArgs, bool force)>
        checkStory;
  };
  static void SetHooks(Hooks hooks);

  // A level moment's key with customLevel, or with the next level to play when customLevel < 0;
  // a habitat moment's key for the player's current habitat ("" while there is none); "" for any
  // other moment.
  static std::string GetStoryKey(StoryKeyType eType, int32_t customLevel);
  // habitatId without "_revamp", then "_Unlock" or "_Completed"; "" for a moment of no habitat.
  static std::string GetStoryKey(StoryKeyType eType, const std::string& habitatId);

  static bool Trigger(StoryKeyType eType, std::function<void(bool)> onComplete, const ArgBundle* addArgs = nullptr);
  // False without a story player.
  static bool Trigger(const std::string& storykey, std::function<void(bool)> onComplete, const ArgBundle* addArgs = nullptr);

  // The first dialogue with that Id, searching the lists of a map from location to dialogue list
  // in map order; location is set to the key of its list. Nothing when no list holds it.
  template <typename DialogueMap>
  static auto FindStroyDialogByStringId(const DialogueMap& dialogues, std::string_view stringId, std::string& location)
      -> const typename DialogueMap::mapped_type::value_type* {
    for (const auto& [key, list] : dialogues) {
      for (const auto& dialogue : list) {
        if (dialogue.Id == stringId) {
          location = key;
          return &dialogue;
        }
      }
    }
    return nullptr;
  }
};

}  // namespace Harrowind::TQV
