#include "ui/level/win/LevelCompletePopup.h"

#include <string>

#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/account/FunctionModels.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/SessionServices.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "tuning/helpers/LevelHelper.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/level/start/CloseThroughAnimator.h"

namespace Harrowind::TQV {

namespace {

using MatchThree::MatchThreeGame;
using Models = TQV::PlayFabService::Api::Models::LevelCompleteRequest;

void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData.get() : nullptr;
}

}  // namespace

bool LevelCompletePopup::IsBonus() const {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->IsTypeOfBonusLevel();
}

void LevelCompletePopup::Start() {
  UIBasePopup::Start();
  const bool bonus = IsBonus();
  // The end-game loop and the seasonal levels come with their live events.
  if (auto* nodes = GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke(bonus ? "Toggle Bonus" : "Toggle Regular");
  SetShown(CharImage, false);
  if (!WatchAdButton) return;
  WatchAdButton->gameObject()->SetActive(false);
  if (!bonus || AccountService::KidSafeActive()) return;
  WatchAdButton->onClick.AddListener([this] { OnWatchVideoClick(); });
  if (auto* nodes = GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("Toggle WatchAd-Coins x2");
}

void LevelCompletePopup::CloseButtonListner(Engine::Button* button, bool /*add*/) {
  if (button != nullptr) button->onClick.AddListener([this] { Claim(); });
}

void LevelCompletePopup::OnShow() {
  InitializePopup();
  StartRoutine(EnablePanel());
  SendLevelComplete();
  const MatchThreeGame* game = MatchThreeGame::Instance();
  GameEventTrigger::Trigger(eGameEvent::levelCompletePost,
                            game != nullptr && game->activeLevel ? System::Object(game->activeLevel) : System::Object());
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->preferences) hub->preferences->SetLevelFailCounter(0);
  const bool bonus = IsBonus();
  GameManager* app = GameManager::Instance();
  if (!bonus && app != nullptr) app->showNewLevelAnimation = true;
  if (hub == nullptr || !hub->levelInfo) return;
  if (bonus) {
    if (PlayerData* player = Player())
      player->bonusLevelData.values["Curr"] = std::to_string(hub->levelInfo->SelectedLevelIndex());
  } else if (!LevelHelper::IsCurrentEventLevelData()) {
    hub->levelInfo->MoveNextLevel();
  }
}

void LevelCompletePopup::InitializePopup() {
  if (isInitialized) return;
  isInitialized = true;
  // No live event yet, and the mini-game key window stays closed: the key row stays hidden.
  SetShown(miniGameKeyObject, false);
  const ArgBundle args = argBundle ? *argBundle : ArgBundle();
  startStars = args.GetInt("StartStars", 0);
  endStars = IsBonus() ? startStars : startStars + 1;
  coinsEarned = args.GetInt("CoinsEarned", 0);
  coinsSpent = args.GetInt("CoinsSpent", 0);
  movesLeft = args.GetInt("MovesLeft", 0);
  objectiveCount = args.GetInt("ObjectiveCount", 0);
  spellbooksCount = args.GetInt("SpellbooksCount", 0);
  level = args.GetInt("Level", 0);
  levelName = args.GetString("LevelName", "");
  unlimitedLives = args.GetBool("UnlimitedLives", false);
  startCoins = args.GetInt("StartCoins", 0) - coinsSpent;
  endCoins = startCoins + coinsEarned;
  if (rewardCoinsText) rewardCoinsText->text = std::to_string(coinsEarned);
  if (playerCoinsText) playerCoinsText->text = std::to_string(startCoins);
  if (playerStarsText) playerStarsText->text = std::to_string(startStars);
  // The collect-objective event comes with the live events: its row stays hidden.
  if (rewardObjectiveText) rewardObjectiveText->transform()->parent()->gameObject()->SetActive(false);
  if (spellbooksText) {
    spellbooksText->text = std::to_string(spellbooksCount);
    const MatchThreeGame* game = MatchThreeGame::Instance();
    const bool shown = game != nullptr && game->IsLevelEnabledLeaderboard() && spellbooksCount > 0;
    spellbooksText->transform()->parent()->gameObject()->SetActive(shown);
    if (shown) AddRewardDividers();
  }
  SetShown(CharImage, true);
}

void LevelCompletePopup::SendLevelComplete() {
  Models request;
  request.Level = level;
  request.LevelName = levelName;
  request.LevelCompleted = true;
  request.UnlimitedLives = unlimitedLives;
  request.CoinsEarned = coinsEarned;
  request.CoinsSpent = coinsSpent;
  request.NumSpellbooks = spellbooksCount;
  request.CountryCode = AccountService::Instance().PlayerCountryCode();
  GameManager* app = GameManager::Instance();
  request.MiniGameKeys = app != nullptr ? app->miniGameKeys : 0;
  if (IsBonus()) request.LevelType = Models::LevelType_BonusLevel;
  if (GameData* hub = GameData::Instance()) hub->RequestLevelCompleteWin(request);
  if (app != nullptr) app->showSpellBookCollectAnimation = request.NumSpellbooks > 0;
}

Engine::Routine LevelCompletePopup::EnablePanel() {
  co_await Engine::Wait::Seconds(OpenDelay);
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  GameData* hub = GameData::Instance();
  const ::ELevelDifficulty difficulty =
      hub != nullptr && hub->levelInfo ? hub->levelInfo->LevelDifficulty() : ::ELevelDifficulty::Medium;
  SetShown(x2Reward, difficulty == ::ELevelDifficulty::Hard);
  SetShown(x3Reward, difficulty == ::ELevelDifficulty::VeryHard);
}

void LevelCompletePopup::OnStarsRewarded() {
  if (playerStarsText) playerStarsText->text = std::to_string(endStars);
}

void LevelCompletePopup::AddRewardDividers() {
  for (const auto& divider : _rewardDividers) {
    if (divider && !divider->activeInHierarchy()) {
      divider->SetActive(true);
      return;
    }
  }
}

void LevelCompletePopup::ToggleCloseButton(bool enable) {
  if (closeButton) closeButton->SetEnabled(enable);
}

// ---- the advert for double coins

void LevelCompletePopup::OnWatchVideoClick() {
  Engine::Debug::Log("WatchVideo Button Click");
  if (WatchAdButton) WatchAdButton->SetInteractable(false);
  ToggleCloseButton(false);
  if (auto* nodes = GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("Click WatchAd");
  const auto& show = SessionServices::Current().showAdPlacement;
  if (!show) {
    OnRewardFailure(ArgBundle());
    return;
  }
  const Engine::Ref<LevelCompletePopup> self(this);
  show("BonusLevelCoins", ClassName(),
       [self](const ArgBundle& result) {
         if (auto* popup = self.get()) popup->OnRewardSuccess(result);
       },
       [self](const ArgBundle& result) {
         if (auto* popup = self.get()) popup->OnRewardFailed(result);
       });
}

void LevelCompletePopup::OnRewardSuccess(const ArgBundle& /*result*/) {
  Engine::Debug::Log("WatchVideo Success");
  const int32_t extra = coinsEarned;
  coinsEarned = 2 * extra;
  endCoins = startCoins + coinsEarned;
  if (rewardCoinsText) rewardCoinsText->text = std::to_string(coinsEarned);
  SetShown(WatchAdButton ? Engine::Ref<Engine::GameObject>(WatchAdButton->gameObject()) : Engine::Ref<Engine::GameObject>(),
           false);
  ToggleCloseButton(true);
  TQV::PlayFabService::Api::Models::WatchAdRewardRequest request;
  request.CurrencyCode = PlayerData::CURRENCY_CO;
  request.Amount = extra;
  AccountService::Instance().GetWatchAdReward(request, [](const TQV::PlayFabService::PlayFabServiceResponse<bool>& reply) {
    if (!reply.IsSuccess() || !reply.Result.value_or(false)) Engine::Debug::LogError("Bonus Coins Adding Failed");
  });
}

void LevelCompletePopup::OnRewardFailure(const ArgBundle& /*result*/) {
  Engine::Debug::LogError("WatchVideo Failure");
  if (const auto& show = SessionServices::Current().showPopup) show("NoAdAvailablePopup", ArgBundle());
  OnRewardFailed(ArgBundle());
}

void LevelCompletePopup::OnRewardFailed(const ArgBundle& /*result*/) {
  if (WatchAdButton) WatchAdButton->SetInteractable(true);
  ToggleCloseButton(true);
}

// ---- the claim

void LevelCompletePopup::Claim() {
  if (claimed_) return;
  claimed_ = true;
  if (baseAnimator) baseAnimator->SetBool("Claim", true);
  if (StarObject) StarObject->transform()->SetAsLastSibling();
  animatinosCoinsCount = FlyingCoins;
  StartRoutine(CoinsMove());
}

Engine::Routine LevelCompletePopup::CoinsMove() {
  // Each arriving coin counts one up from the start; the real balance shows at the end.
  int32_t shown = startCoins;
  while (animatinosCoinsCount > 0 && !closing_) {
    co_await Engine::Wait::Seconds(CoinStep);
    --animatinosCoinsCount;
    if (playerCoinsText) playerCoinsText->text = std::to_string(++shown);
  }
  if (!closing_) OnClaimComplete();
}

void LevelCompletePopup::OnClaimComplete() {
  PlayerData* player = Player();
  if (playerCoinsText && player != nullptr) playerCoinsText->text = std::to_string(player->GetCurrencyValue(PlayerData::CURRENCY_CO));
  CloseAnimation();
}

void LevelCompletePopup::CloseOnBackButton() {
  // The back key during the flight skips the rest of it.
  if (claimed_ && !closing_) DestroyPanel();
}

void LevelCompletePopup::CloseAnimation() {
  if (closing_) return;
  CloseThroughAnimator(baseAnimator.get(), [this] { DestroyPanel(); });
}

void LevelCompletePopup::DestroyPanel() {
  if (closing_) return;
  closing_ = true;
  UIBasePopup::ClosePopupClicked();
  PlayOutroCinematic();
  MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Win);
}

void LevelCompletePopup::PlayOutroCinematic() {
  GameData* hub = GameData::Instance();
  const auto* row = hub != nullptr && hub->levelInfo ? hub->levelInfo->CurrentLevelData() : nullptr;
  Engine::Debug::Log("Player wants to play next level - IS THERE AN OUTRO CINEMATIC FOR LEVEL=" +
                     (row != nullptr ? row->lvName : std::string()));
}

std::function<void()> LevelCompletePopup::MethodByName(const std::string& name) {
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
