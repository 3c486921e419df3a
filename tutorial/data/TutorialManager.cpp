/*
 * Passes the game's tutorial calls on to `dialog`, the object that runs the steps, and answers
 * most queries from its state, so the methods that use it test that reference first. A load goes
 * through TutorialData and then dialog->OnLoaded(), which decides whether the tutorial starts.
 * Watch events take a path of their own: keyDispatchDict maps a key to its listeners, and the
 * static Trigger finds the instance and hands over to Notify. The on/off switch is static and is
 * shared by all managers; turning it off through SetEnable also ends the tutorial in progress.
 */
#include "tutorial/data/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/Canvas.h"
#include "session/hub/GameData.h"
#include "tutorial/data/Consts.h"
#include "tutorial/data/TutorialBlocks.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/TutorialTriggerDispatcher.h"
#include "tutorial/data/WatchEventDispatchers.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/data/TutorialEventDispatcher.h"
#include "tutorial/presentation/TutorialSF.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TutorialList.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

namespace Harrowind::TQV {

void TutorialManager::Awake() {
  SingletonMono<TutorialManager>::Awake();
  // A second manager, for which Instance() is another object, leaves the registration of the first
  // one alone.
  if (Instance() == this) ITutorialManager::Register(this, this);
}

void TutorialManager::Start() {
  if (Instance() != this) return;
  if (!watchEventDispatcher) {
    // Take the dispatcher already sitting on this object before adding one, so that the object
    // does not end up with two.
    WatchEventDispatcher* own = gameObject()->GetComponent<WatchEventDispatcher>();
    watchEventDispatcher = own != nullptr ? own : gameObject()->AddComponent<WatchEventDispatcher>();
  }
  TutorialEventDispatcher::RegisterEventTriggers();
  TutorialTriggerDispatcher::RegisterEventTriggers();
}

void TutorialManager::OnDestroy() {
  // Unregister only while the registration is still this object's: a duplicate being destroyed
  // must not take the live manager away from the game.
  if (ITutorialManager::Current() == this) ITutorialManager::Register(nullptr, nullptr);
  SingletonMono<TutorialManager>::OnDestroy();
}

// Any one of the three sources is enough to turn tutorials off. They are asked afresh at each
// call, so a change takes effect at once, and no manager has to exist.
bool TutorialManager::IsEnabled() {
  return isEnabled && !MatchThree::MatchThreeGameSetting::IsSkipTutorial() && !GameData::IsLevelDesignMode();
}

bool TutorialManager::IsRunning() const { return dialog && dialog->IsValid() && IsEnabled(); }
bool TutorialManager::IsFinished() const { return dialog && dialog->IsFinished && IsEnabled(); }
bool TutorialManager::IsBlockInput() const {
  // A touch on the overlay's blocker (outside the hole) is not the game's either, except on a
  // step that names its movable cells: the veil covers the board, and the board asks per cell.
  const TutorialSF* view = overlay.get();
  const TutorialData::Data* step = dialog ? dialog->CurrentStepData() : nullptr;
  const bool boardStep = step != nullptr && !step->movableTiles.empty();
  // Movable cells lift only the overlay's part of the block; the dialog's own block still holds.
  // With a step that names cell "1.2" and the pointer on the veil, the answer is
  // dialog->IsBlockInput() alone. Without a dialog or a current step, the overlay's answer counts.
  return (dialog && dialog->IsBlockInput()) || (!boardStep && view != nullptr && view->IsPointerBlocked());
}

bool TutorialManager::IsLevelCompleteStep() const {
  return dialog && dialog->IsValid() && dialog->getTriggerType() == TutorialTriggerType::levelComplete;
}

TutorialTriggerType TutorialManager::getTriggerType() const {
  return dialog ? dialog->getTriggerType() : TutorialTriggerType::None;
}

bool TutorialManager::CanUseTile(int32_t x, int32_t y) const { return !dialog || dialog->CanUseTile(x, y); }

bool TutorialManager::IsReservedPos(int32_t x, int32_t y) const { return TutorialData::IsReservedPos(x, y); }

// The dispatcher's handlers run before the dialog hears of the trigger. The result speaks for the
// dispatcher only: a step that reacts to the trigger does not turn false into true.
bool TutorialManager::Trigger(TutorialTriggerType type, const std::string& key) {
  const bool handled = TutorialTriggerDispatcher::DispatchTrigger(type, key);
  if (dialog) dialog->TriggerEvent(type, key);
  return handled;
}

bool TutorialManager::Trigger(const std::string& key, const std::any& data) {
  TutorialManager* manager = Instance();
  if (manager == nullptr || !IsEnabled()) return false;
  return manager->Notify(key, data);
}

bool TutorialManager::Notify(const std::string& key, const std::any& data) {
  const auto found = keyDispatchDict.find(key);
  if (found == keyDispatchDict.end()) return false;
  // A listener may leave (or change the scene) while it is called: walk a copy, and skip one
  // that left meanwhile.
  const std::vector<WatchEventDelegate> listeners = found->second;
  // A listener may destroy this manager during its call. The reference shows that, and the loop
  // then ends before it touches keyDispatchDict again.
  const Engine::Ref<TutorialManager> alive(this);
  bool taken = false;
  for (const WatchEventDelegate& listener : listeners) {
    if (!alive) break;
    // Look the key up again for each listener, because removing the last one erases the whole
    // entry and leaves `found` dangling. If A and B are registered and A removes B, B is still in
    // the copy but not in the live list, so it is passed over. A listener added during the walk is
    // not in the copy and waits for the next event.
    const auto live = keyDispatchDict.find(key);
    if (live == keyDispatchDict.end() ||
        std::find(live->second.begin(), live->second.end(), listener) == live->second.end())
      continue;
    // One listener taking the event does not stop the walk; the others are still called.
    if (listener.call && listener.call(key, data)) taken = true;
  }
  return taken;
}

// True even without a dialog, so the result does not tell whether a step was waiting for the
// event.
bool TutorialManager::TriggerString(const std::string& eventName) {
  if (dialog) dialog->TriggerWaitEvent(eventName);
  return true;
}

void TutorialManager::Dismiss(TutorialDismissType type) {
  if (dialog) dialog->TriggerDismiss(type);
}

void TutorialManager::Skip() {
  // The flag is what separates the two ways of ending: true marks the tutorial completed, while
  // the false in DismissAll leaves it open to be loaded again.
  if (dialog) dialog->ForceDismissAll(true);
}

void TutorialManager::DismissAll() {
  if (dialog) dialog->ForceDismissAll(false);
}

// The checks below refuse with false and without calling the callback, so a caller that waits for
// it must look at the result too.
bool TutorialManager::LoadAsync(const std::string& name, std::function<void(bool)> callback, bool force) {
  const std::string fileName = TutorialData::BuildFileName(name, "EN");
  Engine::Debug::Log("[ TutorialManager ] Tutorial FileName:" + fileName);
  const TuningData* store = TuningData::InstanceOrNull();
  const auto list = store != nullptr ? store->Get<TutorialList>() : nullptr;
  const TutorialList::Data* entry = list ? list->GetInfo(fileName) : nullptr;
  if (!dialog || name.empty()) return false;
  if (!IsEnabled()) return false;
  // Completion refuses a load only for a tutorial found in the list. With "Level1" completed and
  // listed as "TutorialData_Level1_EN", the load is refused when both force flags are false, and
  // either one being true lets it through. An unlisted tutorial loads again even when completed.
  if (entry != nullptr && TutorialHelper::IsCompleted(name) && !entry->force && !force) return false;
  // The load can end after this manager is gone, so the callback holds a reference it can test
  // instead of `this`; the caller is then told false.
  const Engine::Ref<TutorialManager> self(this);
  return TutorialData::loadAsync(name, gameObject(), "EN", [self, callback](bool loaded) {
    TutorialManager* manager = self.get();
    const bool started = loaded && manager != nullptr && manager->dialog && manager->dialog->OnLoaded();
    if (callback) callback(started);
  });
}

bool TutorialManager::LoadBlocksAsync(const std::string& name,
                                      std::function<void(const std::vector<MatchThree::PuzzlePiece>&)> loaded) {
  // A failed load reaches the caller as an empty list, the same as a table without pieces. Neither
  // a dialog nor the switch is asked for here.
  return TutorialBlocks::loadAsync(name, gameObject(), [loaded](bool ok) {
    if (loaded) loaded(ok ? TutorialBlocks::Pieces() : std::vector<MatchThree::PuzzlePiece>());
  });
}

bool TutorialManager::Load(const std::string& name) {
  // Stricter than LoadAsync: a completed tutorial is refused whether it is listed or not, and
  // there is no force to override that.
  if (!dialog || name.empty() || TutorialHelper::IsCompleted(name) || !IsEnabled()) return false;
  if (!TutorialData::load(name, "EN")) {
    Engine::Debug::LogWarning("No tutorial data for " + name);
    return false;
  }
  // Cleared only once the data is there, so a refused or failed load leaves the flag as it was.
  isTutorialComplete = false;
  return dialog->OnLoaded();
}

// The switch changes before the dismissal, so code that runs while the tutorial ends already finds
// tutorials disabled. The tutorial is not marked completed.
void TutorialManager::SetEnable(bool enable) {
  isEnabled = enable;
  if (!enable && dialog) dialog->ForceDismissAll(false);
}

// Stores the choice as well, which SetEnable alone does not; Initial reads the "1" back as a
// number above zero.
void TutorialManager::TurnOff() {
  TutorialHelper::SaveValueString(Consts::IDC_TUTORIAL_SKIP, "1");
  SetEnable(false);
}

void TutorialManager::TurnOn() {
  TutorialHelper::SaveValueString(Consts::IDC_TUTORIAL_SKIP, "0");
  SetEnable(true);
}

void TutorialManager::Initial() {
  // This can only turn tutorials off. A stored "0" or a missing value leaves the static switch as
  // it stands, even if an earlier manager set it.
  if (TutorialHelper::LoadValueInt(Consts::IDC_TUTORIAL_SKIP, 0) > 0) SetEnable(false);
  IsAutoSkip = TutorialHelper::LoadValueInt(Consts::EVT_AUTOSKIP, 0) > 0;
}

UILockHandler* TutorialManager::ToggleUILockPanel(bool show) {
  Engine::Debug::Log(std::string("ToggleUILockPanel ") + (show ? "True" : "False"));
  // The first call makes the panel even when it is asked to hide it; later calls reuse it and only
  // switch it on or off. The result is null if no panel could be spawned.
  if (!uiLockHandler) {
    UILockHandler* panel = UIManager::SpawnUILockPanel(true);
    if (panel != nullptr)
      if (auto* canvas = panel->GetComponent<Engine::Canvas>()) canvas->sortingOrder = 9999;
    uiLockHandler = panel;
  }
  if (UILockHandler* panel = uiLockHandler.get()) panel->gameObject()->SetActive(show);
  return uiLockHandler.get();
}

void TutorialManager::AddListenerFinish(const UISystem::BoundCallback& callback) {
  if (dialog) dialog->AddListenerFinish(callback);
}

void TutorialManager::RemoveListenerFinish(const UISystem::BoundCallback& callback) {
  if (dialog) dialog->RemoveListenerFinish(callback);
}

void TutorialManager::OnMenuEnterScene(int32_t) { PlayClip(EAudioClips::Audio_ViewChange); }
void TutorialManager::PlayButtonSound(int32_t) { PlayClip(EAudioClips::Audio_Button); }

void TutorialManager::PlayClip(EAudioClips clip) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip, 0);
}

