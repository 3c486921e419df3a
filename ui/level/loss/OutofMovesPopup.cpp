/*
 * Runs the out-of-moves popup, where the player buys extra moves, watches a video for the prize
 * wheel or gives up the level. OnShow picks the offer and the look for the level's difficulty and
 * decides whether the video button appears. Buying sends a request to the OnPurchase listener, and
 * a finished video opens the wheel; both close the popup without quitting. Closing goes through
 * ShowLoseEventConfirm first, and the level is quit only when no warning holds the popup open.
 */
#include "ui/level/loss/OutofMovesPopup.h"

#include <memory>

#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/ui/Image.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/Preferences.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ABVariables.h"
#include "tuning/tables/DwimbleWheelAppear.h"
#include "tuning/tables/ExtraMoves.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "ui/level/loss/QuitConfirmationPopups.h"
#include "ui/level/loss/LostLevel.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV {

namespace {

using MatchThree::MatchThreeGame;

void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

using LostLevel::SelectedIndex;
using LostLevel::Difficulty;

// Gives 0 without a session or player record, so any offer with a price then counts as too
// expensive.
int32_t Coins() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_CO) : 0;
}

void ShowByClass(const std::string& popupClass) {
  Ports::Popups().ShowPopup(popupClass, ArgBundle());
}

}  // namespace

// Offers past the last row reuse that row: with 3 rows, index 5 becomes 2. Without a table or rows
// the result is negative, which callers must treat as no offer.
int32_t OutofMovesPopup::ClampedOfferIndex(int32_t index) const {
  const auto prices = TuningData::Instance().Get<ExtraMoves>();
  const int32_t rows = prices ? static_cast<int32_t>(prices->Moves.size()) : 0;
  return index >= rows ? rows - 1 : index;
}

void OutofMovesPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (playOnButton) {
    playOnButton->onClick.AddListener([this] { OnContinueClick(); });
    playOnButton->SetInteractable(true);
  }
  if (watchVideoButton) watchVideoButton->onClick.AddListener([this] { OnWatchVideoClick(); });
  // Must come before the cost is written below, because it points costText at the label of the
  // chosen price group.
  AssaignBannerTitle(Difficulty());
  const auto type = LevelHelper::CurrentLevelDataType();
  if (LevelHelper::IsTypeOfTrophyRoomEvent(type) || LevelHelper::IsTypeOfTreasureHuntEvent()) {
    if (auto* nodes = GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("Hide Reward Texts");
  }
  if (argBundle) ExtraMovesCount = argBundle->GetInt("ExtraMovesCount", 0);
  ExtraMovesCount = ClampedOfferIndex(ExtraMovesCount);
  // A non-negative index proves that the table exists and has that row, so the lookup needs no
  // further check.
  if (ExtraMovesCount >= 0) ExtraMovesCost = TuningData::Instance().Get<ExtraMoves>()->Moves[static_cast<size_t>(ExtraMovesCount)].Cost;
  GameData* hub = GameData::Instance();
  if (coinsBalanceText) coinsBalanceText->text = std::to_string(Coins());
  if (hub != nullptr && hub->playerData && hub->playerData->CoinsProperty() != nullptr && coinsBalanceText) {
    // The callback captures the label instead of the popup and tests it before writing, while
    // AddTo ties the subscription to this popup. The text was set once above, so it is right
    // before the first change arrives.
    const Engine::Ref<Engine::Text> label = coinsBalanceText;
    coinsSubscription_ = hub->playerData->CoinsProperty()->Subscribe([label](const int32_t& coins) {
      if (label) label->text = std::to_string(coins);
    });
    coinsSubscription_.AddTo(this);
  }
  SetShown(WatchVideoObject, CheckWatchVideoCounter());
  if (costText) costText->text = std::to_string(ExtraMovesCost);
  if (!extramovesImages.empty()) SetShown(extramovesImages[0], true);
  // Adds the picture of the current offer to the first one; an index beyond the list, such as 3
  // with one picture, adds nothing.
  if (ExtraMovesCount >= 0 && static_cast<size_t>(ExtraMovesCount) < extramovesImages.size())
    SetShown(extramovesImages[static_cast<size_t>(ExtraMovesCount)], true);
  if (loseEventPanel) loseEventPanel->Initialize();
  const auto ab = TuningData::Instance().Get<ABVariables>();
  if (ab && ab->ShowEldermossDwimbleOnLevelFail) ShowEldermossDwimbleAlertPopup();
}

