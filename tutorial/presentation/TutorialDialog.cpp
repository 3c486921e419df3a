/*
 * Plays a loaded tutorial table: a step waits for its trigger, is shown, waits for its dismissal
 * and gives way to the next. OnLoaded enters step 0; TriggerEvent matches trigger and key, runs
 * the pre-commands and starts PendingShow; TriggerDismiss matches the dismissal, moves on and
 * offers the new step a trigger. Tick feeds in time thresholds, taps and the board's idle state.
 * These calls share currentStep and triggered_ and may change both before they return, so code
 * after such a call must check them again. Past the last step, OnFinished saves and tells the
 * listeners.
 */
#include "tutorial/presentation/TutorialDialog.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "foundation/core/TypeName.h"
#include "foundation/data/ConvertHelper.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/effects/SpriteSheet.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/String.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IScaleformUI.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "session/ports/PopupsPort.h"
#include "session/ports/TutorialHudPort.h"
#include "tutorial/data/Consts.h"
#include "tutorial/data/TutorialEventDispatcher.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/presentation/FloatingSprite.h"
#include "tutorial/presentation/TutorialHighligher.h"
#include "tutorial/presentation/TutorialTemplates.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/widgets/TutorialCoordiator.h"
#include "ui/mainmenu/popups/NoticePopups.h"

namespace Harrowind::TQV {
namespace {

constexpr const char* kLog = "[ Tutorial ] ";

TutorialManager* Manager() { return TutorialManager::Instance(); }

void PlayClip(EAudioClips clip) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip, 0);
}

std::vector<std::string> Split(const std::string& text, char separator) { return System::String::Split(text, std::string(1, separator)); }

// Counts the press itself: a finger held down from an earlier frame is not in the Began phase.
bool AnyTouchDown() {
  if (Engine::Input::GetMouseButtonDown(0)) return true;
  const auto& touches = Engine::Input::touches();
  return std::any_of(touches.begin(), touches.end(), [](const Engine::Touch& t) { return t.phase == Engine::TouchPhase::Began; });
}

}  // namespace

void TutorialDialog::Awake() {
  // Until OnLoaded clears this, SaveProgress returns without saving.
  IsFinished = true;
  if (blackQuad)
    if (auto* renderer = blackQuad->GetComponent<Engine::SpriteRenderer>()) renderer->color = Engine::Color(0, 0, 0, 0);
  for (const auto& object : punctuationObjects) {
    if (!object) continue;
    for (Engine::Transform* child : object->transform()->children())
      if (auto* renderer = child->gameObject()->GetComponent<Engine::SpriteRenderer>()) renderer->SetEnabled(false);
  }
  // An empty handler is not the same as a missing one: PendingShow draws nothing for the first and
  // calls Show for the second.
  mapDialogDispatcher[static_cast<int32_t>(TutorialData::DialogType::nothing)] = nullptr;
  mapDialogDispatcher[static_cast<int32_t>(TutorialData::DialogType::showPunctuation)] =
      [this](const TutorialData::Data& step, const std::string&) { ShowPunctuation(step); };
  RegisterOwnCommands();
  // A highlighter set beforehand wins, then one on this object, and failing both a new one is
  // added.
  if (!highlighter) {
    TutorialHighligher* own = gameObject()->GetComponent<TutorialHighligher>();
    highlighter = own != nullptr ? own : gameObject()->AddComponent<TutorialHighligher>();
  }
  highlighter->Create(this);
}

// ---- queries

bool TutorialDialog::IsBlockInput() const { return IsValid() && timeBlockState > Engine::Time::time(); }

TutorialData::Data* TutorialDialog::EditCurrentStep() {
  // Finds the record's index from its pointer and asks the table for the editable record; null
  // when no step is current.
  return IsValid() ? TutorialData::editData(TutorialData::getIndex(currentStep.data)) : nullptr;
}

// _Count stands for "no step" here and in the two getters below, so callers can compare the result
// without checking IsValid first.
TutorialTriggerType TutorialDialog::getTriggerType() const {
  return IsValid() ? static_cast<TutorialTriggerType>(currentStep.data->trigger) : TutorialTriggerType::_Count;
}
TutorialData::DialogType TutorialDialog::getDialogType() const {
  return IsValid() ? static_cast<TutorialData::DialogType>(currentStep.data->dialogType) : TutorialData::DialogType::_Count;
}
TutorialDismissType TutorialDialog::getDismissType() const {
  return IsValid() ? static_cast<TutorialDismissType>(currentStep.data->dismiss) : TutorialDismissType::_Count;
}

