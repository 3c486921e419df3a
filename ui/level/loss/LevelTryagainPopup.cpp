/*
 * Runs the lost-level screen from the moment it is shown until it hands over to a retry or the
 * map. OnShow fills the cards, boosters and banner first, then settles the loss, and offers the
 * advert booster last because that check reads the fail counter just raised. Goals, progress and
 * the move tally are read through the level-play port, while lives and the stored counter come
 * from the session hub. Retrying and closing share tryagainRequested, which decides whether
 * closing also returns to the map.
 */
#include "ui/level/loss/LevelTryagainPopup.h"

#include <algorithm>
#include <memory>

#include "matchthree/board/catalogue/CatalogueLevelTuning.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Time.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Number.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/player/LevelInfo.h"
#include "session/player/Preferences.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "session/ports/LevelPlayPort.h"
#include "session/ports/AudioPort.h"
#include "ui/level/loss/LostLevel.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/level/start/ObjectiveSprite.h"
#include "ui/level/start/PreLevelBoosterSlots.h"
#include "session/ports/StreakScreensPort.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV {

namespace {

using MatchThree::MatchThreeGame;
using BoosterType = BoosterInfo::BoosterType;

void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

using LostLevel::SelectedIndex;
using LostLevel::Difficulty;

// What a goal still lacks, taken from the level's own objective text when that is a number.
// Otherwise it is computed and held at zero or above: goal 20 with count 12 gives 8, and an
// overshot goal gives 0.
int32_t Remaining(const ObjectiveInfo& goal) {
  if (int32_t value = 0; System::Number::TryParse(Ports::LevelPlay().ObjectiveText(goal), value)) return value;
  return std::max(goal.goal - goal.count, 0);
}

}  // namespace

void LevelTryagainPopup::OnShow() {
  boosterButtons = {booster1, booster2, booster3};
  // Cleared first so that a showing without the bundle entry does not report the previous
  // showing's difficulty values.
  difficulty_.clear();
  if (argBundle) {
    const System::Object entries = argBundle->GetObject("DynamicDifficulty");
    if (const auto* map = entries.As<std::map<std::string, std::string>>()) difficulty_ = *map;
  }
  InitializePopup();
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (tryAgain) tryAgain->onClick.AddListener([this] { Tryagain(); });
  // Must come before ShowPreBoosterAd, which counts this loss too: a stored counter of 1 is
  // checked as 2.
  IncreaseLevelFailCounter();
  std::vector<ObjectiveInfo> goals;
  if (const auto level = Ports::LevelPlay().ActiveLevel()) goals = level->FetchTargetObjectivesIndex(Levels::CatalogueLevelTuning{});
  SendLossEvent(goals, Remaining);
  GameEventTrigger::Trigger(eGameEvent::levelCheck);
  if (LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::Streak)) StartRoutine(ShowLoseStreakEvent(LoseStreakDelay));
  ShowPreBoosterAd();
}

// Only ever switches the offer on; when no check passes, the object keeps the state it had. The
// placement is set first because both checks ask by its name.
void LevelTryagainPopup::ShowPreBoosterAd() {
  if (!preboosterAd) return;
  PreboosterAd& offer = *preboosterAd;
  offer.SetAdPlacement(PreboosterAd::PreLevelBoosterTryAgain);
  bool shown = false;
  const EventSystem::TQVEventType type = LevelHelper::CurrentLevelDataType();
  GameData* hub = GameData::Instance();
  if (type == EventSystem::TQVEventType::EndGameLoop || LevelHelper::IsTypeOfSeasonalEvent(type)) {
    const EventSystem::ITQVEventInterface* event = MatchThreeGame::CurrentTQVEvent();
    const LevelList::Record level = hub != nullptr ? hub->CurrentActiveLevel() : nullptr;
    // Without a running event there is no step to ask by, so nothing is offered. A missing level
    // record counts as Medium.
    shown = event != nullptr &&
            PreboosterAd::CheckPreLevelBoosterEGLAd(type, event->currStep() + 1,
                                                    level ? level->LevelDifficulty : ::ELevelDifficulty::Medium,
                                                    offer.AdPlacementName());
  } else if (type == EventSystem::TQVEventType::None) {
    const int32_t fails = hub != nullptr && hub->preferences ? hub->preferences->LevelFailCounter() : 0;
    shown = PreboosterAd::CheckLevelAd(SelectedIndex() + 1, Difficulty(), fails, offer.AdPlacementName());
  }
  if (shown) offer.gameObject()->SetActive(true);
}

