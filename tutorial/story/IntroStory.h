#pragma once
// The opening scene, shown once per device while start-up loads: IntroStoryController is a
// start-up step that, once the sequencer reaches it and unless the stored setting
// "PlayIntroStory" says the intro has played, spawns the "IntroStory" template over the loading
// screen and completes when the intro raises
// IntroStoryComplete (its animation ended, or the player skipped).
#include <memory>

#include "backend/loader/BaseSystemInitializer.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/system/Event.h"

namespace Harrowind::TQV {

class IntroStory : public Engine::Cloneable<IntroStory, Engine::MonoBehaviour> {
 public:
  // Set in the template.
  Engine::Ref<Engine::Button> skipButton;
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Animator> AnimPanel;
  Engine::Ref<Engine::Canvas> canvas;

  System::Event<> IntroStoryComplete;

  void OnPlayClick();
  void OnSkipClick();
  // The animation shows the play button once the scene has been seen.
  void EnableSkipButton();
  Engine::Routine PlayIntorStory(float waitTime);


 protected:
  void Start() override;

 private:
  bool loading_ = false;
};

class IntroStoryController : public BaseSystemInitializer {
 public:
  static constexpr const char* PlayIntroStoryKey = "PlayIntroStory";
  static constexpr const char* ResourcePath = "IntroStory";

  static bool HasIntroCutsceneAlreadyPlayed();
  bool Initalize() override;
  void OnIntroStoryCompleted();
  bool IsPlaying() const { return playing_; }
  IntroStory* intro() const { return introStory_.get(); }


 private:
  // Loads and shows the intro unless it has played on this device.
  void Begin();
  Engine::Routine WaitWhilePlaying();

  Engine::Ref<Engine::GameObject> introObject_;
  Engine::Ref<IntroStory> introStory_;
  System::Event<>::Token token_ = 0;
  bool playing_ = false;
  bool begun_ = false;
};

}  // namespace Harrowind::TQV