void TutorialDialog::SetTriggered(bool value) {
  triggered_ = value;
  // Tick measures the dismissal delays from this moment, so it is stamped on the way in and left
  // alone when the flag is cleared.
  if (value) triggerTime = tutTime;
}

// Tiles are free until a step has been triggered. From then on only cells listed in movableTiles
// may be used, so an empty list locks the whole board.
bool TutorialDialog::CanUseTile(int32_t x, int32_t y) const {
  if (!IsValid() || !triggered_) return true;
  return std::any_of(currentStep.data->movableTiles.begin(), currentStep.data->movableTiles.end(), [x, y](const std::string& entry) {
    TutorialData::Cell cell;
    return TutorialData::ParseCell(entry, cell, false) && cell.x == x && cell.y == y;
  });
}

bool TutorialDialog::ObjectHighlighted(const std::string& objectName) const {
  if (!IsValid()) return false;
  const auto& names = currentStep.data->highlightGameObjects;
  return std::find(names.begin(), names.end(), objectName) != names.end();
}

// ---- starting and stepping

bool TutorialDialog::OnLoaded() {
  // Both clocks restart together, so the trigger delays of the first step count from the load.
  tutTime = 0;
  dismissTime = 0;
  buttonBlockTime = buttonClickInitial;
  tutorialName = TutorialData::fileLoaded();
  tutorialStep = 0;
  if (TutorialManager* manager = Manager()) {
    // Removes a lock panel that is still there from before, so that the new tutorial does not
    // begin with the screen locked.
    if (UILockHandler* panel = manager->ToggleUILockPanel(false)) Engine::Object::Destroy(panel->gameObject());
    manager->uiLockHandler = nullptr;
  }
  if (!SetCurrentStep(0)) return false;
  // Has to come before TriggerEvent: under auto-skip that call can run through the table to
  // OnFinished, and SaveProgress does nothing while IsFinished is true.
  IsFinished = false;
  LogStepEvent("FTUE_TUT_" + tutorialName + "_Start", {});
  // A normal step under auto-skip is sent its own trigger so that it is passed over at once.
  // Otherwise the first step is offered the immediate trigger and waits if it needs another.
  const bool ownTrigger = ITutorialManager::IsAutoSkip && !currentStep.IsAlternative();
  TriggerEvent(ownTrigger ? getTriggerType() : TutorialTriggerType::immediate, "");
  return true;
}

bool TutorialDialog::SetCurrentStep(int32_t index) {
  // Routines are stopped before the step changes; a show still waiting would otherwise wake up and
  // draw the new step without its trigger.
  CancelStepRoutines();
  currentStep.Set(TutorialData::getData(index));
  dismissTypeEndWait = false;
  // Callbacks still waiting hold the pages and keys of the step being left.
  mapWaitEvent.clear();
  buttonClickCount = 0;
  forceCancelStepTime = ForceSkipWait;
  // An index past the table's end gives no step, and TriggerDismiss takes the false as the end of
  // the tutorial.
  if (!IsValid()) {
    Engine::Debug::Log(std::string(kLog) + "SetCurrentStep[" + std::to_string(index) + "] : null");
    return false;
  }
  triggered_ = false;
  // A dimmed step blocks input with no end in sight. TriggerEvent replaces this by a real time
  // when the step is dismissed by a match; 0 means no block.
  timeBlockState = currentStep.data->dimm != 0 ? std::numeric_limits<float>::max() : 0.0f;
  LogStepEvent("FTUE_TUT_" + tutorialName, {{"Step", std::to_string(index)}});
  return true;
}

void TutorialDialog::LogStepEvent(const std::string& name, const std::map<std::string, std::string>& extra) const {
  std::map<std::string, std::string> properties = extra;
  properties["FTUE_Name"] = tutorialName;
  Ports::Analytics().LogEventWithinSession(name, properties);
}

void TutorialDialog::CancelStepRoutines() {
  // A show or box reveal still waiting belongs to the step being left; the UI-lock release is a
  // routine of its own and keeps running.
  if (pendingShow_.id != 0) StopRoutine(pendingShow_);
  if (boxReveal_.id != 0) StopRoutine(boxReveal_);
  // An id of 0 means nothing is waiting, which is what the checks above rely on.
  pendingShow_ = {};
  boxReveal_ = {};
}