Engine::Routine LevelTryagainPopup::ShowLoseStreakEvent(float delay) {
  co_await Engine::Wait::Seconds(delay);
  // Tested after the wait, and before the goals are hidden, so a popup without a streak area keeps
  // its goals on screen.
  if (!streakLosePopup) co_return;
  if (goalGroup) goalGroup->SetActive(false);
  streakLosePopup->SetActive(true);
  // The callback can run after this popup is gone, so it holds a Ref and looks the popup up again
  // instead of capturing `this`.
  const Engine::Ref<LevelTryagainPopup> self(this);
  // The goals come back once the lost streak has faded out.
  const bool playing = Ports::StreakScreens().PlayLose(*streakLosePopup, [self] {
    if (LevelTryagainPopup* popup = self.get(); popup && popup->goalGroup) popup->goalGroup->SetActive(true);
  });
  // Nothing was started, so the swap is undone here at once.
  if (!playing) {
    streakLosePopup->SetActive(false);
    if (goalGroup) goalGroup->SetActive(true);
  }
}

void LevelTryagainPopup::InitializePopup() {
  GameData* hub = GameData::Instance();
  // The fallback of -1 makes the label below read "Level 1" when there is no level info; a stored
  // highest of 4 reads "Level 6".
  const int32_t highest = hub != nullptr && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() : -1;
  if (levelNumber)
    levelNumber->text = LevelStartTemplates::Localized("id_ui_47", "Level") + " " + std::to_string(highest + 2);
  std::vector<ObjectiveInfo> goals;
  if (const auto level = Ports::LevelPlay().ActiveLevel()) goals = level->FetchTargetObjectivesIndex(Levels::CatalogueLevelTuning{});
  ShowGoalCards(goals, Remaining, false);
  PopulateBoosters();
  ShowHeartAnimation();
  AssaignBannerTitle(Difficulty());
}

// Gives each goal the card at its index and hides the cards left over; goals beyond the last card
// are not shown or counted. In a boss attack `remaining` is not called: every goal gets the cross
// and the total stays 0. Otherwise the total sums what is missing, so 30 of 30 and 12 of 20 leave
// 8.
void LevelTryagainPopup::ShowGoalCards(const std::vector<ObjectiveInfo>& goals,
                                       const std::function<int32_t(const ObjectiveInfo&)>& remaining, bool bossAttack) {
  remainingTargetCount = 0;
  for (size_t i = 0; i < targetCards.size(); ++i) {
    TargetObjectCard* card = targetCards[i].get();
    if (card == nullptr) continue;
    card->gameObject()->SetActive(i < goals.size());
    if (i >= goals.size()) continue;
    if (card->Icon) card->Icon->sprite = ObjectiveSprite(goals[i].type);
    const int32_t left = bossAttack ? 1 : remaining(goals[i]);
    const bool done = left < 1;
    if (card->CheckMark) card->CheckMark->gameObject()->SetActive(done);
    if (card->X) card->X->gameObject()->SetActive(!done);
    if (!done && !bossAttack) remainingTargetCount += left;
  }
}

void LevelTryagainPopup::IncreaseLevelFailCounter() {
  Ports::LevelPlay().LevelFailure();
  GameData* hub = GameData::Instance();
  // The backend report above is made even when there are no preferences in which to store the
  // count.
  if (hub != nullptr && hub->Prefs()) hub->Prefs()->SetLevelFailCounter(hub->Prefs()->LevelFailCounter() + 1);
}