// Easy shares the look of Medium. An unknown difficulty returns early, leaving the banner, the
// price group and costText as they were.
void OutofMovesPopup::AssaignBannerTitle(::ELevelDifficulty difficulty) {
  Engine::Ref<Engine::GameObject> banner, text;
  std::string sprite;
  switch (difficulty) {
    case ::ELevelDifficulty::Medium:
    case ::ELevelDifficulty::Easy:
      banner = regularLevelBanner, text = regularPlayText, sprite = "Medium_Button";
      break;
    case ::ELevelDifficulty::Hard:
      banner = hardLevelBanner, text = hardPlayText, sprite = "Hard_Button";
      break;
    case ::ELevelDifficulty::VeryHard:
      banner = superHardLevelBanner, text = superHardPlayText, sprite = "VeryHard_Button";
      break;
    default:
      return;
  }
  GameManager* app = GameManager::Instance();
  if (playOnButton && app != nullptr && app->objectiveSprites) {
    if (auto* image = playOnButton->GetComponent<Engine::Image>()) {
      // The button keeps its current sprite when the sheet lacks the label.
      if (auto picture = app->objectiveSprites->GetSpriteByLabel(sprite)) image->sprite = picture;
    }
  }
  if (text) {
    if (text->transform()->childCount() > 0) {
      if (auto* label = text->transform()->GetChild(0)->GetComponent<Engine::Text>()) costText = label;
    }
    text->SetActive(true);
  }
  currentBanner = banner;
  SetShown(banner, true);
  // The true argument includes inactive children in the search.
  bannerText = banner ? banner->GetComponentInChildren<Engine::Text>(true) : nullptr;
}

// Picks the failure range that CheckWatchVideoCounter tests. Rows are looked up by level number,
// one above the index, so index 11 asks for level 12. Halloween levels use one fixed number and
// the buyers' table for everyone. If the table is missing, both counters keep their values.
void OutofMovesPopup::GetMaxAndMinFailCounter() {
  const auto& tuning = TuningData::Instance();
  const ::ELevelDifficulty difficulty = Difficulty();
  GameManager* app = GameManager::Instance();
  int32_t level = SelectedIndex() + 1;
  const DwimbleWheelAppear* table = nullptr;
  if (LevelHelper::CurrentLevelDataType() == LevelHelper::TQVEventType::Halloween) {
    level = 401;
    table = tuning.Get<DwimbleWheelAppearBuyers>().get();
  } else if (app != nullptr && app->IsSpender) {
    table = tuning.Get<DwimbleWheelAppearBuyers>().get();
  } else {
    table = tuning.Get<DwimbleWheelAppear>().get();
  }
  if (table != nullptr) table->GetFailureCount(level, difficulty, minFailCounter, maxFailCounter);
}

// Refreshes the failure range, then applies the refusals that hold for every level type before the
// trophy-room and regular rules part ways.
bool OutofMovesPopup::CheckWatchVideoCounter() {
  GetMaxAndMinFailCounter();
  const bool adLimitReached = !Ports::Adverts().CheckAdLimit();
  if (AccountService::KidSafeActive() || LevelHelper::IsTypeOfTreasureHuntEvent() || adLimitReached) return false;
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  const Ports::LevelTally tally = Ports::LevelPlay().Tally();
  GameManager* app = GameManager::Instance();
  const int32_t sessionCount = app != nullptr ? app->DwimbleWheelSessionCount : 0;
  const int32_t levelCount = tally.wheelOffers;
  const int32_t videos = tally.videosWatched;
  // Trophy-room levels follow the event's own table; without its row the offer stays as it is.
  if (const auto type = LevelHelper::CurrentLevelDataType(); LevelHelper::IsTypeOfTrophyRoomEvent(type)) {
    // The current visibility serves as the answer when the trophy-room rules cannot decide or are
    // not met.
    const bool unchanged = WatchVideoObject && WatchVideoObject->activeSelf();
    const auto trophy = TuningData::Instance().Get<DwimbleWheelAppearTrophy>();
    const EventSystem::ITQVEventInterface* event = MatchThreeGame::CurrentTQVEvent();
    const auto* row = trophy && event ? trophy->Find(type, event->StepDisplayNum()) : nullptr;
    if (!row || !constants) return unchanged;
    const int32_t threshold = app != nullptr && app->IsSpender ? row->Spender_failures : row->NonSpender_failures;
    const int32_t fails = app != nullptr ? app->EventLevelFailCounter : 0;
    // Reaching the threshold is enough: with a threshold of 3, the third failure qualifies. Both
    // limits must still have room, so a session limit of 2 refuses once the count is 2.
    if (fails >= threshold && sessionCount < constants->DwimbleWheelSessionLimit && levelCount < constants->DwimbleWheelLevelLimit)
      return true;
    return unchanged;
  }
  if (!constants || !constants->DwimbleWheel) return false;
  // Compared with the zero-based index: with an unlock level of 20, index 20 is refused and 21 is
  // the first to pass.
  if (constants->DwimbleWheelUnlockLevel >= SelectedIndex()) return false;
  if (sessionCount >= constants->DwimbleWheelSessionLimit || levelCount >= constants->DwimbleWheelLevelLimit) return false;
  GameData* hub = GameData::Instance();
  const int32_t fails = hub != nullptr && hub->Prefs() ? hub->Prefs()->LevelFailCounter() : 0;
  // Between the bounds one video is allowed, and from the upper bound on, videos continue up to
  // the level limit. With a range of 2 to 5, failures 2 to 4 qualify only while no video was
  // watched; at 5 or more the limit alone decides, and below 2 nothing is offered.
  if (minFailCounter <= fails && fails < maxFailCounter && videos == 0) return true;
  if (fails < maxFailCounter) return false;
  return videos < constants->DwimbleWheelLevelLimit;
}