void TutorialDialog::TriggerEvent(TutorialTriggerType type, const std::string& key) {
  // A step fires once, and on its own trigger type only, so callers can offer a type without
  // knowing which one the step wants.
  if (!IsValid() || triggered_ || currentStep.data->trigger != static_cast<int32_t>(type)) return;
  // The empty key is matched like any other: a step with an empty args list does not fire even
  // when the key is empty.
  const auto& keys = currentStep.data->args;
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) return;
  const TutorialData::Data& data = *currentStep.data;
  Engine::Debug::Log(std::string(kLog) + "TriggerEvent " + System::Enum::ToString(type) + " key: " + key);
  // Set before the branch below, because TriggerDismiss ignores a step that has not been
  // triggered.
  SetTriggered(true);
  const bool alternative = currentStep.IsAlternative();
  // A step is displayed when both flags agree: a normal one with auto-skip off, an alternative one
  // with it on.
  if (ITutorialManager::IsAutoSkip != alternative) {
    // Passed over unseen: a normal step under auto-skip, an alternative one without it.
    TriggerDismiss(alternative ? TutorialDismissType::immediate : static_cast<TutorialDismissType>(data.dismiss));
    return;
  }
  StopFinger();
  if (data.dimm != 0 && data.dismiss == static_cast<int32_t>(TutorialDismissType::match)) {
    // The block covers the delay before the show as well: blockInput 1.5 and delay 0.5 hold input
    // for 2 seconds from now.
    timeBlockState = Engine::Time::time() + data.blockInput + data.delay;
    Engine::Debug::Log(std::string(kLog) + "timeBlockInput : " + std::to_string(data.blockInput + data.delay));
  } else if (data.blockInput > 0) {
    if (TutorialManager* manager = Manager()) manager->ToggleUILockPanel(true);
    // Here the lock lasts blockInput seconds from the trigger, whatever the delay of the show.
    StartRoutine(ReleaseUILock(data.blockInput));
  }
  // False means a "skip" task has already dismissed this step, so there is nothing left to show.
  if (!PreCommands(data.preCommands)) return;
  // An "execute" command may have moved the tutorial on. The pointer tells whether this step is
  // still the current one before more of it is used.
  if (!IsValid() || currentStep.data != &data) return;
  if (data.dialogType != static_cast<int32_t>(TutorialData::DialogType::keep))
    if (TutorialSF* overlay = TutorialSF::Instance()) overlay->ToggleDimmed(false);
  if (pendingShow_.id != 0) StopRoutine(pendingShow_);
  pendingShow_ = {};
  pendingShow_ = StartRoutine(PendingShow(data.delay, key));
}

Engine::Routine TutorialDialog::ReleaseUILock(float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  // The manager is looked up again after the wait, as it may have gone in the meantime.
  if (TutorialManager* manager = Manager()) manager->ToggleUILockPanel(false);
}

// The key is taken by value because the coroutine can outlive the caller's string.
Engine::Routine TutorialDialog::PendingShow(float delay, std::string key) {
  if (delay > 0) co_await Engine::Wait::Seconds(delay);
  // The handle is dropped before the work below: TriggerDismiss leads to CancelStepRoutines, which
  // would otherwise stop the routine it is called from.
  pendingShow_ = {};
  if (!IsValid()) co_return;
  const TutorialData::Data& step = *currentStep.data;
  // The finger is spawned the first time a step points with it.
  if (!floatingSprite && step.fingerType != static_cast<int32_t>(TutorialData::FingerType::None) &&
      !step.fingerTravelTime.empty() && Engine::Templates::Has(TutorialTemplates::Finger))
    if (Engine::GameObject* made = Engine::Object::Instantiate(TutorialTemplates::Finger, transform()))
      floatingSprite = made->GetComponent<FloatingSprite>();
  if (floatingSprite) {
    floatingSprite->UpdateWithTutorialData(&step);
    // The step may have no type, times or points for a finger, so one is not certain to exist
    // here.
    if (floatingSprite->finger && highlighter)
      highlighter->highlightGameObject(floatingSprite->finger.get(), TutorialHighligher::Option::None, 0.0f);
  }
  // The end-of-wait check in Tick starts afresh now that the step is displayed.
  dismissTypeEndWait = false;
  const auto handler = mapDialogDispatcher.find(step.dialogType);
  if (handler != mapDialogDispatcher.end()) {
    if (handler->second) handler->second(step, key);
  } else {
    Show(step);
    if (highlighter && IsValid()) highlighter->CreateHighlightTiles(currentStep);
  }
  // Ends a step whose dismissal is immediate as soon as it has been drawn; for other steps the
  // call has no effect.
  TriggerDismiss(TutorialDismissType::immediate);
}

