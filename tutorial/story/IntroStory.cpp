/*
 * Plays the intro and holds the start-up step open until it is over. The step spawns the template,
 * subscribes to the story's completion event and then waits frame by frame on a flag that the
 * completion handler clears. Inside the story the play button, the skip button and the clip's end
 * all meet in one method, which raises that event after a short delay.
 */
#include "tutorial/story/IntroStory.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Templates.h"
#include "platform/engine/scene2d/Camera.h"

namespace Harrowind::TQV {

void IntroStory::Start() {
  if (canvas) canvas->worldCamera = Engine::Camera::main();
  if (skipButton) skipButton->onClick.AddListener([this] { OnSkipClick(); });
  if (playButton) playButton->onClick.AddListener([this] { OnPlayClick(); });
  if (AnimPanel) {
    // The end of the opening clip plays on as if the player had tapped.
    AnimPanel->SetEventHandler("EnableSkipButton", [this](const Engine::AnimationEvent&) { EnableSkipButton(); });
    AnimPanel->SetEventHandler("OnIntroEnd", [this](const Engine::AnimationEvent&) { OnPlayClick(); });
    AnimPanel->SetTrigger("Open");
  }
}

void IntroStory::EnableSkipButton() {
  if (playButton) playButton->gameObject()->SetActive(true);
}

void IntroStory::OnSkipClick() {
  if (skipButton) skipButton->onClick.RemoveAllListeners();
  OnPlayClick();
}

void IntroStory::OnPlayClick() {
  // A tap and the clip's end can both arrive, so the flag lets only the first one start the
  // routine and the event is raised once.
  if (loading_) return;
  loading_ = true;
  StartRoutine(PlayIntorStory(0.15f));
}

Engine::Routine IntroStory::PlayIntorStory(float waitTime) {
  co_await Engine::Wait::Seconds(waitTime);
  IntroStoryComplete.Invoke();
}

// A key that was never stored reads as 0, which means not played.
bool IntroStoryController::HasIntroCutsceneAlreadyPlayed() { return Engine::PlayerPrefs::GetInt(PlayIntroStoryKey, 0) > 0; }

void IntroStoryController::Begin() {
  if (begun_) return;
  begun_ = true;
  // Leaving here keeps playing_ false, so WaitWhilePlaying completes the step without waiting.
  if (HasIntroCutsceneAlreadyPlayed()) return;
  playing_ = true;
  // A missing template, or one without the story component, counts as played: the key is stored
  // and start-up goes on.
  if (!Engine::Templates::Has(ResourcePath)) {
    OnIntroStoryCompleted();
    return;
  }
  introObject_ = Engine::Object::Instantiate(ResourcePath);
  introStory_ = introObject_ ? introObject_->GetComponentInChildren<IntroStory>(true) : nullptr;
  if (!introStory_) {
    OnIntroStoryCompleted();
    return;
  }
  token_ = introStory_->IntroStoryComplete.Add([this] { OnIntroStoryCompleted(); });
}

bool IntroStoryController::Initalize() {
  BaseSystemInitializer::Initalize();
  // Spawned when the sequencer reaches this step, not when the start-up scene is built: the
  // consent and login steps before it must not be covered.
  Begin();
  StartRoutine(WaitWhilePlaying());
  return true;
}

Engine::Routine IntroStoryController::WaitWhilePlaying() {
  while (playing_) co_await Engine::Wait::NextFrame();
  Completed();
}

void IntroStoryController::OnIntroStoryCompleted() {
  // Saved at once, so the intro does not return if the application ends soon after.
  Engine::PlayerPrefs::SetInt(PlayIntroStoryKey, 1);
  Engine::PlayerPrefs::Save();
  playing_ = false;
  // Unsubscribes while the story still exists; a token of 0 means nothing was subscribed.
  if (introStory_ && token_ != 0) introStory_->IntroStoryComplete.Remove(token_);
  token_ = 0;
  if (introObject_) Engine::Object::Destroy(introObject_.get());
  introObject_ = nullptr;
  introStory_ = nullptr;
  Engine::Debug::Log("IntroStory completed");
}

}  // namespace Harrowind::TQV
