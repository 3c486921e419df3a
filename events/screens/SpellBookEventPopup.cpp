/*
 * Shows the spellbook event with its grand prize, a countdown and one button whose effect depends
 * on how the popup was opened. OnShow reads the arguments: a "PlayLevel" listener makes the button
 * start play, and "NextReset" starts the countdown. Without the listener the button leads to the
 * leaderboard and may open a further popup that does carry one. Every close goes through
 * CloseAnimation, which also asks a player without a profile to make one.
 */
#include "events/screens/SpellBookEventPopup.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "session/ports/LeaderboardsPort.h"
#include "events/engine/RewardHelper.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/MainMenuPort.h"

namespace {

using Harrowind::TQV::MainMenuPopup;

// The fallback covers both a missing game manager and an id without a text.
std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

// The test is on the avatar id, not on a name: an empty id counts as having no profile.
bool HasProfileName() { return !AccountService::Instance().avatarID().empty(); }

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

// The result is a whole number of seconds held between 0 and the largest int32: 90.7 becomes 90
// and a past target 0. The upper limit matters because converting a larger double to int32 is
// undefined.
int32_t SecondsUntil(System::DateTime target, System::DateTime now) {
  const double seconds = (target - now).TotalSeconds();
  if (seconds <= 0.0) return 0;
  return seconds >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(seconds);
}

}  // namespace

void SpellBookEventPopup::RemapReferences(const Engine::CloneMap& map) {
  UIBasePopup::RemapReferences(map);
  map.Remap(baseAnimator, timerText, playButton, buttonText, grandPrize);
}

void SpellBookEventPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  // The empty bundle stands in for missing arguments, so the reads below need no null checks; it
  // has to live as long as the reference to it.
  const ArgBundle empty;
  const ArgBundle& args = argBundle ? *argBundle : empty;
  callback = args.GetListner("PlayLevel");
  ChangeTextToPlay(static_cast<bool>(callback));
  // A missing profile changes only the label; the listener is kept, and a click still runs it.
  if (!HasProfileName()) ChangeTextToPlay(false);
  System::DateTime reset;
  resetTime = args.GetObject("NextReset").TryGet(reset) ? std::optional(reset) : std::nullopt;
  if (playButton) {
    // Clearing first keeps a repeated OnShow from making one click run the handler twice.
    playButton->onClick.RemoveAllListeners();
    playButton->onClick.AddListener([this] { OnPlayButtonClick(); });
  }
  if (resetTime) {
    ShowTimer(*resetTime);
  } else if (timerText) {
    // The leaderboard's banner opens it without a reset: no countdown to show.
    timerText->gameObject()->SetActive(false);
  }
  if (grandPrize) grandPrize->Refresh(Harrowind::TQV::RewardHelper::GetBundleByItemId(GrandPrizeBundle));
  if (PlayerData* player = Player(); player != nullptr && !player->GetContentViewed(ContentViewed_SpellbookIntro))
    player->SetContentViewed(ContentViewed_SpellbookIntro);
  if (args.GetBool("DeepLink", false) && HasProfileName())
    Ports::MainMenu().LeaderboardButtonClick();
}

void SpellBookEventPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr) return;
  if (add) {
    button->onClick.AddListener([this] { CloseAnimation(); });
  } else {
    // The listener was added as a lambda and no handle to it was kept, so removal clears
    // everything on the button, including listeners added elsewhere.
    button->onClick.RemoveAllListeners();
  }
}

void SpellBookEventPopup::ChangeTextToPlay(bool playSpell) {
  if (buttonText) buttonText->text = playSpell ? Localized("id_ui_44", "Play") : Localized("id_ui_17", "OK");
}

void SpellBookEventPopup::ShowTimer(System::DateTime target) {
  const int32_t seconds = SecondsUntil(target, AccountService::Instance().GetLoginServerTime());
  if (timerText) timerText->text = DateUtils::GetCompactReadableTimeDuration(seconds, 2);
  // The earlier countdown is stopped first, or two routines would write to the same text.
  if (timerRoutine_) StopRoutine(timerRoutine_);
  timerRoutine_ = StartRoutine(StartTimer(static_cast<double>(seconds), target));
}

Engine::Routine SpellBookEventPopup::StartTimer(double seconds, System::DateTime target) {
  counting_ = true;
  // The countdown runs to two minutes past the target: a reset at 12:00 counts down to 12:02.
  const System::DateTime moved = target.AddMinutes(2.0);
  // The passed seconds decide only whether the loop starts; after that the time left is worked out
  // afresh on each pass, so delays in the waits don't add up. A target already past gives 0 and
  // skips the loop.
  double remaining = seconds;
  while (remaining > 0.0) {
    remaining = (moved - System::DateTime::UtcNow()).TotalSeconds();
    // On the last pass the time may already be up; SecondsUntil then gives 0, so no negative
    // duration is shown.
    if (timerText) timerText->text = DateUtils::GetCompactReadableTimeDuration(SecondsUntil(moved, System::DateTime::UtcNow()), 2);
    co_await Engine::Wait::Seconds(1.0f);
  }
  co_await Engine::Wait::NextFrame();
  counting_ = false;
}

void SpellBookEventPopup::OnPlayButtonClick() {
  CloseAnimation();
  if (callback) {
    callback(ArgBundle());
    return;
  }
  Ports::MainMenu().LeaderboardButtonClick();
  const PlayerData* player = Player();
  // The leaderboard is already open at this point; the rest only adds the popup for the newest
  // board of the player's group, and any missing piece ends it quietly.
  if (player == nullptr || !player->SpellbookStatus) return;
  const auto board = Ports::Leaderboards().NewestInGroup(player->SpellbookStatus->GroupId);
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (!board || popups == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  // The reset is passed on only when the board has one; without it OnShow hides the timer.
  if (board->nextReset) args->PutObject("NextReset", *board->nextReset);
  args->PutInt("CurrentVersion", board->version);
  // The listener captures nothing from this popup, which is closing, and looks up the menu when it
  // is called, acting only if that menu is open then.
  args->PutListner("PlayLevel", [](const ArgBundle&) {
    if (Ports::IMainMenu& menu = Ports::MainMenu(); menu.IsOpen()) {
      menu.HomeButtonClick();
      menu.PlayClick();
    }
  });
  popups->ShowPopup(PopupClass, nullptr, args, true);
}

void SpellBookEventPopup::CheckProfileNamePanel() {
  if (HasProfileName()) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("firstTimeLeaderboard", true);
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup("Harrowind.TQV.PlayerProfilePopup", nullptr, args, false);
}

void SpellBookEventPopup::CloseAnimation() {
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  // The flag lets one close through, so a second click can't open the profile popup twice. It is
  // set after the delayed-close check, so a close put off there can still pass later.
  if (closing_) return;
  closing_ = true;
  CheckProfileNamePanel();
  Harrowind::TQV::CloseThroughAnimator(baseAnimator.get(), [this] { DestroyPanel(); });
}

void SpellBookEventPopup::DestroyPanel() { UIBasePopup::ClosePopupClicked(); }

// Names not handled here fall through to the base class; the first one is the same constant that
// CloseAnimation passes to TryDelayedClose, so the two must stay in step.
std::function<void()> SpellBookEventPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UIBasePopup::MethodByName(name);
}
