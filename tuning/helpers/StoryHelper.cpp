/*
 * Builds story keys from a moment and a level or habitat, and hands them to the story player
 * through a hook. Progress, habitat and player come from one shared set of hooks, each of which
 * may be unset. Trigger by moment builds the key for the current progress and goes on to Trigger
 * by key.
 */
#include "tuning/helpers/StoryHelper.h"

#include "platform/system/Format.h"

namespace Harrowind::TQV {

namespace {

StoryHelper::Hooks& CurrentHooks() {
  static StoryHelper::Hooks hooks;
  return hooks;
}

// Each search resumes where the last cut was made, since the following text has moved there:
// a_revamp_b_revamp is cut at 1, then at 3, leaving a_b.
std::string WithoutRevamp(std::string id) {
  static constexpr std::string_view kRevamp = "_revamp";
  for (size_t at = id.find(kRevamp); at != std::string::npos; at = id.find(kRevamp, at)) id.erase(at, kRevamp.size());
  return id;
}

}  // namespace

void StoryHelper::SetHooks(Hooks hooks) { CurrentHooks() = std::move(hooks); }

std::string StoryHelper::GetStoryKey(StoryKeyType eType, int32_t customLevel) {
  // Runs only for level moments, so habitat moments never ask for the progress. Without the hook
  // the highest level is -1, which gives level 0.
  const auto level = [&] {
    if (customLevel >= 0) return customLevel;
    const auto& hooks = CurrentHooks();
    const int32_t highest = hooks.highestLevelComplete ? hooks.highestLevelComplete() : -1;
    return highest + 1;
  };
  switch (eType) {
    case StoryKeyType::WinLevel: return System::Format("Winning_Level{0}", level());
    case StoryKeyType::InsideLevel: return System::Format("Inside_Level{0}", level());
    case StoryKeyType::Prelevel: return System::Format("Pre_Level{0}", level());
    case StoryKeyType::Postlevel: return System::Format("Post_Level{0}", level());
    case StoryKeyType::HabitatUnlocked:
    case StoryKeyType::HabitatCompleted: {
      const auto& hooks = CurrentHooks();
      // No player habitat yet: no habitat story either.
      const std::optional<std::string> habitat = hooks.currentHabitat ? hooks.currentHabitat() : std::nullopt;
      return habitat ? GetStoryKey(eType, *habitat) : std::string();
    }
    default: return "";
  }
}

std::string StoryHelper::GetStoryKey(StoryKeyType eType, const std::string& habitatId) {
  switch (eType) {
    case StoryKeyType::HabitatUnlocked: return WithoutRevamp(habitatId) + "_Unlock";
    case StoryKeyType::HabitatCompleted: return WithoutRevamp(habitatId) + "_Completed";
    default: return "";
  }
}

// The -1 selects the next level to play, and habitat moments ignore it.
bool StoryHelper::Trigger(StoryKeyType eType, std::function<void(bool)> onComplete, const ArgBundle* addArgs) {
  return Trigger(GetStoryKey(eType, -1), std::move(onComplete), addArgs);
}

bool StoryHelper::Trigger(const std::string& storykey, std::function<void(bool)> onComplete, const ArgBundle* addArgs) {
  const auto& hooks = CurrentHooks();
  if (!hooks.checkStory) return false;
  // The listener is always a callable function, even when the caller passed no callback, and it
  // drops the key.
  return hooks.checkStory(
      storykey,
      [onComplete = std::move(onComplete)](const std::string&, bool success) {
        if (onComplete) onComplete(success);
      },
      addArgs, false);
}

}  // namespace Harrowind::TQV
