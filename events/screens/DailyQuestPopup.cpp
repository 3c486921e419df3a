/*
 * Fills the quest slots and the main bar from the current daily event and carries a skip from its
 * confirmation back to the quest. OnShow leads to InitializePopup, which fills the slots through
 * SetupPopupSlot and then calls FillMainBar; with three quests done that leads on to
 * GivePlayerReward, which closes the popup. A skip runs from PurchaseSkip to CompleteTask, or to
 * CompleteWithoutSlot when the slot or its quest is gone. Slots hold quests as plain pointers, so
 * a skip first looks its quest up again in the event's list.
 */
#include "events/screens/DailyQuestPopup.h"

#include <algorithm>
#include <string>

#include "events/engine/TQVTimeBaseEvent.h"
#include "events/screens/SkipQuestConfirmationPopup.h"
#include "events/screens/WidgetDailyQuest.h"
#include "events/screens/WidgetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/system/Format.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"

namespace Harrowind::TQV::UI {

namespace {

using EventSystem::DailyQuestObjective;
using EventSystem::IDailyQuestEvent;

// The fallback serves both when there is no game manager and when the lookup gives nothing.
std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

// The key is its own fallback, so a missing translation shows the key. The goal is the format's
// argument {0}.
std::string QuestText(const std::string& key, int32_t goal) { return System::Format(Localized(key, key), goal); }

void Show(Engine::GameObject* target, bool shown) {
  if (target != nullptr) target->SetActive(shown);
}

// The result can be null, so callers check it.
UISystem::UIPopupManager* Popups() {
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupManager) return app->popupManager.get();
  return UISystem::UIPopupManager::Current();
}

void PlaySound(EAudioClips clip) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip);
}

// Keeps a sliver visible on an empty bar: 0 becomes 0.01, while 0.2 stays 0.2.
float Shown(float percent) { return percent <= 0.0f ? 0.01f : percent; }

// What the bar shows now: an animated fill moves the bar's picture, not its own value.
float PresentFill(const ImageProgressBar& bar) {
  if (bar.isBarMask && bar.frameArea)
    if (const auto* image = bar.frameArea->GetComponent<Engine::Image>()) return image->fillAmount();
  return bar.fillAmount();
}

// The quest of that id in the event's list now; none when the day has changed since.
DailyQuestObjective* FindQuest(const std::string& goalId) {
  IDailyQuestEvent* event = IDailyQuestEvent::Current();
  if (event == nullptr) return nullptr;
  for (DailyQuestObjective* quest : event->Quests())
    if (quest->Data.GoalID == goalId) return quest;
  return nullptr;
}

// A paid skip whose slot is gone still completes its quest.
void CompleteWithoutSlot(const std::string& goalId, const std::string& skipType) {
  DailyQuestObjective* quest = FindQuest(goalId);
  // A quest already done is left alone, so its objectives are not committed a second time.
  if (quest == nullptr || quest->IsSuccess) return;
  // The larger of the two puts the count at or past the goal: goal 5 and AmountHigh 8 give count 8
  // and state -3.
  quest->count = std::max(quest->Data.AmountHigh, quest->goal);
  quest->state = quest->goal - quest->count;
  quest->CommitObjectives(true, skipType);
  quest->IsSuccess = true;
  quest->IsDirty = true;
  if (IDailyQuestEvent* event = IDailyQuestEvent::Current()) event->CommitQuests();
}

}  // namespace

// ---- the slot

void DailyQuestSlot::RemapReferences(const Engine::CloneMap& map) {
  Engine::MonoBehaviour::RemapReferences(map);
  map.Remap(questDescription, questDescriptionShort, progressBar, skipButton, objectiveImage, checkmark, animator,
            currentCount, mainPopup, difficultyBanner);
}