// Reads entries of the form head:rest. From "task:feed|skip" the head is task and the arguments
// are feed and skip: if feed is among the completed actions of the current habitat, the step is
// dismissed and the result is false. "execute:a|b" passes "a|b" on unsplit as one action. Other
// heads are passed over.
bool TutorialDialog::PreCommands(const std::vector<std::string>& commands) {
  bool goOn = true;
  for (const std::string& entry : commands) {
    if (entry.empty()) continue;
    const size_t colon = entry.find(':');
    const std::string head = entry.substr(0, colon);
    const std::string rest = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
    const std::vector<std::string> args = colon == std::string::npos ? std::vector<std::string>{} : Split(rest, '|');
    if (head == "task") {
      GameData* hub = GameData::Instance();
      const PlayerData* player = hub != nullptr ? hub->playerData.get() : nullptr;
      const auto& habitat = player != nullptr ? player->HabitatProgress.GetCurrentHabitatName() : std::optional<std::string>{};
      const HabitatProgress::Data* progress = habitat ? player->HabitatProgress.GetHabitatProgress(*habitat) : nullptr;
      const bool done = progress != nullptr && !args.empty() &&
                        std::find(progress->ActionsCompleted.begin(), progress->ActionsCompleted.end(), args[0]) !=
                            progress->ActionsCompleted.end();
      if (done && args.size() > 1 && args[1] == "skip" && IsValid()) {
        // TriggerDismiss needs a triggered step, so the flag is set first in case it is not set
        // yet.
        SetTriggered(true);
        TriggerDismiss(getDismissType());
        goOn = false;
      }
    } else if (head == "execute") {
      ActionDispatcher({rest});
    }
  }
  return goOn;
}

void TutorialDialog::Show(const TutorialData::Data& step) {
  std::string text = step.text;
  if (!step.description.empty()) {
    GameManager* app = GameManager::Instance();
    // The description is the key of the localised text. The step's own text stays when there is no
    // GameManager, no translation or an empty one.
    const std::optional<std::string> localised = app != nullptr ? app->GetlocalizeString(step.description, step.text) : std::nullopt;
    if (localised && !localised->empty()) text = *localised;
  }
  // Dialog types not named below are shown at the bottom.
  TutorialAlignment align = TutorialAlignment::Bottom;
  if (step.dialogType == static_cast<int32_t>(TutorialData::DialogType::instructionTop)) align = TutorialAlignment::Top;
  if (step.dialogType == static_cast<int32_t>(TutorialData::DialogType::instructionTask)) align = TutorialAlignment::Task;
  if (step.dialogType == static_cast<int32_t>(TutorialData::DialogType::instructionMiddle)) align = TutorialAlignment::Middle;
  const bool veil = step.dimm != 0;
  const bool nextButton = step.dismiss == static_cast<int32_t>(TutorialDismissType::button);
  TutorialSF* overlay = TutorialSF::SafeInstance();
  TutorialManager* manager = Manager();
  // Reads the showing flag and the last alignment before both are overwritten below; the other way
  // round, the comparison would always hold.
  const bool noTween = manager != nullptr && manager->isTutorialShowing && align == previousAlign;
  previousAlign = align;
  if (manager != nullptr) manager->isTutorialShowing = true;
  Ports::IPopups& popups = Ports::Popups();
  if (popups.IsShowingPopupOfType(Harrowind::Utilities::FullTypeName<ExitPopup>())) popups.DismissTopMostPopup();
  Ports::TutorialHud().EnableLevelPanel(false);
  if (GameData* hub = GameData::Instance())
    if (IScaleformUI* legacy = hub->sfUI()) legacy->ShowUI(IScaleformUI::UIScreen::Tutorial);
  const std::vector<std::string> pages = Split(text, '|');
  buttonClickCount = 0;
  // "Hello|Swap these" makes two pages. TriggerDismiss counts them down to choose between
  // advancing the overlay and clearing the highlights.
  dialogSteps = static_cast<int32_t>(pages.size());
  forceCancelStepTime = ForceSkipWait;
  buttonBlockTime = buttonClickInitial;
  const bool keep = step.dialogType == static_cast<int32_t>(TutorialData::DialogType::keep);
  // The callback may run much later, from a wait event, so it captures copies and does not refer
  // to the step record.
  const std::vector<std::string> highlightUI = step.highlightUI;
  const std::vector<std::string> arrows = step.arrow;
  const int32_t veilValue = step.dimm;
  RegisterConditionWaitEvent(step.preCommands, highlightUI, [this, pages, align, veilValue, veil, nextButton, noTween, keep,
                                                             highlightUI, arrows] {
    // Looked up again here, since the overlay may have gone by the time the callback runs.
    TutorialSF* shown = TutorialSF::Instance();
    if (shown == nullptr) return;
    // A keep step leaves the dialog that is already up and changes just the highlighted area.
    if (!keep) {
      shown->ShowDialog(pages, align, veilValue, nextButton, noTween, 0.0f);
      shown->DisplayMenu(0, 0.0f);
    }
    // Installed once and kept for later steps; OnClickedAreaBox judges the click by whichever step
    // is current then.
    if (!shown->onClickAreaBox) shown->onClickAreaBox = [this] { OnClickedAreaBox(); };
    // The second entry is a delay in seconds, not a screen key: {"map", "0.5"} reveals the box
    // after half a second, while a single entry reveals it at once.
    const float boxDelay = highlightUI.size() >= 2 ? ConvertHelper::ToFloat32(highlightUI[1]) : 0.0f;
    if (boxDelay > 0) {
      if (boxReveal_.id != 0) StopRoutine(boxReveal_);
      boxReveal_ = StartRoutine(BoxReveal(boxDelay, veil, highlightUI, arrows));
    } else {
      shown->ToggleBoxArea(veil, highlightUI, arrows);
    }
  });
  (void)overlay;
}

