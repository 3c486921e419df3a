#pragma once
// Decides book by book which sticker story is due (the first stickers, the regular stickers
// complete, every tier complete) and plays the due ones one after another on the main menu,
// opening the collection-completed popup for a completed book whose regular reward is unclaimed.
// A check while a sequence runs joins it: its books are queued behind the running ones and its
// completion runs when the whole sequence has ended.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "records/collectibles/CollectibleMessages.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Harrowind::TQV {

class CollectiblesStoryController : public Engine::Cloneable<CollectiblesStoryController, Engine::MonoBehaviour> {
 public:
  enum class PresentationType : int32_t { None = 0, New = 1, RegularShowStory = 2, RegularCollectReward = 3, PremiumShowStory = 4 };
  struct Presentation {
    PresentationType type = PresentationType::None;
    std::string collectionId;
  };
  using CollectibleRewardPresentationComplete = ::Harrowind::TQV::CollectibleRewardPresentationComplete;

  static constexpr float RewardPopupDelay = 0.5f;
  static constexpr float AfterPresentationWait = 2.0f;

  bool IsShowingCollectiableStory() const { return isShowing_; }

  void CheckPlayRewardPresentations(std::function<void()> onComplete);
  void PlayStoryPresentations(const std::vector<std::string>& ids, std::function<void()> onComplete);
  static std::optional<Presentation> GetStoryPresentationToPlay(const std::string& collectionId);
  static std::optional<std::string> GetStoryKeyPrepend(PresentationType type);
  static std::vector<std::string> GetStoryVariables(const std::string& collectionId);
  // Opens the story popup through the story check; true when one opened.
  static bool ShowStory(const std::string& storyKey, const std::string& collectionId, bool animateBook,
                        std::function<void()> onComplete);
  // Whether a sequence runs.
  bool IsRunning() const { return running_; }


 protected:
  void Awake() override;

 private:
  Engine::Routine PlayStoriesInSequence();
  // Opens the collection-completed popup for tier 0; false when it did not open.
  bool OpenRewardPopup(const std::string& collectionId, std::function<void()> onClose);

  bool isShowing_ = false;
  bool running_ = false;
  std::deque<Presentation> queue_;
  std::string current_;
  std::vector<std::function<void()>> completions_;
};

// The controller as the menu asks for it.
class StickerStoriesAdapter : public IStickerStories {
 public:
  explicit StickerStoriesAdapter(CollectiblesStoryController* controller) : controller_(controller) {}
  void CheckPlayRewardPresentations(std::function<void()> onComplete) override {
    if (controller_) {
      controller_->CheckPlayRewardPresentations(std::move(onComplete));
    } else if (onComplete) {
      onComplete();
    }
  }
  bool IsShowingCollectiableStory() const override { return controller_ && controller_->IsShowingCollectiableStory(); }

 private:
  Engine::Ref<CollectiblesStoryController> controller_;
};

}  // namespace Harrowind::TQV