// Builds one flat map of strings and sends it as either a quit or a fail. A quit carries no failed
// tasks and no reason; a fail without an active level has an empty goal list and reports "[]".
void LevelTryagainPopup::SendLossEvent(const std::vector<ObjectiveInfo>& goals,
                                       const std::function<int32_t(const ObjectiveInfo&)>& remaining) {
  const Ports::LevelTally tally = Ports::LevelPlay().Tally();
  GameManager* app = GameManager::Instance();
  GameData* hub = GameData::Instance();
  std::map<std::string, std::string> properties;
  const auto levels = TuningData::Instance().Get<LevelList>();
  const int32_t index = SelectedIndex();
  // The index is checked against the episode list, and the entry itself for null, before the name
  // is read; otherwise the name is sent empty.
  const bool known = levels && index >= 0 && static_cast<size_t>(index) < levels->episodes.size() &&
                     levels->episodes[static_cast<size_t>(index)];
  properties["level_name"] = known ? levels->episodes[static_cast<size_t>(index)]->lvName : "";
  properties["total_moves"] = std::to_string(tally.moveLimit);
  properties["moves_used"] = std::to_string(tally.movesUsed);
  properties["extra_moves_added"] = std::to_string(tally.movesAddedOnPurchase);
  properties["watch_video_moves_added"] = std::to_string(tally.movesAddedOnVideo);
  properties["Level_Progress"] = std::to_string(Ports::LevelPlay().LevelProgress() * 100.0f);
  properties["coins_balance"] = std::to_string(hub != nullptr && hub->playerData ? hub->playerData->TotalCoins() : 0);
  const bool quit = app != nullptr && app->levelForceQuit;
  if (quit) {
    // The flag is used up by this report, so the next loss counts as a fail unless it is set
    // again.
    app->levelForceQuit = false;
  } else {
    std::string reasons;
    int32_t k = 0;
    for (const ObjectiveInfo& goal : goals) {
      if (goal.goal < 1) continue;
      // Counts every real goal, met or not, so the key keeps the goal's position: with the first
      // goal met and the second 8 short, the map gets "failed_task2" = "8" and no "failed_task1".
      ++k;
      const int32_t left = remaining(goal);
      if (left < 1) continue;
      properties["failed_task" + std::to_string(k)] = std::to_string(left);
      reasons += (reasons.empty() ? "" : ",") + System::Enum::ToString(goal.type);
    }
    properties["fail_reason"] = "[" + reasons + "]";
  }
  // emplace leaves existing keys alone, so a difficulty entry cannot replace a value gathered
  // above. The two assignments that follow do overwrite entries of the same name.
  for (const auto& [key, value] : difficulty_) properties.emplace(key, value);
  properties["habitat"] = "";
  // The index is zero-based and the reported id one-based: index 20 is sent as "21".
  properties["level_id"] = std::to_string(index + 1);
  Ports::Analytics().LogEventWithinSession(quit ? "level_complete_quit" : "level_complete_fail", properties);
}

void LevelTryagainPopup::AssaignBannerTitle(::ELevelDifficulty difficulty) {
  // Easy has no banner of its own and is folded into Medium, so exactly one of the three banner
  // and text pairs is chosen.
  const ::ELevelDifficulty d = difficulty == ::ELevelDifficulty::Easy ? ::ELevelDifficulty::Medium : difficulty;
  SetShown(regularLevelBanner, d == ::ELevelDifficulty::Medium);
  SetShown(regularPlayText, d == ::ELevelDifficulty::Medium);
  SetShown(hardLevelBanner, d == ::ELevelDifficulty::Hard);
  SetShown(hardPlayText, d == ::ELevelDifficulty::Hard);
  SetShown(superHardLevelBanner, d == ::ELevelDifficulty::VeryHard);
  SetShown(superHardPlayText, d == ::ELevelDifficulty::VeryHard);
  GameManager* app = GameManager::Instance();
  const char* sprite = d == ::ELevelDifficulty::Hard ? "Hard_Button" : d == ::ELevelDifficulty::VeryHard ? "VeryHard_Button" : "Medium_Button";
  if (tryAgain && app != nullptr && app->objectiveSprites) {
    if (auto* image = tryAgain->GetComponent<Engine::Image>()) {
      // The button keeps its present picture when the label is not found, rather than going blank.
      if (auto picture = app->objectiveSprites->GetSpriteByLabel(sprite)) image->sprite = picture;
    }
  }
}