// The lists are copied into the routine because they are used after the wait.
Engine::Routine TutorialDialog::BoxReveal(float delay, bool veil, std::vector<std::string> keys, std::vector<std::string> arrows) {
  co_await Engine::Wait::Seconds(delay);
  boxReveal_ = {};
  if (TutorialSF* overlay = TutorialSF::Instance()) overlay->ToggleBoxArea(veil, keys, arrows);
}

// Decides whether the callback runs now or waits. With "task:feed|skip" and a first element that
// has no coordinate yet, it is stored under "feed" until TriggerWaitEvent is called with that
// name. The first such task wins; if none applies, the callback runs at once.
void TutorialDialog::RegisterConditionWaitEvent(const std::vector<std::string>& preCommands,
                                                const std::vector<std::string>& elements, const std::function<void()>& callback) {
  // A step may list no screen key: the first element then reads as the empty key.
  const std::string first = elements.empty() ? std::string() : elements.front();
  for (const std::string& entry : preCommands) {
    if (entry.empty()) continue;
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() < 2 || parts[0] != "task") continue;
    const std::vector<std::string> task = Split(parts[1], '|');
    if (task.empty() || task[0].empty()) continue;
    // The element already has a place on screen, so this task gives no reason to wait.
    if (TutorialCoordiator::TryGetCoordinate(first).first) continue;
    RegisterEventWaitToken(task[0], callback, true);
    return;
  }
  callback();
}

bool TutorialDialog::RegisterEventWaitToken(const std::string& name, std::function<void()> callback, bool overwrite) {
  // Without overwrite, a name that is taken keeps its callback and the caller gets false.
  if (mapWaitEvent.contains(name) && !overwrite) return false;
  mapWaitEvent[name] = std::move(callback);
  return true;
}

void TutorialDialog::TriggerWaitEvent(const std::string& name) {
  const auto it = mapWaitEvent.find(name);
  if (it == mapWaitEvent.end()) return;
  // The entry is moved out and erased before the call, so it runs once, and the callback is free
  // to change the map, as a change of step does.
  std::function<void()> callback = std::move(it->second);
  mapWaitEvent.erase(it);
  if (callback) callback();
}

