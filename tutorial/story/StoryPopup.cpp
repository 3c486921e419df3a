/*
 * Drives one story from opening to close. OnShow reads the arguments, counts the speakers, fills
 * their slots and shows the first line; each tap on Next then runs ShowDialogue, which hands over
 * to OnTextEffectComplete to advance the count and set the buttons. That count is both the index
 * of the next line and the number of lines shown, and the pause of the first level's story hangs
 * on it. The buttons and the back key close through CloseAnimation, which runs once and ends in
 * DestroyPanel.
 */
#include "tutorial/story/StoryPopup.h"

#include <utility>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/ports/LevelPlayPort.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/story/StoryBookCover.h"
#include "ui/framework/popups/CloseThroughAnimator.h"

namespace Harrowind::TQV {
namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void ShowButton(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}
// A speaker slot keeps its portrait at child 0 and its name plate at child 1. A missing slot or
// child gives null, and the callers then do nothing.
Engine::GameObject* Child(Engine::GameObject* slot, int32_t index) {
  if (slot == nullptr || slot->transform()->childCount() <= index) return nullptr;
  return slot->transform()->GetChild(index)->gameObject();
}
void SetName(const Engine::Ref<Engine::Text>& text, const std::string& name) {
  if (text) text->text = name;
}
void ScaleTo(Engine::GameObject* slot, float scale) {
  if (Engine::GameObject* portrait = Child(slot, 0))
    Tweening::DOScale(portrait->transform(), scale, 0.3f).SetEase(Tweening::Ease::OutBack);
}

}  // namespace

void StoryPopup::OnShow() {
  // The listener is held outside the popup, so it goes through a Ref that it tests before each
  // call.
  Engine::Ref<StoryPopup> self = this;
  if (Ports::LevelPlay().ListenForStory([self](const ArgBundle& bundle) {
        if (self) self->BoardCallback(bundle);
      }))
    subscribed_ = true;
  // Must come before the log and the stored mark below, since it sets storyKey.
  InitializePopup();
  if (bookContainer && bookCoverContainer) {
    // Hidden first, so the book frame shows only when a cover was really placed in it.
    bookContainer->SetActive(false);
    const std::string bookId = argBundle ? argBundle->GetString("CollectiblesBookId", "") : "";
    if (!bookId.empty() && PlaceStoryBookCover(bookId, bookCoverContainer->transform()) != nullptr) bookContainer->SetActive(true);
  }
  dialogues.clear();
  if (argBundle) {
    const System::Object boxed = argBundle->GetObject("Dialogues");
    if (const auto* lines = boxed.As<std::vector<Dialogue>>()) dialogues = *lines;
  }
  Engine::Debug::Log("StoryPopup " + storyKey + ", Dialgues length" + std::to_string(dialogues.size()));
  // The story is marked as it opens, not as it closes, so one that is closed early or has no lines
  // is marked too.
  if (GameData* hub = GameData::Instance())
    if (hub->playerData) hub->playerData->SetStorylVariable(storyKey, "1");
  if (dialogues.empty()) {
    // Nothing to say: close at once, still telling the tutorials the story is over.
    Engine::Debug::LogWarning("StoryPopup " + storyKey + " has no lines; closed");
    CloseAnimation();
    return;
  }
  // The order matters: the count decides which slots AssaignSpeakers fills, and ShowDialogue
  // relies on both.
  CheckNumberOfSpeaker();
  AssaignSpeakers();
  ShowDialogue();
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetAnchoredPosition({0, 0});
}

void StoryPopup::InitializePopup() {
  const std::string event = argBundle ? argBundle->GetString("eventSpeaker", "") : "";
  // The underscore is part of the suffix: "Halloween" becomes "_Halloween", ready to follow the
  // plain portrait name.
  if (!event.empty()) eventSpeaker = "_" + event;
  if (nextButton) nextButton->onClick.AddListener([this] { OnNextClick(); });
  if (skipButton) skipButton->onClick.AddListener([this] { CloseAnimation(); });
  storyKey = argBundle ? argBundle->GetString("StoryKey", "") : "";
}

// Finds the first two different speakers and stops there. Lines by wobbert, wobbert, dwimblette
// give speaker1Name wobbert, speaker2Name dwimblette and a count of 2; a third speaker is not
// recorded and later borrows the second slot.
void StoryPopup::CheckNumberOfSpeaker() {
  speakersCount = 1;
  if (dialogues.empty()) return;
  mainSpeakerName = speaker1Name = dialogues.front().speaker;
  for (const Dialogue& line : dialogues) {
    if (line.speaker != speaker1Name) {
      speaker2Name = line.speaker;
      speakersCount = 2;
      return;
    }
  }
}

