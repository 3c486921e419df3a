#pragma once
// The story dialogue popup: the lines of one story shown one at a time with one or two speaker
// portraits, the speaking one brought forward. Opened by the session's story check before, inside
// and after levels and by the habitat views; on closing it fires the tutorial trigger
// endStoryDialog with the story's key. "Inside_Level1" waits after its second line for the
// player's first blue match, and tells the tutorials so with endStoryDialog "Inside_Level1_Pause":
// the guided swap shows only then, its veil no longer over a line that waits for a tap. While that
// tutorial has its say the story's panel steps aside (one dialog on screen, the bright cells
// clear); the third line shows once the tutorial is done. A book cover of a sticker collection may
// ride along and fly to the "Story" target as the popup closes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tuning/tables/Story.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class StoryPopup : public Engine::Cloneable<StoryPopup, UISystem::UIBasePopup> {
 public:
  static constexpr const char* InsideLevel1 = "Inside_Level1";
  static constexpr const char* InsideLevel1Pause = "Inside_Level1_Pause";

  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Image> backGrond;
  Engine::Ref<Engine::Button> skipButton;
  Engine::Ref<Engine::Button> nextButton;
  Engine::Ref<Engine::Button> closeButotn;
  Engine::Ref<Engine::Text> dialogueText;
  Engine::Ref<Engine::GameObject> mainSpeaker;
  Engine::Ref<Engine::GameObject> speaker1;
  Engine::Ref<Engine::GameObject> speaker2;
  Engine::Ref<Engine::Text> mainSpeakerText;
  Engine::Ref<Engine::Text> speaker1NameText;
  Engine::Ref<Engine::Text> speaker2NameText;
  Engine::Ref<Engine::GameObject> bookCoverContainer;
  Engine::Ref<Engine::GameObject> bookContainer;
  // The portraits, the bubble and the buttons, faded as one when the story steps aside.
  Engine::Ref<Engine::CanvasGroup> panelGroup;

  std::vector<Dialogue> dialogues;
  std::string storyKey;
  int32_t count = 0;
  std::string mainSpeakerName;
  std::string speaker1Name;
  std::string speaker2Name;
  std::string eventSpeaker;
  int32_t speakersCount = 1;

  void OnShow() override;
  void InitializePopup();
  void CheckNumberOfSpeaker();
  void AssaignSpeakers();
  void AssaignSpeakerImage(Engine::GameObject* slot, const std::string& speakerId);
  void ShowDialogue();
  void OnTextEffectComplete();
  void CheckOtherConditons(const std::string& key, int32_t shown);
  void OnNextClick();
  void BoardCallback(const ArgBundle& bundle);
  void OnHabitatItemBuildSuccess(const ArgBundle&) {}
  void CloseAnimation();
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void DestroyPanel();
  void Update() override;
  // True while the panel has stepped aside for the level's guided steps.
  bool SteppedAside() const { return steppedAside_; }
  void CloseAction() { CloseAnimation(); }
  // The back key and any outside close end the story as its own buttons do.
  void CloseOnBackButton() override { CloseAnimation(); }
  void ClosePopupClicked() override { CloseAnimation(); }
  std::function<void()> MethodByName(const std::string& name) override;


 private:
  void Emphasise(Engine::GameObject* slot, Engine::GameObject* other);
  static void ShowName(Engine::GameObject* slot, bool shown);
  static std::string DisplayName(const std::string& speakerId);

  void StepAside(bool aside);
  bool closed_ = false;
  bool steppedAside_ = false;
  bool subscribed_ = false;
  // The pictures that let the board's touches through while the story waits for the blue match.
  std::vector<Engine::Ref<Engine::Graphic>> passThrough_;
};

}  // namespace Harrowind::TQV