void TutorialDialog::TriggerDismiss(TutorialDismissType type) {
  // A type that is not the step's own is ignored, which lets Tick and PendingShow offer dismissals
  // without asking first.
  if (!IsValid() || !triggered_ || currentStep.data->dismiss != static_cast<int32_t>(type)) return;
  Engine::Debug::Log(std::string(kLog) + "TriggerDismiss " + System::Enum::ToString(type));
  // The trigger delays of the next step are measured from here.
  dismissTime = tutTime;
  --dialogSteps;
  // With two pages the first dismissal leaves 1 and advances the overlay, the second leaves 0 and
  // clears the cloned highlights. The table moves to its next step in both cases.
  if (dialogSteps >= 1) {
    Advance();
  } else if (highlighter) {
    highlighter->ClearClonedObjects();
  }
  if (TutorialSF* overlay = TutorialSF::Instance()) overlay->ToggleBoxArea(false, {}, {});
  StopFinger();
  ++tutorialStep;
  if (!SetCurrentStep(tutorialStep)) OnFinished();
  // A step just set is untriggered, so the display is taken down. It stays only if a finish
  // listener has already started another tutorial whose step is triggered.
  if (!IsValid() || !triggered_) Hide();
  if (IsValid()) {
    // A step that will be passed over gets its own trigger and leaves through a nested call of
    // this method. One to be displayed is offered the immediate trigger and otherwise waits.
    const bool ownTrigger = currentStep.IsAlternative() != ITutorialManager::IsAutoSkip;
    TriggerEvent(ownTrigger ? getTriggerType() : TutorialTriggerType::immediate, "");
  }
}

void TutorialDialog::Advance() {
  // The legacy tutorial screen hands the advance on to the overlay.
  if (TutorialSF* overlay = TutorialSF::Instance()) overlay->AdvanceTutorial();
}

void TutorialDialog::Hide() {
  MatchThree::MatchThreeGame::SetIsDoubleTouchEnabled(true);
  // While this is false, Tick neither handles taps nor runs the tap timers.
  if (TutorialManager* manager = Manager()) manager->isTutorialShowing = false;
  Ports::Popups().UnhideAllOpenPopups();
  Ports::TutorialHud().EnableLevelPanel(true);
  if (TutorialSF* overlay = TutorialSF::Instance()) {
    overlay->HideMenuFromCorvane();
    overlay->ToggleBoxArea(false, {}, {});
  }
  PlayClip(EAudioClips::Messageclose);
}

void TutorialDialog::StopFinger() {
  if (floatingSprite) floatingSprite->Stop();
}

// ---- the frame

void TutorialDialog::Update() { Tick(Engine::Time::deltaTime(), AnyTouchDown()); }

// Time and touch come in as arguments, so the frame's logic does not read the clock or the input
// itself.
void TutorialDialog::Tick(float deltaTime, bool touchedDown) {
  if (!TutorialManager::IsEnabled()) return;
  TutorialManager* manager = Manager();
  // A manager left without a current step counts as complete.
  if (manager != nullptr && !manager->isTutorialComplete && !IsValid()) manager->isTutorialComplete = true;
  // Under auto-skip the clock stands still, and no tap, delay or end-of-wait is handled here.
  if (ITutorialManager::IsAutoSkip) return;
  tutTime += deltaTime;
  if (manager != nullptr && manager->isTutorialShowing && !Engine::DebugConsole::IsVisible()) {
    if (touchedDown) {
      // Touches count towards a forced skip once ForceSkipWait has run down below zero; then
      // ForceSkipCount of them skip the step.
      if (manager->IsEnableSkip && forceCancelStepTime < 0) {
        if (++buttonClickCount >= ForceSkipCount) {
          buttonClickCount = 0;
          forceCancelStepTime = ForceSkipWait;
          SkipCurrentStep();
        }
      }
      // Runs for the same touch even after a forced skip, and so applies to whatever step is
      // current by then.
      OnTapping();
    }
    buttonBlockTime -= deltaTime;
    forceCancelStepTime -= deltaTime;
  }
  if (!IsValid()) return;
  struct Threshold {
    float after;
    TutorialDismissType dismiss;
    TutorialTriggerType trigger;
  };
  // Must stay in rising order, because the loops stop at the first delay not yet reached. At 0.6 s
  // the quarter and half second types are offered and the longer ones are not.
  static constexpr Threshold kThresholds[] = {
      {0.25f, TutorialDismissType::quarterSecondDelay, TutorialTriggerType::quarterSecondDelay},
      {0.5f, TutorialDismissType::halfSecondDelay, TutorialTriggerType::halfSecondDelay},
      {1.0f, TutorialDismissType::tinyDelay, TutorialTriggerType::tinyDelay},
      {3.0f, TutorialDismissType::shortDelay, TutorialTriggerType::shortDelay}};
  if (triggered_) {
    const float elapsed = tutTime - triggerTime;
    for (const Threshold& t : kThresholds) {
      // The call below can end the tutorial or leave an untriggered step behind; either one stops
      // the loop.
      if (!(elapsed > t.after) || !IsValid() || !triggered_) break;
      TriggerDismiss(t.dismiss);
    }
  } else {
    // An untriggered step waits from the last dismissal, or from the load if there was none.
    const float elapsed = tutTime - dismissTime;
    for (const Threshold& t : kThresholds) {
      if (!(elapsed > t.after) || !IsValid() || triggered_) break;
      TriggerEvent(t.trigger, "");
    }
  }
  const MatchThree::MatchThreeBoard* board = Ports::LevelPlay().Board();
  if (board != nullptr && IsValid() && triggered_ && !dismissTypeEndWait && board->TimedTasksCount() == 0) {
    // Set before the call, because moving to the next step clears the flag again for that step;
    // set afterwards, it would rob the new step of its own check.
    dismissTypeEndWait = true;
    TriggerDismiss(TutorialDismissType::endWait);
  }
}