void StoryPopup::AssaignSpeakers() {
  if (speakersCount == 1) {
    SetShown(mainSpeaker, true);
    SetShown(speaker1, false);
    SetShown(speaker2, false);
    AssaignSpeakerImage(mainSpeaker.get(), mainSpeakerName);
    return;
  }
  SetShown(mainSpeaker, false);
  SetShown(speaker1, true);
  SetShown(speaker2, true);
  AssaignSpeakerImage(speaker1.get(), speaker1Name);
  AssaignSpeakerImage(speaker2.get(), speaker2Name);
  SetName(speaker1NameText, speaker1Name);
  SetName(speaker2NameText, speaker2Name);
}

// For wobbert with the suffix "_Halloween" it looks for "Story_wobbert_Halloween" and then for
// "Story_wobbert".
void StoryPopup::AssaignSpeakerImage(Engine::GameObject* slot, const std::string& speakerId) {
  Engine::GameObject* portrait = Child(slot, 0);
  Engine::Image* image = portrait != nullptr ? portrait->GetComponent<Engine::Image>() : nullptr;
  if (image == nullptr) return;
  // The event's portrait first, then the plain one; without either the template's stays.
  const std::string plain = "Story_" + speakerId;
  if (!eventSpeaker.empty() && Engine::SpriteCatalog::Contains(plain + eventSpeaker))
    image->sprite = Engine::SpriteCatalog::Find(plain + eventSpeaker);
  else if (Engine::SpriteCatalog::Contains(plain))
    image->sprite = Engine::SpriteCatalog::Find(plain);
  else
    Engine::Debug::LogWarning("StoryPopup: no portrait " + plain);
}

// Falls back to the raw id when there is no application or no name for the speaker.
std::string StoryPopup::DisplayName(const std::string& speakerId) {
  GameManager* app = GameManager::Instance();
  const std::optional<std::string> name = app != nullptr ? app->GetHabitatStorySpeakerName(speakerId) : std::nullopt;
  return name.value_or(speakerId);
}

void StoryPopup::ShowName(Engine::GameObject* slot, bool shown) {
  if (Engine::GameObject* plate = Child(slot, 1)) plate->SetActive(shown);
}

void StoryPopup::Emphasise(Engine::GameObject* slot, Engine::GameObject* other) {
  ScaleTo(slot, 1.0f);
  ScaleTo(other, 0.8f);
  ShowName(other, false);
  ShowName(slot, true);
}

void StoryPopup::ShowDialogue() {
  // After the last line count equals the number of lines, so a further call shows nothing.
  if (count < 0 || count >= static_cast<int32_t>(dialogues.size())) return;
  const Dialogue& line = dialogues[static_cast<size_t>(count)];
  const std::string& who = line.speaker;
  if (speakersCount == 1) {
    SetShown(mainSpeaker, true);
    SetName(mainSpeakerText, DisplayName(speaker1Name));
    ScaleTo(mainSpeaker.get(), 1.0f);
    ShowName(mainSpeaker.get(), true);
  } else if (line.user == "User") {
    SetShown(mainSpeaker, true);
    SetShown(speaker1, false);
    SetShown(speaker2, false);
    SetName(mainSpeakerText, DisplayName(who));
    ShowName(mainSpeaker.get(), true);
    AssaignSpeakerImage(mainSpeaker.get(), who);
  } else {
    SetShown(mainSpeaker, false);
    SetShown(speaker1, true);
    SetShown(speaker2, true);
    if (who == speaker1Name) {
      SetName(speaker1NameText, DisplayName(who));
      Emphasise(speaker1.get(), speaker2.get());
      AssaignSpeakerImage(speaker1.get(), who);
    } else {
      SetName(speaker2NameText, DisplayName(who));
      Emphasise(speaker2.get(), speaker1.get());
      // The portrait is set again with each line because this slot serves every speaker other than
      // the first.
      AssaignSpeakerImage(speaker2.get(), who);
    }
  }
  ShowButton(nextButton, false);
  ShowButton(skipButton, false);
  if (dialogueText) {
    GameManager* app = GameManager::Instance();
    dialogueText->text = app != nullptr ? app->GetlocalizeString(line.Id).value_or(line.Id) : line.Id;
  }
  OnTextEffectComplete();
  if (GameData* hub = GameData::Instance())
    if (hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::StoryDialogue, 0);
}

void StoryPopup::OnTextEffectComplete() {
  // Counts the line just shown. With three lines the values are 1, 2 and 3, and 3 selects the
  // closing buttons below.
  ++count;
  if (count < static_cast<int32_t>(dialogues.size())) {
    ShowButton(nextButton, true);
    ShowButton(skipButton, true);
  } else {
    if (skipButton) {
      if (Engine::GameObject* label = Child(skipButton->gameObject(), 1))
        if (auto* text = label->GetComponent<Engine::Text>()) {
          GameManager* app = GameManager::Instance();
          text->text = app != nullptr ? app->GetlocalizeString("id_story_close", "Close").value_or("Close") : "Close";
        }
    }
    ShowButton(skipButton, true);
    if (nextButton) {
      // The old listener goes first, so on the last line Next only closes.
      nextButton->onClick.RemoveAllListeners();
      nextButton->onClick.AddListener([this] { CloseAnimation(); });
    }
    ShowButton(nextButton, true);
  }
  // Runs last because it may hide the buttons that were just shown.
  CheckOtherConditons(storyKey, count);
}

