/*
 * Ties the level-start popup to one tower event and draws that event's progress. OnShow takes the
 * event from the arguments or refuses to open; InitializePopup then fills the panel, builds the
 * floors and schedules the check for a won step. Both the first drawing and the move after a win
 * go through UpdateTower, which sets the floor's bar, places the climber by that bar and scrolls.
 * A small win is paid from the climber's callback, after the move. Floors are addressed by their
 * position among the Tower's children, so the order of those children matters to all the drawing
 * code.
 */
#include "events/kinds/MordquillTowerLevelStartPopup.h"

#include <algorithm>
#include <utility>

#include "events/kinds/EventLevelStartShared.h"
#include "foundation/view/ScrollRectExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tween/DOTween.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UiSounds.h"

namespace Harrowind::TQV {

using EventSystem::TQVMordquillTowerEvent;

// ---- the plain floor

void TowerFloor::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(progressBar);
  map.Remap(label);
}

// The base is the number of levels below this floor, and the label counts floors from one: base 10
// with 5 levels gives 10 / 5 + 1 = 3. The count is raised to at least 1 because it is a divisor
// here and in SetProgress.
void TowerFloor::Setup(int32_t base, int32_t count, int32_t currStep) {
  baseLevel = base;
  levels = std::max(count, 1);
  if (label) label->text = std::to_string(base / levels + 1);
  SetProgress(currStep);
}

void TowerFloor::SetProgress(int32_t level) {
  if (!progressBar) return;
  // The level is counted over the whole tower and cut down to this floor's share. With base 10 and
  // 5 levels, level 12 fills 2 / 5 = 0.4, level 7 leaves the bar empty and level 20 fills it.
  const float done = static_cast<float>(std::clamp(level - baseLevel, 0, levels));
  progressBar->SetFillAmount(done / static_cast<float>(levels));
}

MordquillTowerLevelStartPopup::TowerStepHooks MordquillTowerLevelStartPopup::DefaultStepHooks() {
  TowerStepHooks hooks;
  hooks.Setup = [](Engine::GameObject& step, int32_t base, int32_t levels, std::vector<int32_t>, int32_t currStep) {
    if (TowerFloor* floor = step.GetComponent<TowerFloor>()) floor->Setup(base, levels, currStep);
  };
  hooks.SetProgress = [](Engine::GameObject& step, int32_t level, float) {
    TowerFloor* floor = step.GetComponent<TowerFloor>();
    if (floor == nullptr) return false;
    floor->SetProgress(level);
    return true;
  };
  hooks.ProgressBar = [](Engine::GameObject& step) -> Engine::Image* {
    const TowerFloor* floor = step.GetComponent<TowerFloor>();
    return floor != nullptr ? floor->progressBar.get() : nullptr;
  };
  // The default has nobody to tell, as TowerFloor is driven through Setup and SetProgress alone.
  hooks.RefreshTowerStep = [](int32_t) {};
  return hooks;
}

// The hooks are shared by all popups of this class, and BuildTower calls them as soon as a popup
// is filled. A replacement has to be in place before that, or the floors are set up by the
// defaults.
MordquillTowerLevelStartPopup::TowerStepHooks MordquillTowerLevelStartPopup::stepHooks =
    MordquillTowerLevelStartPopup::DefaultStepHooks();

// ---- opening

void MordquillTowerLevelStartPopup::OnShow() {
  // The event is taken before the base class opens anything, so a popup without one is refused
  // with none of the base opening done.
  tqvEvent = EventLevelStart::KeepEvent<TQVMordquillTowerEvent>(argBundle.get());
  if (!tqvEvent) {
    EventLevelStart::Refuse(*this, "MordquillTowerLevelStartPopup");
    return;
  }
  LevelStartPopup::OnShow();
  if (!infoButton) return;
  const Engine::Ref<MordquillTowerLevelStartPopup> self(this);
  infoButton->onClick.AddListener([self] {
    // Both the popup and its event are tested at click time, since QuitEventLevel clears the event
    // while the button may still be there.
    if (!self || !self->tqvEvent) return;
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("TimeSeconds", self->tqvEvent->TimeSeconds());
    args->PutBool("ShowCharacter", true);
    args->PutString("Desc", std::string("id_ui_390"));
    if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
      popups->ShowPopup("Harrowind.TQV.EventDetailsPopup", nullptr, args, false);
  });
}

void MordquillTowerLevelStartPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  button->onClick.AddListener([this] {
    CloseAnimation();
    QuitEventLevel();
  });
}

void MordquillTowerLevelStartPopup::InitializePopup() {
  TQVMordquillTowerEvent* event = tqvEvent.get();
  if (event == nullptr) return;
  currentLevelData = event->CurrLevelData;
  StartLevelLoad(true);
  AssaignBannerTitle(::ELevelDifficulty::Medium);
  if (timerPanel) timerPanel->StartTimer(event->TimeSeconds(), true);
  EventLevelStart::ShowSplash(splashGroup, eventSplash, event->eventType, "_LevelStart");
  EventLevelStart::SetBannerTitle(*this, Title());
  if (argBundle && argBundle->GetBool("TryAgain", false)) EventLevelStart::SetRetryText(*this, "id_ui_51", "Try Again");
  BuildTower();
  // BuildTower has just drawn the step from before the win. CheckSmallWin raises the step only
  // after the delay, which leaves the climber a distance to travel.
  Invoke([this] { CheckSmallWin(); }, 1.0f);
}

