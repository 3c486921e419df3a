/*
 * Works out which sticker story each started collection is due, if any, and plays the due ones one
 * at a time in a coroutine. A check gathers collection ids, GetStoryPresentationToPlay turns each
 * into at most one Presentation, and PlayStoriesInSequence drains the queue. The check and the
 * routine share queue_, current_, running_ and completions_, so a check made during playback only
 * adds work to the routine already running. A story key is a prefix plus the collection id, and
 * the same key serves the seen test and the story check.
 */
#include "collectibles/CollectiblesStoryController.h"

#include <algorithm>
#include <memory>

#include "collectibles/CollectionCompletedPopup.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace {

// Null covers no game data, no player data and no progress alike, so callers test one pointer.
std::shared_ptr<CollectibleProgress> Progress() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData->CollectibleProgress : nullptr;
}

bool Seen(const std::string& key) {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData && hub->playerData->GetStoryAvaliable(key);
}

bool Claimed(const std::string& collectionId) {
  const auto progress = Progress();
  return progress && progress->collectedRewards.CollectedReward(collectionId, 0);
}

}  // namespace

void CollectiblesStoryController::Awake() {
  // The message brings no completion. If it arrives during a sequence, the book on show is skipped
  // and other due books join the queue.
  Rx::MessageBroker::Default()
      .Receive<CollectibleRewardPresentationComplete>()
      .Subscribe([this](const CollectibleRewardPresentationComplete&) { CheckPlayRewardPresentations(nullptr); })
      .AddTo(this);
}

