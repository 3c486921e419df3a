/*
 * Fills and closes the popups around the build screen: the task list with its progress bar, the
 * celebration of a finished habitat and the offer to earn stars. The task list reads its argument
 * bundle when shown, and a chosen task is bought by pressing the buttons of its icon on the build
 * screen. Callbacks that can outlive a popup hold a Ref and test it before use. Guard flags keep
 * repeated presses from running a choice or a close twice.
 */
#include "habitats/views/EpisodePopups.h"

#include <algorithm>
#include <utility>

#include "events/screens/HabitatActionTab.h"
#include "habitats/display/HabitatMapController.h"
#include "habitats/views/BuildHabitatView.h"
#include "platform/tween/UiShortcuts.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/ports/MainMenuPort.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Harrowind::TQV {

namespace {

// No record means nothing has been built, so a habitat not yet started counts as 0.
bool Built(const HabitatProgress::Data* record, const std::string& id) {
  return record != nullptr &&
         std::find(record->ActionsCompleted.begin(), record->ActionsCompleted.end(), id) != record->ActionsCompleted.end();
}

void Press(Engine::Button* button) {
  if (button != nullptr) button->onClick.Invoke();
}

}  // namespace

// --- episode progress

void EpisodeProgress::OnShow() {
  Open();
  InitializePopup();
}

void EpisodeProgress::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr) return;
  (void)add;
  const Engine::Ref<EpisodeProgress> self(this);
  button->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
}

void EpisodeProgress::InitializePopup() {
  // All tabs are hidden first, so those without a task stay hidden, as they all do when the bundle
  // has no "actionItems".
  for (auto& tab : tabPrefabs)
    if (tab) tab->SetActive(false);
  if (!argBundle || !argBundle->ContainsKey("actionItems")) return;
  std::vector<Habitat::HabitatAction> actions;
  argBundle->GetObject("actionItems").TryGet(actions);
  argBundle->GetObject("habitat").TryGet(habitat);
  const HabitatMapController* map = HabitatMapController::Instance();
  const Engine::Ref<EpisodeProgress> self(this);
  // More tasks than tabs: the first ones show; the others come up as these are built.
  const size_t shown = std::min(actions.size(), tabPrefabs.size());
  for (size_t i = 0; i < shown; ++i) {
    const Habitat::HabitatAction& action = actions[i];
    auto tabArgs = std::make_shared<ArgBundle>();
    const auto name = map ? map->GetLocalizedActionName(action.Id) : std::nullopt;
    tabArgs->PutString("title", name.value_or(action.Id));
    tabArgs->PutString("cost", std::to_string(action.Cost));
    // The listener needs its own copy of the id, because the action list is local and gone by the
    // time a tab is pressed.
    const std::string id = action.Id;
    tabArgs->PutListner("onClick", [self, id](const ArgBundle&) { if (self) self->OnTaskChosen(id); });
    if (!tabPrefabs[i]) continue;
    if (auto* tab = tabPrefabs[i]->GetComponent<HabitatActionTab>()) tab->Initialize(tabArgs);
    tabPrefabs[i]->SetActive(true);
  }
  if (title) title->text = argBundle->GetString("title", "");
  // Must run before the bar is filled, as it supplies both counts.
  findTotalActionsandActionComplete();
  // A habitat without actions would divide by zero. With 3 of 4 built, the bar gets 0.75 and the
  // text "3/4".
  if (progressBar && totalActions > 0) {
    progressBar->SetPercentage(static_cast<float>(actionsCompleted) / static_cast<float>(totalActions));
    progressBar->InfoText(std::to_string(actionsCompleted) + "/" + std::to_string(totalActions));
  }
}

void EpisodeProgress::findTotalActionsandActionComplete() {
  GameData* hub = GameData::Instance();
  const HabitatProgress::Data* record =
      hub && hub->playerData ? hub->playerData->HabitatProgress.GetHabitatProgress(habitat.Id) : nullptr;
  if (record != nullptr) currentHabitatProgress = *record;
  for (const auto& set : habitat.Sets) {
    totalActions += static_cast<int32_t>(set.Actions.size());
    // Counts by the habitat's own actions, so a stored id that the habitat no longer has cannot
    // push the count above the total.
    for (const auto& action : set.Actions) actionsCompleted += Built(record, action.Id) ? 1 : 0;
  }
}

void EpisodeProgress::OnTaskChosen(const std::string& actionId) {
  // The popup stays up during the fade, so the first choice locks out presses on other tabs.
  if (chosen_) return;
  chosen_ = true;
  const Engine::Ref<EpisodeProgress> self(this);
  const auto buy = [self, actionId] {
    if (!self) return;
    self->CloseAnimation();
    BuildHabitatView* view = BuildHabitatView::instance();
    DecorationView* task = view ? view->FindDecorationView(actionId) : nullptr;
    // The icon may be gone by the end of the fade; the popup has then closed and nothing is
    // bought.
    if (task == nullptr) return;
    // Expands before buying, as a player would, so the purchase runs through the icon's own
    // listeners, price check included.
    Press(task->expandButton.get());
    Press(task->buyButton.get());
  };
  if (!canvasGroup) {
    buy();
    return;
  }
  Tweening::DOFade(canvasGroup.get(), 0.0f, kFadeSeconds).OnComplete(buy);
}

// --- episode complete

void EpisodeCompletePopup::OnShow() {
  // Hidden until Opening shows it, after kOpenDelay plus kCloseButtonDelay.
  if (closeButton) closeButton->gameObject()->SetActive(false);
  StartRoutine(Opening());
}

Engine::Routine EpisodeCompletePopup::Opening() {
  co_await Engine::Wait::Seconds(kOpenDelay);
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::EpisodeComplete);
  Open();
  // Started as a separate routine, so the wait for the close button does not depend on how long
  // the fireworks last.
  StartRoutine(Fireworks());
  co_await Engine::Wait::Seconds(kCloseButtonDelay);
  if (closeButton) closeButton->gameObject()->SetActive(true);
}

Engine::Routine EpisodeCompletePopup::Fireworks() {
  for (int32_t pass = 0; pass < kFireworkPasses; ++pass) {
    for (size_t i = 0; i < fireWorks.size(); ++i) {
      if (fireWorks[i]) fireWorks[i]->Play();
      // Waits between fireworks but not after the last: three of them start at 0, 1 and 2 seconds,
      // and the next pass follows a frame later.
      if (i + 1 < fireWorks.size()) co_await Engine::Wait::Seconds(1.0f);
    }
    co_await Engine::Wait::NextFrame();
  }
}

void EpisodeCompletePopup::CloseAnimation() {
  // While the close is being delayed, this returns before the flag is set and before "OnClose" is
  // called.
  if (TryDelayedClose(Const_CloseAnimation, POPUP_CLOSE_ANIM_DELAY, true)) return;
  // Its own listener goes first: a second press must not call "OnClose" again.
  if (closing_) return;
  // Set before the listener is called, so a listener that closes the popup again returns at the
  // check above.
  closing_ = true;
  CallListener("OnClose");
  CloseByClip();
}

// --- earn stars

void EarnStarsPopup::OnShow() {
  Open();
  // The popup still opens without a continue button; only the way on to the level panel is left
  // out.
  if (!ContinueButton) return;
  const Engine::Ref<EarnStarsPopup> self(this);
  ContinueButton->onClick.AddListener([self] {
    if (!self) return;
    self->CloseAnimation();
    self->OpenLevelPanel();
  });
}

void EarnStarsPopup::OpenLevelPanel() {
  Ports::MainMenu().PlayClick();
}

}  // namespace Harrowind::TQV
