/*
 * Turns the names of animation events into method calls on the receiver. A lookup table picks the
 * method; the sound methods share one helper that plays a clip of the application's sound
 * controller, and ExitStory ends the intro the way a tap on its play button does.
 */
#include "tutorial/story/IntroStoryAnimEvents.h"

#include <functional>
#include <map>
#include <string>

#include "platform/engine/CloneMap.h"
#include "session/hub/GameManager.h"
#include "ui/framework/presentation/SoundController.h"

namespace Harrowind::TQV {

namespace {
// Takes a pointer to member, so the clip is read only once the controller is known to exist;
// without the application or its controller the event stays silent.
void PlayStoryClip(SoundController::Clip SoundController::*clip) {
  GameManager* app = GameManager::Instance();
  SoundController* sounds = app ? app->soundController.get() : nullptr;
  if (sounds) sounds->CreateTimedAudioClip(sounds->*clip, 1.0f);
}
}  // namespace

void IntroStoryAnimEvents::PlayStory1() { PlayStoryClip(&SoundController::story1); }
void IntroStoryAnimEvents::PlayStroy2() { PlayStoryClip(&SoundController::story2); }
void IntroStoryAnimEvents::PlayStroyEnd() { PlayStoryClip(&SoundController::story3); }
void IntroStoryAnimEvents::PlayDwimbletteCry() { PlayStoryClip(&SoundController::dwimbletteCry); }
void IntroStoryAnimEvents::PlayMordquillSmile() { PlayStoryClip(&SoundController::mordquillSmile); }
void IntroStoryAnimEvents::vacuumClip() { PlayStoryClip(&SoundController::vaccum); }

void IntroStoryAnimEvents::ExitStory() {
  if (introStory) introStory->OnPlayClick();
}

void IntroStoryAnimEvents::OnAnimationEvent(const Engine::AnimationEvent& event) {
  // The keys must match the function names stored in the clips letter for letter, "Stroy"
  // included. An unknown name is ignored.
  static const std::map<std::string, void (IntroStoryAnimEvents::*)()> receivers = {
      {"PlayStory1", &IntroStoryAnimEvents::PlayStory1},
      {"PlayStroy2", &IntroStoryAnimEvents::PlayStroy2},
      {"PlayStroyEnd", &IntroStoryAnimEvents::PlayStroyEnd},
      {"PlayDwimbletteCry", &IntroStoryAnimEvents::PlayDwimbletteCry},
      {"PlayMordquillSmile", &IntroStoryAnimEvents::PlayMordquillSmile},
      {"vacuumClip", &IntroStoryAnimEvents::vacuumClip},
      {"EnableSkipButton", &IntroStoryAnimEvents::EnableSkipButton},
      {"ExitStory", &IntroStoryAnimEvents::ExitStory},
  };
  const auto found = receivers.find(event.functionName);
  if (found != receivers.end()) (this->*found->second)();
}

// Clone copies the reference as it stands, so it is remapped here to follow the cloned hierarchy.
void IntroStoryAnimEvents::RemapReferences(const Engine::CloneMap& map) { map.Remap(introStory); }

}  // namespace Harrowind::TQV