std::string MordquillTowerLevelStartPopup::Title() const { return EventLevelStart::Title(tqvEvent.get()); }

void MordquillTowerLevelStartPopup::QuitEventLevel() {
  if (TQVMordquillTowerEvent* event = tqvEvent.get()) event->OnLevelQuit(nullptr);
  // Dropping the event makes a second call do nothing, so OnLevelQuit isn't sent twice from here.
  // It also turns off the later steps that test tqvEvent, such as paying a small win.
  tqvEvent = {};
}

void MordquillTowerLevelStartPopup::OnLoadLevelComplete(bool, MatchThree::LevelData& level) { UpdateObjectiveTargets(level); }

// ---- play

void MordquillTowerLevelStartPopup::OnPlayClick() {
  // This test comes before anything is changed, so after a refusal the popup stays open and its
  // play button keeps its listeners.
  if (!EventLevelStart::CheckLives()) return;
  TQVMordquillTowerEvent* event = tqvEvent.get();
  // A missing event counts as expired. That branch returns, which is why the code below may use
  // the event without another test.
  const bool expired = event == nullptr || event->IsInvalidPeriod();
  // The listeners go before the closing animation starts, so a second click during it can't start
  // the level again.
  if (playButton) playButton->onClick.RemoveAllListeners();
  CloseAnimation();
  if (expired) {
    // The box may be answered after this popup has closed, so the callback holds the event itself
    // and doesn't go through the popup.
    const Engine::Ref<TQVMordquillTowerEvent> kept = tqvEvent;
    EventLevelStart::ShowExpiredBox(Title(), [kept] {
      if (kept) kept->OnLevelQuit(nullptr);
    });
    return;
  }
  UISystem::PlayButtonSound();
  // In this case the level is started straight from the arguments, and neither LoadLevel nor the
  // smart hint's update below is reached.
  if (argBundle && argBundle->GetBool("StartLevelCustom", false)) {
    EventLevelStart::StartLoadedLevel(argBundle.get());
    return;
  }
  EventLevelStart::LoadLevel(event->CurrLevelData);
  if (smartHint && smartHint->IsTriggered) smartHint->IsValid = true;
}

// ---- after a win

void MordquillTowerLevelStartPopup::CheckSmallWin() {
  if (!argBundle || !argBundle->GetBool("nextStep", false)) return;
  TQVMordquillTowerEvent* event = tqvEvent.get();
  if (event == nullptr) return;
  // The step has to rise before the hook and UpdateTower run, as both are given the new currStep.
  event->IncreaseStep();
  if (stepHooks.RefreshTowerStep) stepHooks.RefreshTowerStep(event->currStep());
  const Engine::Ref<MordquillTowerLevelStartPopup> self(this);
  UpdateTower(event->currStep(), 1.0f, [self] {
    if (self) self->ShowSmallWinAnimation();
  });
}

void MordquillTowerLevelStartPopup::ShowSmallWinAnimation() {
  // Paying needs the flag, a live event and a reward row in the arguments. If one is missing, the
  // climb simply ends without a reward.
  if (!argBundle || !argBundle->GetBool("Small_Win", false) || !tqvEvent) return;
  const TrophyRoomReward::Data* row = nullptr;
  if (!argBundle->GetObject("Reward_Data").TryGet(row) || row == nullptr) return;
  const Engine::Ref<MordquillTowerLevelStartPopup> self(this);
  // A won booster shows on its button once the reward has been paid.
  tqvEvent->StartRewardRoutine(row, [self] {
    if (self) self->PopulateBoosters();
  });
}

// ---- the tower drawing

void MordquillTowerLevelStartPopup::BuildTower() {
  TQVMordquillTowerEvent* event = tqvEvent.get();
  if (event == nullptr || !Tower) return;
  const int32_t n = event->maxStep();
  // An event without a small-win list is drawn with an empty one.
  const auto smallWins = event->SmallWinlist().value_or(std::vector<int32_t>{});
  if (n >= levelsPerStep && towerChild) {
    // The division drops a remainder: 23 steps at 5 per floor give 4 floors, and the last 3 steps
    // get no floor of their own. A tower with fewer steps than one floor gets none.
    for (int32_t i = 0; i < n / levelsPerStep; ++i) {
      Engine::GameObject* step = towerChild();
      if (step == nullptr) break;
      step->transform()->SetParent(Tower.get(), false);
      step->transform()->SetAsLastSibling();
      step->SetActive(true);
      step->name = "Mordquill_Tower_" + std::to_string(i);
      if (stepHooks.Setup) stepHooks.Setup(*step, levelsPerStep * i, levelsPerStep, smallWins, event->currStep());
    }
  }
  // The new floors were appended behind the top piece, so it has to be moved to the end again.
  // StepAt also counts on the floors coming before it.
  if (towerEnd) towerEnd->SetAsLastSibling();
  UpdateTower(event->currStep(), 0.1f, nullptr);
}