// Compares addresses only and does not read through currentGoal, which may point to a quest that
// no longer exists.
DailyQuestObjective* DailyQuestSlot::LiveGoal() const {
  IDailyQuestEvent* event = IDailyQuestEvent::Current();
  if (currentGoal == nullptr || event == nullptr) return nullptr;
  for (DailyQuestObjective* quest : event->Quests())
    if (quest == currentGoal) return quest;
  return nullptr;
}

// Easy, Mid and Hard light child 0, 1 or 2. Any other text gives -1, which matches no child and
// hides them all.
void DailyQuestSlot::SetBanner(const std::string& difficulty) {
  Engine::GameObject* banner = difficultyBanner.get();
  if (banner == nullptr) return;
  const int32_t shown = difficulty == "Easy" ? 0 : difficulty == "Mid" ? 1 : difficulty == "Hard" ? 2 : -1;
  Engine::Transform* parent = banner->transform();
  for (int32_t i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(i == shown);
}

// Only the ends are moved, so one quest of each difficulty comes out as Easy, Mid, Hard in
// whatever order the slots are filled.
void DailyQuestSlot::SetSortOrder(const std::string& difficulty) {
  if (difficulty == "Easy") transform()->SetAsFirstSibling();
  else if (difficulty == "Hard") transform()->SetAsLastSibling();
}

// Also binds the slot to the quest, which LiveGoal relies on later; a null popup keeps the earlier
// mainPopup. Count 3 of goal 4 gives 0.75. The share is not capped, so 6 of 4 gives 1.5, and a
// goal of zero or less counts as done.
float DailyQuestSlot::getPercent(DailyQuestObjective* quest, DailyQuestPopup* popup) {
  if (popup != nullptr) mainPopup = popup;
  currentGoal = quest;
  if (quest == nullptr) return 0.0f;
  objective = quest->type;
  return quest->goal > 0 ? static_cast<float>(quest->count) / static_cast<float>(quest->goal) : 1.0f;
}

// The share without the committedCount part: count 5, committedCount 2 and goal 10 give 0.3. It
// binds currentGoal as getPercent does but leaves objective alone, so PreSetupDropdownSlot sets
// that itself.
float DailyQuestSlot::getPreviousPercent(DailyQuestObjective* quest, DailyQuestPopup* popup) {
  if (popup != nullptr) mainPopup = popup;
  currentGoal = quest;
  if (quest == nullptr || quest->goal <= 0) return 0.01f;
  return Shown(static_cast<float>(quest->count - quest->committedCount) / static_cast<float>(quest->goal));
}

// Runs as the popup opens and again after a skip. The bar moves from the fill now on screen, so a
// refill does not jump back to zero.
void DailyQuestSlot::SetupPopupSlot(DailyQuestObjective* quest, DailyQuestPopup* popup, float time) {
  if (quest == nullptr) {
    // A day with fewer quests than slots leaves this one empty.
    gameObject()->SetActive(false);
    return;
  }
  SetBanner(quest->Data.Difficulty);
  SetSortOrder(quest->Data.Difficulty);
  const float percent = getPercent(quest, popup);
  if (Engine::Image* image = objectiveImage.get(); image != nullptr && quest->goalSprite) image->sprite = quest->goalSprite;
  if (currentCount) currentCount->text = std::to_string(quest->count) + "/" + std::to_string(quest->goal);
  if (questDescription) questDescription->text = QuestText(quest->Data.TextLong, quest->goal);
  ImageProgressBar* bar = progressBar.get();
  if (percent >= 1.0f) {
    Show(currentCount ? currentCount->gameObject() : nullptr, false);
    // Fixed at 1, since a count past the goal makes percent larger than that.
    if (bar) bar->SetFillAmountBar(PresentFill(*bar), 1.0f, time, std::nullopt);
    quest->IsDirty = true;
    Show(skipButton ? skipButton->gameObject() : nullptr, false);
    Show(checkmark.get(), true);
  } else {
    Show(currentCount ? currentCount->gameObject() : nullptr, true);
    if (bar) bar->SetFillAmountBar(PresentFill(*bar), Shown(percent), time, std::nullopt);
    Show(checkmark.get(), false);
    if (Engine::Button* skip = skipButton.get()) {
      // One skip offer at a time, however often the slot is filled again.
      skip->onClick.RemoveAllListeners();
      skip->onClick.AddListener([this] { PurchaseSkip(); });
      skip->onClick.AddListener([] { Ports::Audio().PlayButtonSound(); });
    }
  }
}

// The compact form sets the bar at once, without animation or text. A null quest leaves the slot
// as it was, where SetupPopupSlot would hide it.
void DailyQuestSlot::SetupWidgetSlot(DailyQuestObjective* quest) {
  if (quest == nullptr) return;
  SetSortOrder(quest->Data.Difficulty);
  const float percent = getPercent(quest, nullptr);
  if (ImageProgressBar* bar = progressBar.get()) bar->SetFillAmount(percent >= 1.0f ? 1.0f : Shown(percent));
  Show(checkmark.get(), percent >= 1.0f);
}

// Prepares a row of the slide-out list. With playAnim set the bar starts at the earlier share,
// leaving SetupDropdownSlot to bring it to the present one.
void DailyQuestSlot::PreSetupDropdownSlot(DailyQuestObjective* quest) {
  if (quest == nullptr) return;
  if (Engine::Image* image = objectiveImage.get(); image != nullptr && quest->goalSprite) image->sprite = quest->goalSprite;
  objective = quest->type;
  if (questDescriptionShort) questDescriptionShort->text = QuestText(quest->Data.TextShort, quest->goal);
  ImageProgressBar* bar = progressBar.get();
  if (quest->playAnim) {
    if (bar) bar->SetFillAmount(getPreviousPercent(quest, nullptr));
  } else {
    const float percent = getPercent(quest, nullptr);
    if (bar) bar->SetFillAmount(percent);
    // A finished quest with no progress to play goes straight to its marked look.
    if (percent >= 1.0f && animator) animator->SetTrigger("Marked");
  }
}

// Sets the row to the quest's present share. A finished quest also gets the sound and the
// checkmark clip, on each call.
void DailyQuestSlot::SetupDropdownSlot(DailyQuestObjective* quest) {
  if (quest == nullptr) return;
  const float percent = getPercent(quest, nullptr);
  if (Engine::Image* image = objectiveImage.get(); image != nullptr && quest->goalSprite) image->sprite = quest->goalSprite;
  if (questDescriptionShort) questDescriptionShort->text = QuestText(quest->Data.TextShort, quest->goal);
  ImageProgressBar* bar = progressBar.get();
  if (percent >= 1.0f) {
    if (bar) bar->SetFillAmount(1.0f);
    PlaySound(EAudioClips::Audio_FlowerSound);
    if (animator) animator->Play("Checkmark");
  } else if (bar) {
    bar->SetFillAmount(Shown(percent));
  }
}

// Opens the skip confirmation; the quest changes only in the listener, once the confirmation
// reports back. A quest no longer in the event's list opens nothing.
void DailyQuestSlot::PurchaseSkip() {
  DailyQuestObjective* quest = LiveGoal();
  if (quest == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("SkipCost", quest->Data.CostToSkip);
  // Hard quests do not get the flag.
  if (quest->Data.Difficulty == "Easy" || quest->Data.Difficulty == "Mid") args->PutBool("ShowWatchAd", true);
  // The listener keeps a Ref and the goal's id instead of this and the quest pointer, because the
  // slot may be destroyed or the quest list rebuilt while the confirmation is open.
  const Engine::Ref<DailyQuestSlot> self(this);
  const std::string goalId = quest->Data.GoalID;
  args->AddListner("OnClose", [self, goalId](const ArgBundle& result) {
    const std::string type = result.GetString(SkipQuestConfirmationPopup::ParamSkipType, "");
    // With slot and quest both alive the view is refreshed too; otherwise the quest is found by id
    // and only its data changes.
    if (DailyQuestSlot* slot = self.get(); slot != nullptr && slot->LiveGoal() != nullptr) slot->CompleteTask(true, type);
    else CompleteWithoutSlot(goalId, type);
  });
  if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup("SkipQuestConfirmationPopup", nullptr, args, false);
}

void DailyQuestSlot::CompleteTask(bool skipped, const std::string& skipType) {
  tqvEvent = IDailyQuestEvent::Current();
  DailyQuestObjective* quest = LiveGoal();
  if (quest == nullptr) return;
  // Raised before SetupPopupSlot, which then sees a full quest and takes its finished branch: goal
  // 5 and AmountHigh 3 give count 5, share 1 and state 0.
  quest->count = std::max(quest->Data.AmountHigh, quest->goal);
  quest->state = quest->goal - quest->count;
  SetupPopupSlot(quest, mainPopup.get(), 0.5f);
  quest->CommitObjectives(skipped, skipType);
  quest->IsSuccess = true;
  // The bar counts IsSuccess, so the flag has to be set before this call. On the third quest the
  // call also hands out the reward and starts the close.
  if (DailyQuestPopup* popup = mainPopup.get()) popup->FillMainBar();
  quest->IsDirty = true;
  if (tqvEvent != nullptr) {
    tqvEvent->CommitQuests();
    if (tqvEvent->IsSuccessAll())
      if (WidgetManager* widgets = WidgetManager::Instance()) widgets->ReserveTriggerEvent(EventSystem::TQVEventType::DailyQuest);
  }
}

// ---- the popup

void DailyQuestPopup::RemapReferences(const Engine::CloneMap& map) {
  UIBasePopup::RemapReferences(map);
  map.Remap(baseAnimator, timerPanel, mainFillBar);
  for (auto& slot : slots) map.Remap(slot);
  map.Remap(eventStepText, dailyRewardInfo);
}

void DailyQuestPopup::OnShow() {
  // Filling again would add the button listeners a second time, so a later show keeps the first
  // setup.
  if (!initialized) InitializePopup();
}

void DailyQuestPopup::InitializePopup() {
  std::map<std::string, std::string> properties;
  // Logged counting from one: index 4 gives "5", and no selected level gives "0".
  properties["level_id"] = std::to_string(LevelHelper::SelectedLevelIndex().value_or(-1) + 1);
  Ports::Analytics().LogEventWithinSession("Popup_Show_DailyQuests", properties);
  // Only the sound is added here; CloseButtonListner wires the close itself.
  if (closeButton) closeButton->onClick.AddListener([] { Ports::Audio().PlayButtonSound(); });
  if (dailyRewardInfo)
    dailyRewardInfo->onClick.AddListener([] {
      if (UISystem::UIPopupManager* popups = Popups())
        popups->ShowPopup("DailyQuestGiftPopup", nullptr, std::make_shared<ArgBundle>(), false);
    });
  if (mainFillBar) mainFillBar->SetFillAmount(0.0f);
  tqvEventDaily = IDailyQuestEvent::Current();
  // Without an event the list is empty, so each slot gets a null quest and hides itself.
  const std::vector<DailyQuestObjective*> quests =
      tqvEventDaily ? tqvEventDaily->Quests() : std::vector<DailyQuestObjective*>{};
  for (size_t i = 0; i < slots.size(); ++i)
    if (DailyQuestSlot* slot = slots[i].get()) slot->SetupPopupSlot(i < quests.size() ? quests[i] : nullptr, this, 0.01f);
  // If three quests are already done and the event is not yet completed, the reward is given right
  // here.
  FillMainBar();
  // Only the event handed over shows its step and time.
  tqvEvent = nullptr;
  if (argBundle && tqvEventDaily) {
    const System::Object given = argBundle->GetObject("TQVEventObject");
    Engine::Ref<EventSystem::TQVBaseEvent> ref;
    EventSystem::TQVBaseEvent* handed = nullptr;
    // The opener may have stored the event as a Ref or as a plain pointer, so both forms are
    // tried.
    if (given.TryGet(ref)) handed = ref.get();
    else given.TryGet(handed);
    // Compared by address: an event other than the current daily one shows neither step nor time.
    if (handed != nullptr && handed == &tqvEventDaily->Event()) tqvEvent = tqvEventDaily;
  }
  if (tqvEvent != nullptr && tqvEvent->Event().enabled()) {
    EventSystem::TQVTimeBaseEvent& event = tqvEvent->Event();
    if (eventStepText)
      eventStepText->text = System::Format(Localized("id_ui_105", "Step") + " {0}/{1}", event.StepDisplayNum(), event.maxStep());
    if (TimerPanel* timer = timerPanel.get()) {
      timer->gameObject()->SetActive(true);
      timer->StartTimer(event.TimeSeconds(), true);
    }
  }
  initialized = true;
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (argBundle)
    if (const ArgBundle::Listener onOpen = argBundle->GetListner("OnOpen")) onOpen(*argBundle);
}

// Counts afresh from the event's list each time, so repeated calls do not add up. Two done quests
// give 20/30, a fill of about 0.67, and the text "2/3"; no event gives "0/3".
void DailyQuestPopup::FillMainBar() {
  tqvEventDaily = IDailyQuestEvent::Current();
  int32_t done = 0;
  if (tqvEventDaily)
    for (const DailyQuestObjective* quest : tqvEventDaily->Quests())
      if (quest->IsSuccess) ++done;
  if (FillBar* bar = mainFillBar.get()) {
    // Ten of thirty per quest; the count is written over it as "n/3".
    bar->SetFillAmountBar(0.0f, static_cast<float>(done * 10) / 30.0f, 2.0f, std::nullopt);
    if (bar->textNumber) bar->textNumber->text = std::to_string(done) + "/3";
  }
  // The completed check keeps a day whose event is already completed from paying again when the
  // popup is reopened; rewardGiven_ covers repeats within one popup.
  if (done > 2 && tqvEventDaily && !tqvEventDaily->Event().IsCompleted()) GivePlayerReward();
}

void DailyQuestPopup::GivePlayerReward() {
  // Once per popup: the reward closes it.
  if (rewardGiven_ || tqvEventDaily == nullptr) return;
  // Set before the event is called, so a FillMainBar reached from inside that call cannot give a
  // second reward.
  rewardGiven_ = true;
  tqvEventDaily->GivePlayerReward(nullptr);
  CloseAnimation();
}

void DailyQuestPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

// Maps the names this popup knows to its own methods; other names go to the base class.
std::function<void()> DailyQuestPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestoryPanel") return [this] { DestoryPanel(); };
  return UIBasePopup::MethodByName(name);
}

void DailyQuestPopup::CloseAnimation() {
  // A close that is put off returns before the clip and before "OnClose", so neither happens
  // early.
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  Harrowind::TQV::CloseThroughAnimator(baseAnimator.get(), [this] { DestoryPanel(); });
  // Called once the close has been started. DestoryPanel is a callback of the animator, so the
  // listener must not count on the panel being gone.
  if (argBundle)
    if (const ArgBundle::Listener onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
}

// Closes through the base class first, then has the daily quest widget, if there is one, reread
// its objectives so that quests finished here show there too.
void DailyQuestPopup::DestoryPanel() {
  UIBasePopup::ClosePopupClicked();
  if (WidgetManager* widgets = WidgetManager::Instance())
    if (IEventUIFrame* frame = widgets->Get(EventSystem::TQVEventType::DailyQuest))
      if (auto* widget = frame->gameObject()->GetComponent<WidgetDailyQuest>()) widget->UpdateWidgetObjectives();
}

}  // namespace Harrowind::TQV::UI
