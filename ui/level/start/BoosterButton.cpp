/*
 * Keeps the state of one booster slot in plain fields and shows it by switching child containers
 * on and off. The selected and normal looks are opposites while the slot is unlocked, and locking
 * hides both. SetEndDate starts the Countdown routine, which rewrites the timer text about once a
 * second until the end, then tells timerResponder and goes back to the unselected look. Template
 * references are tested before use, so a layout may leave parts out.
 */
#include "ui/level/start/BoosterButton.h"

#include <string>

#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "session/hub/GameManager.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}
}  // namespace

void BoosterButton::Awake() {
  SetShown(timerContainer, false);
  SetItemCount(0);
  SetShown(activatedContainer, false);
}

void BoosterButton::Start() { SetShown(selectedContainer, false); }

void BoosterButton::SetItemCount(int32_t value) {
  _itemCount = value;
  if (itemCountText) itemCountText->text = value < 1 ? "+" : std::to_string(value);
}

void BoosterButton::SetSelected(bool value) {
  SetShown(selectedContainer, value);
  SetShown(normalContainer, !value);
  _selected = value;
}

// Looks up the type's row and takes sprites, tooltip level and effect from it. A type without a
// row gets a default row, so info_ does not keep the data of the type before. A sprite label that
// is not found leaves the present picture in place.
void BoosterButton::SetBoosterType(BoosterInfo::BoosterType value) {
  const auto list = TuningData::Instance().Get<BoosterList>();
  const BoosterList::Data* row = list ? list->GetData(value) : nullptr;
  info_ = row ? *row : BoosterList::Data{};
  if (boosterSprites && icon) {
    if (auto sprite = boosterSprites->GetSpriteByLabel(info_.ItemClass)) icon->sprite = sprite;
  }
  if (lockedBoosterSprites && lockedIcon) {
    if (auto sprite = lockedBoosterSprites->GetSpriteByLabel(info_.ItemClass)) lockedIcon->sprite = sprite;
  }
  tooltip_ = gameObject()->GetComponentInChildren<TooltipTrigger>(true);
  if (tooltip_) {
    std::string unlocks = "Unlocks at level";
    if (GameManager* app = GameManager::Instance())
      unlocks = app->GetlocalizeString("id_string_30", unlocks).value_or(unlocks);
    tooltip_->SetText(unlocks + " " + std::to_string(info_.UnlockLevel));
  }
  if (boosterPrefabs && activatedContainer) {
    if (Engine::GameObject* effect =
            boosterPrefabs->Spawn(info_.ItemClass, activatedContainer->transform(), Utilities::SpawnOption::None)) {
      effect->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
  }
  _boosterType = value;
}

// Leaves _selected alone, so a slot that was selected before it was locked shows as selected again
// once unlocked.
void BoosterButton::SetLocked(bool value) {
  _locked = value;
  if (value) {
    SetShown(selectedContainer, false);
    SetShown(normalContainer, false);
  } else {
    SetShown(selectedContainer, _selected);
    SetShown(normalContainer, !_selected);
  }
  SetShown(lockedContainer, value);
  SetShown(unlockedContainer, !value);
}

void BoosterButton::SetEndDate(const System::DateTime& value) {
  _endDate = value;
  if (button) button->SetEnabled(false);
  // Only the look changes here: _selected keeps its value, so Selected() does not report a running
  // timed booster as chosen by the player.
  SetShown(selectedContainer, true);
  SetShown(normalContainer, false);
  SetShown(timerContainer, true);
  // On an inactive object the date and the look are still set, but no countdown starts and the
  // responder hears nothing.
  if (gameObject()->activeInHierarchy()) {
    // Only one countdown may run, or the screen would hear of its end twice.
    if (countdownRunning_) StopRoutine(countdown_);
    countdownRunning_ = true;
    countdown_ = StartRoutine(Countdown());
  }
}

bool BoosterButton::Infinite() const { return System::DateTime::UtcNow() < _endDate; }

void BoosterButton::SetIsFree(bool value) {
  _isFree = value;
  SetShown(freeContainer, value);
}

void BoosterButton::SetIsActivated(bool value) {
  _isActivated = value;
  if (activatedContainer) {
    activatedContainer->SetActive(value);
    // The icon gives way to the armed effect, and only when there is a container to show it in.
    if (icon) icon->gameObject()->SetActive(!value);
  }
}

void BoosterButton::Refresh(std::shared_ptr<const Engine::Sprite> sprite, bool locked, int32_t count) {
  if (sprite && icon) icon->sprite = std::move(sprite);
  SetItemCount(count);
  SetLocked(locked);
}

Engine::Routine BoosterButton::Countdown() {
  bool showing = true;
  while (showing) {
    const System::DateTime now = DateUtils::ToDateTime(TimestampHelper::CurrentUTCTimestamp());
    if (now < _endDate) {
      // The cast drops the fraction: 90.7 seconds left are shown as 90.
      const auto seconds = static_cast<int32_t>((_endDate - now).TotalSeconds());
      if (timerText) timerText->text = DateUtils::GetCompactReadableTimeDuration(seconds, 2);
      SetShown(indicatorContainer, false);
    } else {
      showing = false;
      // The responder is told before the look is reset, so a selection it makes on this button
      // during the call is cleared by the next line.
      if (timerResponder != nullptr) timerResponder->OnTimerComplete(_boosterType);
      SetSelected(false);
      // A slot locked while the timer ran stays unclickable.
      if (button && !_locked) button->SetEnabled(true);
      SetShown(indicatorContainer, true);
    }
    SetShown(timerContainer, showing);
    // Also waits after the last pass, so countdownRunning_ stays true for about a second after the
    // end; a new end date in that time stops this routine and starts another.
    co_await Engine::Wait::Seconds(1.0f);
  }
  countdownRunning_ = false;
}

}  // namespace Harrowind::TQV