void TutorialDialog::OnTapping() {
  // The timer must have dropped below zero: it starts at buttonClickInitial when a step is shown
  // and at buttonClickInterval after an accepted tap.
  if (buttonBlockTime >= 0 || !IsValid()) return;
  // The actions run while the step is still current; the dismissal below replaces it.
  if (currentStep.data->dismiss == static_cast<int32_t>(TutorialDismissType::button)) ActionDispatcher(currentStep.data->clickActions);
  TriggerDismiss(TutorialDismissType::button);
  buttonBlockTime = buttonClickInterval;
}

void TutorialDialog::OnClickedAreaBox() {
  if (!IsValid()) return;
  Engine::Debug::Log(std::string(kLog) + "OnClickedAreaBox " + System::Enum::ToString(getDismissType()));
  if (currentStep.data->dismiss != static_cast<int32_t>(TutorialDismissType::clickAreaBox)) return;
  // Dialog and actions come before the dismissal, since after it currentStep is already the next
  // step.
  if (TutorialSF* overlay = TutorialSF::Instance()) overlay->CloseDialog();
  ActionDispatcher(currentStep.data->clickActions);
  TriggerDismiss(TutorialDismissType::clickAreaBox);
}

bool TutorialDialog::SkipCurrentStep() {
  if (!IsValid()) return false;
  Engine::Debug::Log(std::string(kLog) + "SkipCurrentStep, pages left " + std::to_string(dialogSteps));
  // A step that neither fires on the empty key nor takes its own dismissal makes no progress:
  // after as many rounds as the table has steps the tutorial is let go without saving.
  const int32_t rounds = std::max<int32_t>(1, TutorialData::getDataCount()) + 1;
  TutorialManager* manager = Manager();
  for (int32_t round = 0; IsValid(); ++round) {
    if (round >= rounds) {
      Engine::Debug::LogWarning(std::string(kLog) + "SkipCurrentStep: step " + std::to_string(tutorialStep) +
                                " cannot be passed, tutorial " + tutorialName + " dismissed");
      ForceDismissAll(false);
      break;
    }
    if (currentStep.data->dismiss == static_cast<int32_t>(TutorialDismissType::clickAreaBox))
      OnClickedAreaBox();
    else
      TriggerDismiss(getDismissType());
    // An immediate step has already been offered its trigger by the dismissal, so the other types
    // are fired here by hand, with the empty key.
    if (IsValid() && currentStep.data->trigger != static_cast<int32_t>(TutorialTriggerType::immediate))
      TriggerEvent(getTriggerType(), "");
    // Stops as soon as a step is on show, so one skip does not run through the steps the player
    // should still see.
    if (manager != nullptr && manager->isTutorialShowing) break;
  }
  return true;
}

// ---- the end

void TutorialDialog::OnFinished() {
  mapWaitEvent.clear();
  if (TutorialManager* manager = Manager()) {
    if (UILockHandler* panel = manager->ToggleUILockPanel(false)) Engine::Object::Destroy(panel->gameObject());
    manager->uiLockHandler = nullptr;
  }
  // Must come before IsFinished is set, as saving is refused from then on.
  SaveProgress();
  IsFinished = true;
  // The list is moved out before the calls, so a listener can register again or start another
  // tutorial without changing the list being walked. A listener is told once per registration.
  auto listeners = std::move(onFinish_);
  onFinish_.clear();
  for (const auto& listener : listeners)
    if (listener) listener();
}