void MordquillTowerLevelStartPopup::UpdateTower(int32_t step, float seconds, std::function<void()> callback) {
  // The bar must be set first, because UpdateDwimblePosition reads its fill to find the climber's
  // height. In the other order the climber would go to the old level.
  UpdateTowerProgress(step, seconds);
  UpdateDwimblePosition(step, seconds, std::move(callback));
  ScrollToLevel(step, seconds, false);
}

Engine::GameObject* MordquillTowerLevelStartPopup::StepAt(int32_t level) const {
  Engine::Debug::Log("[Trace] Setting for" + std::to_string(level));
  // The first floor is expected at child index 2, so two other children have to stand before the
  // floors. At 5 levels per floor, level 7 gives 7 / 5 + 2 = 3, the second floor. In a tower of 20
  // levels, level 20 gives index 6, the top piece behind the four floors.
  const int32_t index = level / levelsPerStep + 2;
  if (!Tower || index < 0 || index >= Tower->childCount()) {
    Engine::Debug::LogWarning("Invalid step index for level: " + std::to_string(level));
    return nullptr;
  }
  return Tower->GetChild(index)->gameObject();
}

void MordquillTowerLevelStartPopup::UpdateTowerProgress(int32_t level, float) {
  if (Engine::GameObject* step = StepAt(level); step && stepHooks.SetProgress) stepHooks.SetProgress(*step, level, 0.1f);
}

void MordquillTowerLevelStartPopup::UpdateDwimblePosition(int32_t level, float seconds, std::function<void()> callback) {
  Engine::GameObject* step = StepAt(level);
  Engine::Image* bar = step != nullptr && stepHooks.ProgressBar ? stepHooks.ProgressBar(*step) : nullptr;
  if (bar == nullptr || !dwimbleIcon) {
    if (step != nullptr)
      Engine::Debug::LogWarning("No progress bar found in step: " + std::to_string(level / levelsPerStep + 2));
    // The climber stays where it is; the callback still runs, so a small win above the last
    // full floor is paid all the same.
    if (callback) callback();
    return;
  }
  Engine::RectTransform* barRect = bar->rectTransform();
  // The target below is worked out from the bar's anchored position, so the icon needs the same
  // parent as the bar for the two to be comparable.
  dwimbleIcon->SetParent(barRect->parent(), true);
  // The climber stands at the top of the filled part: a bar at y 100 with height 200 and fill 0.4
  // gives 100 + 80 = 180.
  const float y = barRect->anchoredPosition().y + barRect->rect().height * bar->fillAmount();
  if (dwimbleAnimator) dwimbleAnimator->SetTrigger("Play");
  Engine::RectTransform* icon = dwimbleIcon.get();
  const Engine::Ref<MordquillTowerLevelStartPopup> self(this);
  Tweening::DOTween::To<Engine::Vector2>([icon] { return icon->anchoredPosition(); },
                                         [icon](Engine::Vector2 p) { icon->SetAnchoredPosition(p); },
                                         Engine::Vector2{climberX, y}, seconds)
      .SetEase(Tweening::Ease::OutQuad)
      .SetTarget(icon)
      .OnComplete([self, callback = std::move(callback)] {
        // The callback runs even if the popup is gone by now and has to test its own references;
        // only the animator call depends on the popup.
        if (callback) callback();
        if (self && self->dwimbleAnimator) self->dwimbleAnimator->SetTrigger("Play");
      });
  Engine::Canvas::ForceUpdateCanvases();
}

void MordquillTowerLevelStartPopup::ScrollToLevel(int32_t level, float, bool) {
  if (!Tower) return;
  // At 5 levels per floor, levels 0 to 3 scroll to the first child, levels 4 to 8 to child 2 and
  // levels 9 to 13 to child 3. An index past the last child leaves the view where it is.
  const int32_t q = (level + 1) / levelsPerStep;
  const int32_t index = q >= 1 ? q + 1 : 0;
  if (index < Tower->childCount())
    Scroll(static_cast<Engine::RectTransform*>(Tower->GetChild(index)));
}

void MordquillTowerLevelStartPopup::Scroll(Engine::RectTransform* item) {
  if (item == nullptr || !scrollRect || !scrollRect->content) return;
  Engine::Debug::Log("[Trace] scrollFor" + item->gameObject()->name);
  // Any speed left from a drag would carry the content away from the position set below, so the
  // movement is stopped first.
  scrollRect->StopMovement();
  Engine::Vector2 target = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(scrollRect.get(), item);
  // The snap puts the item's centre at the viewport's top edge (the content hangs from it); half
  // the viewport's height brings it to the middle of the view.
  if (scrollRect->viewport) target.y -= scrollRect->viewport->rect().height / 2.0f;
  scrollRect->content->SetAnchoredPosition(target);
}

}  // namespace Harrowind::TQV
