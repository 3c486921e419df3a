/*
 * Shows daily-quest progress in two sets of slots: minislots for the resting widget and slots for
 * the panel that slides out. CheckWidgetObjectives decides whether the panel is due and starts
 * ShowActiveObjectives, which opens it, animates the quests marked playAnim, closes it and may go
 * on to PlayAnimation and the popup. isSlideOn keeps a second run from starting while the panel is
 * out, and the canvas sorting order is raised for the same span. Both are reset at the close,
 * through ClosePanel and the closing node's listener.
 */
#include "events/screens/WidgetDailyQuest.h"

#include <algorithm>
#include <string>

#include "events/engine/TQVEventManager.h"
#include "events/engine/TQVTimeBaseEvent.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameManager.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace Harrowind::TQV::UI {

namespace {

using EventSystem::DailyQuestObjective;
using EventSystem::TQVEventType;

void Show(Engine::GameObject* target, bool shown) {
  if (target != nullptr) target->SetActive(shown);
}

}  // namespace

void WidgetDailyQuest::RemapReferences(const Engine::CloneMap& map) {
  IEventUIFrame::RemapReferences(map);
  map.Remap(container);
  for (auto& slot : slots) map.Remap(slot);
  for (auto& slot : minislots) map.Remap(slot);
  map.Remap(uiFront, uiBack, uiCheckmark, textGrey, textLive, barValues, animator, canvas, actionClosed);
}

std::vector<DailyQuestObjective*> WidgetDailyQuest::Quests() const {
  return tqvEventDaily ? tqvEventDaily->Quests() : std::vector<DailyQuestObjective*>{};
}

bool WidgetDailyQuest::IsDone() const { return tqvEventDaily != nullptr && tqvEventDaily->Event().IsDone(); }

void WidgetDailyQuest::Awake() {
  IEventUIFrame::Awake();
  if (ActionBehaviour::BaseNode* closed = actionClosed.get()) {
    const Engine::Ref<WidgetDailyQuest> self(this);
    // This listener carries the reset when a closing node exists, since ClosePanel then only runs
    // the node. Without the reset isSlideOn would stay true and the panel would not open again.
    closed->AddListener([self](ActionBehaviour::ActionState) {
      if (!self) return;
      if (Engine::Canvas* own = self->canvas.get()) own->sortingOrder = 0;
      self->isSlideOn = false;
    });
  }
  if (Engine::Animator* anim = animator.get()) {
    const Engine::Ref<WidgetDailyQuest> self(this);
    anim->SetEventHandler("OnPanelClosed", [self](const Engine::AnimationEvent&) {
      if (self) self->ClosePanel();
    });
  }
  tqvEventDaily = EventSystem::IDailyQuestEvent::Current();
  if (Engine::Canvas* own = canvas.get()) {
    // The authored order is kept before it is zeroed; ShowActiveObjectives restores it for the
    // slide, for example 20 at rest becomes 0 and returns to 20 while the panel is out.
    givenLayerValue = own->sortingOrder;
    own->sortingOrder = 0;
  }
  if (!timerPanel) timerPanel = gameObject()->GetComponent<TimerPanel>();
  if (button) button->onClick.AddListener([this] { OnClick(); });
  SetIconSprites(IsDone());
}

void WidgetDailyQuest::Start() {
  if (!tqvEventDaily) tqvEventDaily = EventSystem::IDailyQuestEvent::Current();
  // Finished quests start the countdown at 0 instead of the event's remaining time.
  StartTimer(IsDone() ? 0 : TimerValue, false);
  UpdateWidgetObjectives();
  Rx::MessageBroker::Default()
      .Receive<SeasonalDecorationEnter>()
      .Subscribe([this](const SeasonalDecorationEnter&) { ToggleFrame(false); })
      .AddTo(this);
}

// The bar values and small slots show only while quests are open; the three effect components go
// off and the live text replaces the grey one in either case.
void WidgetDailyQuest::SetIconSprites(bool objectivesComplete) {
  Show(barValues.get(), !objectivesComplete);
  for (const auto& slot : minislots)
    if (slot) slot->gameObject()->SetActive(!objectivesComplete);
  for (const auto* effect : {&uiFront, &uiBack, &uiCheckmark})
    if (Engine::Component* shown = effect->get()) shown->SetEnabled(false);
  Show(textGrey.get(), false);
  Show(textLive.get(), true);
}

void WidgetDailyQuest::UpdateWidgetObjectives() {
  if (!tqvEventDaily) tqvEventDaily = EventSystem::IDailyQuestEvent::Current();
  const std::vector<DailyQuestObjective*> quests = Quests();
  // Quests and slots are paired by position, and each list is checked on its own, so with four
  // quests and three slots the fourth quest is simply not drawn.
  for (size_t i = 0; i < quests.size(); ++i) {
    if (i < slots.size() && slots[i]) slots[i]->SetSortOrder(quests[i]->Data.Difficulty);
    if (i < minislots.size() && minislots[i]) minislots[i]->SetupWidgetSlot(quests[i]);
  }
  if (IsDone() && animator) animator->SetBool("ObjectivesDone", true);
}