void TutorialDialog::SaveProgress() {
  if (IsFinished) return;
  LogStepEvent("FTUE_TUT_" + tutorialName + "_End", {});
  Ports::Analytics().LogTutorialComplete(tutorialName);
  // Version 1 is saved when the table has no information record.
  TutorialHelper::SaveComplete(tutorialName, TutorialData::Info ? TutorialData::Info->ver : 1);
}

// Ends the tutorial from outside the normal flow. With save, the intro is marked as passed and the
// tutorial as complete; without it, neither is recorded. Saving comes first because IsFinished is
// set further down. Finish listeners are not called and stay registered.
void TutorialDialog::ForceDismissAll(bool save) {
  if (save) {
    if (TutorialHelper::LoadValueInt(Consts::EVT_INTRO_STROY, 0) < 1) TutorialHelper::SaveValueInt(Consts::EVT_INTRO_STROY, 1);
    SaveProgress();
  }
  if (TutorialSF* overlay = TutorialSF::Instance()) overlay->HideMenuFromCorvane();
  CancelStepRoutines();
  // Clearing the step before Hide leaves nothing for a late trigger or dismissal to act on.
  currentStep.Clear();
  triggered_ = false;
  IsFinished = true;
  if (highlighter) highlighter->ClearClonedObjects();
  StopFinger();
  Hide();
  if (TutorialManager* manager = Manager()) manager->isTutorialComplete = true;
  Engine::Debug::Log("Dismiss Tutorial - clear ignore BACK");
}

void TutorialDialog::ResetForceCancelStep() {
  buttonClickCount = 0;
  forceCancelStepTime = ForceSkipWait;
}

void TutorialDialog::AddListenerFinish(const UISystem::BoundCallback& callback) { onFinish_.push_back(callback); }

void TutorialDialog::RemoveListenerFinish(const UISystem::BoundCallback& callback) {
  // Searches from the back, so of several equal callbacks the one added last is removed.
  const auto it = std::find(onFinish_.rbegin(), onFinish_.rend(), callback);
  // base() of a reverse iterator points one past its element, hence the step forward: in A, B, A
  // the match is the last A, and the erased position is index 2.
  if (it != onFinish_.rend()) onFinish_.erase(std::next(it).base());
}

// ---- the punctuation display

void TutorialDialog::ShowPunctuation(const TutorialData::Data& step) {
  // Reads the text as "index,choice". "1,0" enables child 0 of the second object and disables its
  // other children; a choice of 2 turns on the hearts and leaves the objects as they are.
  // Malformed text, a bad index or a missing renderer ends up in the log, so the step itself goes
  // on.
  try {
    const std::vector<std::string> parts = Split(step.text, ',');
    if (parts.size() < 2) throw std::invalid_argument("Input string was not in a correct format.");
    const int32_t index = std::stoi(parts[0]);
    const int32_t choice = std::stoi(parts[1]);
    if (choice == 2) {
      if (heartParticles) heartParticles->SetActive(true);
      return;
    }
    if (heartParticles) heartParticles->SetActive(false);
    if (index < 0 || index >= static_cast<int32_t>(punctuationObjects.size()) || !punctuationObjects[static_cast<size_t>(index)])
      throw std::out_of_range("Index was outside the bounds of the array.");
    int32_t number = 0;
    for (Engine::Transform* child : punctuationObjects[static_cast<size_t>(index)]->transform()->children()) {
      auto* renderer = child->gameObject()->GetComponent<Engine::SpriteRenderer>();
      if (renderer == nullptr) throw std::runtime_error("Object reference not set to an instance of an object.");
      // Setting the flag on every child visited also hides the mark of an earlier step; a choice
      // that matches no child hides them all.
      renderer->SetEnabled(number == choice);
      if (number == choice) {
        if (auto* sheet = child->gameObject()->GetComponent<MatchThree::SpriteSheet>()) sheet->Play(0.4f);
        PlayClip(EAudioClips::Audio_Button);
      }
      ++number;
    }
  } catch (const std::exception& failure) {
    Engine::Debug::LogError("Failed to show punctuation " + step.text + ": " + failure.what());
  }
}

}  // namespace Harrowind::TQV