void CollectiblesStoryController::CheckPlayRewardPresentations(std::function<void()> onComplete) {
  std::vector<std::string> ids;
  if (const auto progress = Progress()) {
    for (const auto& [id, book] : progress->Progress) {
      if (!book.items.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
  }
  // Called even with no ids, because onComplete must still run when nothing is due.
  PlayStoryPresentations(ids, std::move(onComplete));
}

void CollectiblesStoryController::PlayStoryPresentations(const std::vector<std::string>& ids, std::function<void()> onComplete) {
  // Stored before the running_ test, so a caller that joins a running sequence is also called back
  // when it ends.
  if (onComplete) completions_.push_back(std::move(onComplete));
  for (const std::string& id : ids) {
    // A book already queued or playing is not queued again.
    if (running_ && (id == current_ || std::any_of(queue_.begin(), queue_.end(), [&](const auto& p) { return p.collectionId == id; })))
      continue;
    if (auto presentation = GetStoryPresentationToPlay(id)) queue_.push_back(*presentation);
  }
  if (running_) return;
  // Set before the routine starts, so a further call cannot start a second one. An empty queue
  // starts it too: the loop is passed over and the completions run.
  running_ = true;
  StartRoutine(PlayStoriesInSequence());
}

std::optional<CollectiblesStoryController::Presentation> CollectiblesStoryController::GetStoryPresentationToPlay(
    const std::string& collectionId) {
  const auto progress = Progress();
  const auto* book = progress ? progress->GetBookProgress(collectionId) : nullptr;
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<Collectibles>() : nullptr;
  const auto* collection = table ? table->GetCollectibleData(collectionId) : nullptr;
  if (book == nullptr || collection == nullptr || book->items.empty()) return std::nullopt;
  PresentationType candidate = PresentationType::New;
  // The higher tier is tested first, so a book with both tiers complete gets the premium story and
  // never the regular one here.
  if (book->GetTierComplete(*collection, 1)) {
    candidate = PresentationType::PremiumShowStory;
  } else if (book->GetTierComplete(*collection, 0)) {
    candidate = PresentationType::RegularShowStory;
  } else {
    if (Seen(*GetStoryKeyPrepend(PresentationType::New) + collectionId)) return std::nullopt;
    return Presentation{PresentationType::New, collectionId};
  }
  // For a book "birds" with only tier 0 complete, an unseen StickerReg_birds gives the regular
  // story. Once it is seen, an unclaimed reward gives the reward popup alone, and a claimed one
  // gives nothing.
  if (!Seen(*GetStoryKeyPrepend(candidate) + collectionId)) return Presentation{candidate, collectionId};
  if (!Claimed(collectionId)) return Presentation{PresentationType::RegularCollectReward, collectionId};
  return std::nullopt;
}

// An empty result marks a type without a story of its own, which is how the sequence tells a bare
// reward popup from a story. Both uses in GetStoryPresentationToPlay dereference it unchecked, so
// New and the two story types must keep a prefix.
std::optional<std::string> CollectiblesStoryController::GetStoryKeyPrepend(PresentationType type) {
  switch (type) {
    case PresentationType::New: return "StickerNew_";
    case PresentationType::RegularShowStory: return "StickerReg_";
    case PresentationType::PremiumShowStory: return "StickerPrem_";
    default: return std::nullopt;
  }
}

std::vector<std::string> CollectiblesStoryController::GetStoryVariables(const std::string& collectionId) {
  // These prefixes repeat those in GetStoryKeyPrepend, so a change to one has to be made in both.
  return {"StickerNew_" + collectionId, "StickerPrem_" + collectionId, "StickerReg_" + collectionId};
}

bool CollectiblesStoryController::ShowStory(const std::string& storyKey, const std::string& collectionId, bool animateBook,
                                           std::function<void()> onComplete) {
  ArgBundle args;
  args.PutString("CollectionId", collectionId);
  args.PutBool("AnimateBook", animateBook);
  // Registered only for an animated book, which is the case where the caller counts two
  // completions instead of one.
  if (animateBook) args.PutListner("BookArrived", [onComplete](const ArgBundle&) { if (onComplete) onComplete(); });
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) {
    if (onComplete) onComplete();
    return false;
  }
  const bool shown =
      manager->CheckStory(storyKey, [onComplete](const std::string&, bool) { if (onComplete) onComplete(); }, &args, false);
  // A story popup the popup manager could not open would never close: the sequence goes on.
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (shown && popups != nullptr && !popups->PopupAddressOpen("StoryPopup")) {
    Engine::Debug::LogWarning("[Collectibles] the story popup did not open for " + storyKey);
    return false;
  }
  return shown;
}

bool CollectiblesStoryController::OpenRewardPopup(const std::string& collectionId, std::function<void()> onClose) {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (popups == nullptr) return false;
  auto args = std::make_shared<ArgBundle>();
  args->PutString("CollectionId", collectionId);
  args->PutInt("Tier", 0);
  args->PutListner("OnClose", [onClose](const ArgBundle&) { if (onClose) onClose(); });
  // Becomes true only if the callback has run by the time ShowPopup returns, since the result is
  // read straight after.
  bool opened = false;
  popups->ShowPopup<CollectionCompletedPopup>([&opened](CollectionCompletedPopup*) { opened = true; }, args);
  if (!opened) Engine::Debug::LogWarning("[Collectibles] the collection-completed popup did not open for " + collectionId);
  return opened;
}

Engine::Routine CollectiblesStoryController::PlayStoriesInSequence() {
  // What the presentation still waits for: the story's close, the book's arrival, the popup's close.
  auto pending = std::make_shared<int>(0);
  // The counter is shared by value with the callbacks, so it stays alive for as long as one of
  // them is held.
  const std::function<bool()> cleared = [pending] { return *pending <= 0; };
  const std::function<void()> clear = [pending] {
    // Stops at zero, so a surplus callback cannot drive the count negative.
    if (*pending > 0) --*pending;
  };
  while (!queue_.empty()) {
    // Copied before the pop, because the queue's element is gone afterwards and the value is
    // needed across the waits.
    const Presentation presentation = queue_.front();
    queue_.pop_front();
    current_ = presentation.collectionId;
    isShowing_ = true;
    const auto prefix = GetStoryKeyPrepend(presentation.type);
    if (prefix) {
      const bool animate = presentation.type == PresentationType::New;
      // A new book's story ends twice: the story closes and the book arrives, in either order.
      *pending = animate ? 2 : 1;
      // A new book counts from 2 to 1 to 0 as its two callbacks arrive. If no story is shown, the
      // count is reset and the next book follows without the closing pause.
      if (ShowStory(*prefix + presentation.collectionId, presentation.collectionId, animate, clear)) {
        co_await Engine::Wait::Until(cleared);
        *pending = 0;
        // The claim is looked up after the story has closed, so a reward claimed meanwhile opens
        // no popup.
        if (presentation.type == PresentationType::RegularShowStory && !Claimed(presentation.collectionId)) {
          co_await Engine::Wait::Seconds(RewardPopupDelay);
          *pending = 1;
          if (!OpenRewardPopup(presentation.collectionId, clear)) *pending = 0;
        }
        co_await Engine::Wait::Until(cleared);
        co_await Engine::Wait::Seconds(AfterPresentationWait);
      }
      *pending = 0;
    } else if (presentation.type == PresentationType::RegularCollectReward) {
      *pending = 1;
      // A popup that did not open will not call back, so the count is zeroed to let the wait pass.
      if (!OpenRewardPopup(presentation.collectionId, clear)) *pending = 0;
      co_await Engine::Wait::Until(cleared);
      co_await Engine::Wait::Seconds(AfterPresentationWait);
    }
    isShowing_ = false;
    current_.clear();
  }
  running_ = false;
  std::vector<std::function<void()>> completions;
  // Swapped out after running_ is cleared, so a completion that asks for another check starts a
  // new sequence and adds to a fresh list, not to the one being walked.
  completions.swap(completions_);
  for (auto& completion : completions) completion();
}

}  // namespace Harrowind::TQV