// Returns true only when it has just revealed the goals, which needs a running level with progress
// of at least 0.85. The flag allows this once per popup, so if OnShow has already raised it, a
// later close is not held up by it.
bool OutofMovesPopup::ShowEldermossDwimbleAlertPopup() {
  Ports::ILevelPlay& play = Ports::LevelPlay();
  if (!play.IsLevelRunning() || play.LevelProgress() < 0.85f || shownEldermossDwimbleAlert ||
      LevelHelper::IsTypeOfTreasureHuntEvent())
    return false;
  SetShown(targetsPanel, true);
  shownEldermossDwimbleAlert = true;
  return true;
}

void OutofMovesPopup::OnContinueClick() {
  Ports::Audio().PlayButtonSound();
  const int32_t index = ClampedOfferIndex(ExtraMovesCount);
  if (index < 0) return;
  // Having exactly the price is enough. When short of coins, this popup stays open with its button
  // enabled behind the coins popup, so the player can try again.
  if (Coins() < ExtraMovesCost) {
    if (GameManager* app = GameManager::Instance()) app->purchaseView = "OutofMovesPopup";
    ShowByClass("OutofCoinsPopup");
    return;
  }
  // Disabled before the request goes out, so a second tap during the closing animation cannot buy
  // twice.
  if (playOnButton) playOnButton->SetInteractable(false);
  if (argBundle) {
    if (auto purchase = argBundle->GetListner("OnPurchase")) {
      // No coins are taken here; the listener receives the cost, the clamped offer index and
      // whether the goals alert was shown.
      ArgBundle request;
      request.PutInt("ExtraMoveCost", ExtraMovesCost);
      request.PutInt("ExtraMovesCount", index);
      request.PutBool("ShownEldermossDwimbleAlert", shownEldermossDwimbleAlert);
      purchase(request);
    }
  }
  CloseAnimation();
}

// Nothing closes yet: the advert reports back to one of the two handlers below, and after a
// failure this popup is still there with its other choices.
void OutofMovesPopup::OnWatchVideoClick() {
  Ports::Adverts().WatchForReward("OutOfMoves", ClassName(), *this, &OutofMovesPopup::OnRewardSuccess,
                                   &OutofMovesPopup::OnRewardFailure);
}

void OutofMovesPopup::OnRewardSuccess() {
  // The session count is raised here because CheckWatchVideoCounter compares it with the session
  // limit for later offers.
  if (GameManager* app = GameManager::Instance()) ++app->DwimbleWheelSessionCount;
  Ports::LevelPlay().CountWheelVideo();
  // The prize wheel pays out and resumes the level itself.
  ArgBundle wheel;
  wheel.PutInt("ExtraMoves", 0);
  Ports::Popups().ShowPopup("MiniGamePopup", wheel);
  CloseAnimation();
}

void OutofMovesPopup::OnRewardFailure() { ShowByClass("NoAdAvailablePopup"); }

// True means something now holds the popup open. The level's own warning is asked first and gets a
// callback that quits later; it holds a reference and tests it, as the popup may be gone by then.
// The lose-event panel follows, and its second call returns false after forfeiting, which lets the
// quit proceed.
bool OutofMovesPopup::ShowLoseEventConfirm() {
  const Engine::Ref<OutofMovesPopup> self(this);
  if (Ports::LevelPlay().WarnBeforeLeaving([self] {
        if (self) self->CloseAndQuiteLevel();
      }))
    return true;
  if (!loseEventPanel || !loseEventPanel->ShowLoseEventConfirm()) return false;
  if (baseAnimator) baseAnimator->SetTrigger("Transition");
  SetShown(currentBanner, false);
  SetShown(WarningBanner, true);
  return true;
}

// Either a warning or a newly shown goals alert keeps the popup open, so the player may need
// another click to leave.
void OutofMovesPopup::OnCloseClick() {
  const bool warned = ShowLoseEventConfirm();
  const bool alerted = ShowEldermossDwimbleAlertPopup();
  if (!warned && !alerted) CloseAndQuiteLevel();
}

void OutofMovesPopup::CloseButtonListner(Engine::Button* button, bool /*add*/) {
  if (button != nullptr) button->onClick.AddListener([this] { OnCloseClick(); });
}

// The back button skips the goals alert, so only a warning can hold it back.
void OutofMovesPopup::CloseOnBackButton() {
  if (!ShowLoseEventConfirm()) CloseAndQuiteLevel();
}

// The one path that asks for the level to be quit; purchase and wheel call CloseAnimation alone so
// that the level can go on.
void OutofMovesPopup::CloseAndQuiteLevel() {
  RequestLevelQuit();
  CloseAnimation();
}

}  // namespace Harrowind::TQV