void TutorialManager::CloseMenu(int32_t) {
  GameData* hub = GameData::Instance();
  ScaleformUI* facade = hub != nullptr ? hub->GetComponent<ScaleformUI>() : nullptr;
  if (facade == nullptr) return;
  facade->HideUI(IScaleformUI::UIScreen::Tutorial);
  facade->SetIsTutorialVisible(false);
  facade->SetIsVeilVisible(false);
}

void TutorialManager::RefreshUpdateMaskArea() { StartRoutine(UpdateMaskAreaFrames()); }

Engine::Routine TutorialManager::UpdateMaskAreaFrames() {
  // Layouts settle over several frames after a step shows: measure again for ten more.
  for (int32_t i = 0;; ++i) {
    if (TutorialSF* view = overlay.get()) view->UpdateMaskArea();
    if (i >= 10) break;
    co_await Engine::Wait::NextFrame();
  }
}

// Listeners are equal by target and method, not by `call`. If {T, "m", f1} is held and {T, "m",
// f2} is added, override puts f2 in the same place in the order, while without override f1 stays.
void TutorialManager::addKeyListener(const std::string& key, const WatchEventDelegate& listener, bool override) {
  auto& list = keyDispatchDict[key];
  const auto it = std::find(list.begin(), list.end(), listener);
  if (it == list.end()) {
    list.push_back(listener);
  } else if (override) {
    *it = listener;
  }
}

void TutorialManager::removeKeyListener(const std::string& key, const WatchEventDelegate& listener) {
  const auto found = keyDispatchDict.find(key);
  if (found == keyDispatchDict.end()) return;
  auto& list = found->second;
  const auto it = std::find(list.begin(), list.end(), listener);
  if (it != list.end()) list.erase(it);
  // A key stays in the map only while it has listeners. `list` refers into the erased entry, so
  // this has to come last.
  if (list.empty()) keyDispatchDict.erase(found);
}

}  // namespace Harrowind::TQV