void StoryPopup::CheckOtherConditons(const std::string& key, int32_t shown) {
  Engine::Debug::Log("The Key" + key);
  // Only the first level's story pauses, and only right after its second line.
  if (key != InsideLevel1 || shown != 2) return;
  ShowButton(nextButton, false);
  ShowButton(skipButton, false);
  if (backGrond) Tweening::DOFade(backGrond.get(), 0.0f, 1.0f);
  // The player now swaps on the board beneath: the story's pictures let touches through.
  passThrough_.clear();
  for (Engine::Graphic* graphic : gameObject()->GetComponentsInChildren<Engine::Graphic>(true)) {
    // Only graphics that took touches are remembered, so BoardCallback does not switch on ones
    // that were off before.
    if (!graphic->raycastTarget) continue;
    graphic->raycastTarget = false;
    passThrough_.emplace_back(graphic);
  }
  // The level's guided swap waits for this: shown over a line that waits for a tap, its veil
  // would take the tap and the story would never go on. With a tutorial to come, the story
  // steps aside for it: one dialog at a time, and the portraits off the bright cells.
  if (TutorialManager* manager = TutorialManager::Instance()) {
    // Asked before the trigger, so the panel is already giving way when the waiting tutorial hears
    // of the pause.
    if (manager->IsRunning()) StepAside(true);
    manager->Trigger(TutorialTriggerType::endStoryDialog, InsideLevel1Pause);
  }
}

void StoryPopup::StepAside(bool aside) {
  steppedAside_ = aside;
  if (!panelGroup) return;
  // Input changes at once, while the fade takes 0.3 seconds.
  panelGroup->blocksRaycasts = !aside;
  panelGroup->interactable = !aside;
  Tweening::DOFade(panelGroup.get(), aside ? 0.0f : 1.0f, 0.3f);
}

void StoryPopup::Update() {
  // Back once the blue match has brought the next line and the level's tutorial is over.
  if (!steppedAside_ || count <= 2) return;
  const TutorialManager* manager = TutorialManager::Instance();
  // A missing manager counts as a finished tutorial, so the panel cannot stay hidden for want of
  // one.
  if (manager == nullptr || !manager->IsRunning()) StepAside(false);
}

void StoryPopup::OnNextClick() { ShowDialogue(); }

void StoryPopup::BoardCallback(const ArgBundle& bundle) {
  // A count of 2 is the pause itself. The ShowDialogue call below raises it to 3, so later blue
  // matches are ignored.
  if (storyKey != InsideLevel1 || count != 2) return;
  if (bundle.GetInt("ColorType", -1) != static_cast<int32_t>(EColorType::Blue)) return;
  if (backGrond) Tweening::DOFade(backGrond.get(), 0.5f, 1.0f);
  // The third line's buttons take taps again.
  for (const Engine::Ref<Engine::Graphic>& graphic : passThrough_)
    if (graphic) graphic->raycastTarget = true;
  passThrough_.clear();
  ShowDialogue();
}

void StoryPopup::CloseButtonListner(Engine::Button* button, bool) {
  if (button == nullptr) return;
  Engine::Ref<StoryPopup> self = this;
  button->onClick.AddListener([self] {
    if (self) self->CloseAnimation();
  });
}

void StoryPopup::CloseAnimation() {
  // Several paths can close the popup, even two taps on one button; the flag keeps the end of the
  // story from being told twice.
  if (closed_) return;
  closed_ = true;
  if (argBundle && argBundle->GetBool("AnimateBook", false) && bookCoverContainer) {
    // The book may land after the popup is gone, so the callback shares ownership of the arguments
    // and does not touch the popup.
    std::shared_ptr<ArgBundle> args = argBundle;
    if (GameManager* app = GameManager::Instance())
      app->CreateAddingItemsAnimation("Story", bookCoverContainer.get(), [args](const ArgBundle*) {
        Engine::Debug::Log("Adding Story Book");
        if (const ArgBundle::Listener arrived = args->GetListner("BookArrived")) arrived(*args);
      });
  }
  Ports::LevelPlay().StoryEnded();
  DestroyPanel();
}

void StoryPopup::DestroyPanel() {
  // Stops the board's calls before anything else is torn down, and only if this popup's listener
  // was accepted.
  if (subscribed_) Ports::LevelPlay().ListenForStory(nullptr);
  subscribed_ = false;
  if (argBundle)
    if (const ArgBundle::Listener onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
  // Copied before closing, so the trigger below does not read a member of a popup that has been
  // closed. The trigger comes last, once OnClose has been called and the close has begun.
  const std::string key = storyKey;
  UIBasePopup::ClosePopup();
  if (TutorialManager* manager = TutorialManager::Instance()) manager->Trigger(TutorialTriggerType::endStoryDialog, key);
}

std::function<void()> StoryPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  // Names not handled here are left to the base popup.
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