void WidgetDailyQuest::CheckWidgetObjectives(bool forceShow) {
  Engine::Debug::Log("[TRACE] CheckWidgetObjectives");
  if (!tqvEventDaily) tqvEventDaily = EventSystem::IDailyQuestEvent::Current();
  const std::vector<DailyQuestObjective*> quests = Quests();
  // All quests succeeded but the event is not yet marked completed: this opens the panel even when
  // no quest has progress to animate.
  const bool allDone = tqvEventDaily != nullptr && tqvEventDaily->IsSuccessAll() && !tqvEventDaily->Event().IsCompleted();
  const bool animate = std::any_of(quests.begin(), quests.end(), [](const DailyQuestObjective* q) { return q->playAnim; });
  if ((forceShow || allDone || animate) && !isSlideOn) StartRoutine(ShowActiveObjectives(SlideSeconds));
}

// Runs over many frames in the order wait, open, wait, animate, wait, close. The last wait is
// skipped when no quest has playAnim set.
Engine::Routine WidgetDailyQuest::ShowActiveObjectives(float duration) {
  // Set before the first wait, so a check made in a later frame already finds the panel busy.
  isSlideOn = true;
  if (Engine::Canvas* own = canvas.get()) own->sortingOrder = givenLayerValue;
  std::vector<DailyQuestObjective*> quests = Quests();
  for (size_t i = 0; i < quests.size() && i < slots.size(); ++i)
    if (slots[i]) slots[i]->PreSetupDropdownSlot(quests[i]);
  UpdateWidgetObjectives();
  // The elapsed share is held by shared pointer so that resetting it here also resets it for
  // copies of the predicate. With a duration of 1.5 seconds, a frame of 0.15 seconds adds 0.1, and
  // the wait ends once the sum passes 1.
  auto t = std::make_shared<float>(0.0f);
  std::function<bool()> oneDuration = [t, duration] {
    *t += Engine::Time::deltaTime() / duration;
    return *t > 1.0f;
  };
  co_await Engine::Wait::Until(oneDuration);
  if (animator) animator->SetTrigger("Open");
  *t = 0.0f;
  co_await Engine::Wait::Until(oneDuration);
  // Fetched again because frames have passed since the first list was taken.
  quests = Quests();
  if (std::any_of(quests.begin(), quests.end(), [](const DailyQuestObjective* q) { return q->playAnim; })) {
    for (size_t i = 0; i < quests.size() && i < slots.size(); ++i) {
      if (!quests[i]->playAnim || !slots[i]) continue;
      slots[i]->SetupDropdownSlot(quests[i]);
      // Cleared once shown, so the same progress does not open the panel at the next check. A
      // quest without a slot keeps its mark.
      quests[i]->playAnim = false;
    }
    *t = 0.0f;
    co_await Engine::Wait::Until(oneDuration);
  }
  if (animator) animator->SetTrigger("Close");
  // Judged by the bars of the slots, not by the quests: one missing slot or bar, or a fill below
  // 1, makes it false. The empty test is needed because all_of is true for an empty list.
  const bool allFull = !slots.empty() && std::all_of(slots.begin(), slots.end(), [](const Engine::Ref<DailyQuestSlot>& slot) {
    return slot && slot->progressBar && slot->progressBar->fillAmount() >= 1.0f;
  });
  // The panel's close clip runs its closing node; without a clip the panel closes at once.
  if (!animator || !animator->runtimeAnimatorController()) ClosePanel();
  if (allFull) co_await PlayAnimation();
}

void WidgetDailyQuest::ClosePanel() {
  if (ActionBehaviour::BaseNode* closed = actionClosed.get()) {
    closed->ExecuteInvoke();
    return;
  }
  if (Engine::Canvas* own = canvas.get()) own->sortingOrder = 0;
  isSlideOn = false;
}

// Ends by invoking the button's click, so the popup opens through the same path as a tap. A
// destroyed animator ends the wait instead of holding it forever.
Engine::Routine WidgetDailyQuest::PlayAnimation() {
  if (animator) animator->SetTrigger("Completed");
  const Engine::Ref<Engine::Animator> held(animator);
  std::function<bool()> leftCompleted = [held] {
    return !held || held->GetCurrentAnimatorStateInfo(0).name != "Completed";
  };
  co_await Engine::Wait::Until(leftCompleted);
  if (button) button->onClick.Invoke();
}

void WidgetDailyQuest::OnClick() {
  EventSystem::TQVBaseEvent* event = EventSystem::TQVEventManager::Get(TQVEventType::DailyQuest);
  if (event == nullptr) {
    Engine::Debug::LogError(EventSystem::TQVBaseEvent::TypeName(TQVEventType::DailyQuest) + " event id null");
    return;
  }
  ArgBundle args;
  args.PutObject("TQVEventObject", Engine::Ref<EventSystem::TQVBaseEvent>(event));
  const Engine::Ref<WidgetDailyQuest> self(this);
  const Engine::Ref<EventSystem::TQVBaseEvent> target(event);
  // Weak to both sides: the popup may open after the widget or the event is gone, and then nothing
  // is updated.
  args.AddListner("OnOpen", [self, target](const ArgBundle&) {
    if (self && target) target->OnUpdate(self.get(), EventSystem::TQVBaseEvent::Option::None);
  });
  if (const GameManager* app = GameManager::Instance()) app->ShowPopup("DailyQuestPopup", args);
}

}  // namespace Harrowind::TQV::UI