void LevelTryagainPopup::ShowHeartAnimation() {
  // The broken heart is shown as it ends; the scaling is the template's animator's.
  if (!heartIcon) return;
  GameManager* app = GameManager::Instance();
  if (app != nullptr && app->objectiveSprites) {
    if (auto broken = app->objectiveSprites->GetSpriteByLabel("Broken_Heart")) heartIcon->sprite = broken;
  }
  if (heartIcon->transform()->childCount() > 0) heartIcon->transform()->GetChild(0)->gameObject()->SetActive(true);
}

void LevelTryagainPopup::PopulateBoosters() {
  PreLevelBoosterSlots::Populate(boosterButtons, this, [this](int32_t index) { OnBoosterClick(index); });
}

// A tap goes to the shared slot logic with a callback for a purchase, which may arrive after this
// popup is gone; hence the Ref.
void LevelTryagainPopup::OnBoosterClick(int32_t index) {
  Ports::Audio().PlayButtonSound();
  const Engine::Ref<LevelTryagainPopup> self(this);
  PreLevelBoosterSlots::Click(boosterButtons, index, [self](int32_t bought) {
    if (!self) return;
    // The buttons are refreshed before the bought booster is tapped, so that tap meets the new
    // stock.
    self->PopulateBoosters();
    self->BoosterBought(bought);
  });
}

// `n` is one-based while the slots are zero-based: 2 taps slot 1. Numbers outside 1 to 3 are
// ignored. Since this goes through OnBoosterClick, the button sound plays again.
void LevelTryagainPopup::BoosterBought(int32_t n) {
  if (n >= 1 && n <= 3) OnBoosterClick(n - 1);
}

void LevelTryagainPopup::OnTimerComplete(BoosterType boosterType) { LevelStartPopup::RemoveBooster(boosterType); }

void LevelTryagainPopup::Tryagain() {
  Ports::Audio().PlayButtonSound();
  GameData* hub = GameData::Instance();
  const bool unlimited = Ports::LevelPlay().HasUnlimitedLives();
  const int32_t lives = hub != nullptr && hub->playerData ? hub->playerData->Lives() : 0;
  if (lives >= 1 || unlimited) {
    // Set before the reload starts, so a close that the reload brings about does not also send the
    // player to the map. Without a life the flag stays false, this popup stays open beneath the
    // out-of-lives one, and closing it still leaves the level.
    tryagainRequested = true;
    if (GameManager* app = GameManager::Instance()) app->levelStartTime = Engine::Time::realtimeSinceStartup();
    Ports::LevelPlay().TryAgain();
    return;
  }
  Ports::Popups().ShowPopup("OutofLifesPopup", ArgBundle());
}

void LevelTryagainPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void LevelTryagainPopup::CloseAnimation() {
  // Passes this method's registered name, which MethodByName turns back into a call to
  // CloseAnimation. When the delayed close takes over, nothing more is done here; otherwise the
  // animator runs and ClosePopupClicked follows.
  if (TryDelayedClose(Const_CloseAnimation, 0.0f, false)) return;
  CloseThroughAnimator(baseAnimator.get(), [this] { ClosePopupClicked(); });
}

void LevelTryagainPopup::ClosePopup() {
  UIBasePopup::ClosePopup();
  if (tryagainRequested) return;
  // Reached only when no retry was accepted, so the map is told of a failed level.
  Ports::LevelPlay().ReturnToMap(ExitGame::Fail);
}

// Answers for the one name this popup adds and leaves all others to the base class.
std::function<void()> LevelTryagainPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
