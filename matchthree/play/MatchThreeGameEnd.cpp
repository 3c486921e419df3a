// The level controller's end of a level: the win screens' hand-off and coin reward, the road from
// a spent limit to the out-of-moves offer, extra moves bought with coins or treasure options and
// the power tiles that come with them, the failure result (once per attempt), trying again,
// restarting in place and going back to the map.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/diagnostics/ErrorHandler.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/mechanics/boosters/BoardBoosterDrops.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/effects/ChainBanner.h"

#include "session/hub/TQVObjectiveEvents.h"
#include "matchthree/play/MatchThreeObjectivesManager.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/resources/MatchThreeGameResources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Routine.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/AccountAnswer.h"
#include "session/player/PlayerData.h"
#include "session/ports/ContentReloadPort.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/tables/TreasureHuntEvent.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using Screen = IScaleformUI::UIScreen;
using LevelCompleteRequest = TQV::PlayFabService::Api::Models::LevelCompleteRequest;
// The backend's answer when the player cannot afford the item.
constexpr int32_t ItemNotAffordable = 1050;

// Null while there is no game data or no UI, so callers test it each time and do not keep it.
IScaleformUI* Facade() {
  GameData* data = GameData::Instance();
  return data != nullptr ? data->sfUI() : nullptr;
}

// Without level data this gives -1. LevelFailure adds one to the index, so a missing level goes
// out as level 0.
int32_t SelectedIndex() {
  const GameData* data = GameData::Instance();
  return data != nullptr && data->GetLevelInfo() ? data->GetLevelInfo()->selectedLevelIndex : -1;
}

PlayerData* Player() {
  GameData* data = GameData::Instance();
  return data != nullptr ? data->GetPlayerData().get() : nullptr;
}

// Takes a pointer to a member so that the caller can name a clip without reading Res, which may be
// null. The clip is read after the check.
void PlayClip(const MatchThreeGameResources* res, MatchThreeGameResources::Clip MatchThreeGameResources::*clip) {
  if (res != nullptr) MatchFXController::PlayAudio(res->*clip, 0.0f, 1.0f);
}

// A template, so that it accepts any answer whose Result holds Currencies: both the move purchase
// and the currency spend end here. Without a player or a Result the balances stay as they are.
template <typename Response>
void LoadBalances(const Response& response) {
  if (PlayerData* player = Player(); player && response.Result) ApplyAccountAnswer(*player, AccountAnswer().WithBalances(response.Result->Currencies));
}
}  // namespace

// ---- the win

void MatchThreeGame::ShowVictoryUI() {
  // The chest-box reward plays its own sound; no level has one yet.
  PlayClip(Res.get(), &MatchThreeGameResources::gameWinSound);
  GameData* data = GameData::Instance();
  if (data != nullptr) data->MostRecentStarsEarned = 0;
  if (IScaleformUI* facade = Facade()) {
    // An open pop-up is closed before the menu is shown, or both would be on screen together.
    if (facade->IsUIActive(Screen::PopUps)) facade->HideUI(Screen::PopUps);
    facade->DisplayLevelMenu(IScaleformUI::LevelMenu::LevelComplete, 0);
  }
  PlayClip(Res.get(), &MatchThreeGameResources::uiFlyStarSnd);
  if (data != nullptr) {
    data->canTriggerCinematics = true;
    // LevelFailure sends nothing while this is set, so leaving after a win is not reported as a
    // loss. PlayAgain clears it for the next attempt.
    data->JustCompletedLevel = true;
  }
}

// A bonus level pays its own sum. Other levels pay the title constant, or 0 when the constants are
// not loaded. In the end-game loop that is halved in whole numbers, so 25 becomes 12.
int32_t MatchThreeGame::GetBaseLevelCoinReward() const {
  if (IsTypeOfBonusLevel()) return BonusCoinRewards;
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  const int32_t reward = constants ? constants->BaseLevelCoinReward : 0;
  return LevelHelper::IsTypeOfEndGameLoopEvent() ? reward / 2 : reward;
}

void MatchThreeGame::ShowRewardsPanel() {
  if (ILevelHud* hud = ILevelHud::Current()) hud->ShowRewardsPanel();
  const int32_t base = GetBaseLevelCoinReward();
  // The running reward starts from the base alone. UpdateFinalCoinRewards then raises it as coins
  // are collected, while FinalCoinRewards already holds the expected total.
  ActiveCoinRewardProperty.SetValue(base);
  debugRemainingLimitCount = remainingLimit();
  debugRemainingLimitReward = remainingLimit() * GetLevelBombCoinReward();
  // With a base of 50, 4 units of the limit left and 10 coins for each bomb, this gives 50 + 40 =
  // 90.
  FinalCoinRewards = debugNormalCoinRewards = base + debugRemainingLimitReward;
  if (CollectBonusValue > 0) {
    collectedMoons += CollectBonusValue * remainingLimit();
    if (auto* rail = EventSystem::TQVObjectiveEvents::Counter(EventSystem::TQVEventType::CollectObjective))
      rail->AddObjectiveCount(remainingLimit() * CollectBonusValue);
  }
}

// Adds the worth of the collected coins to the running reward, and lifts the final reward only
// when the running one passes it. With 80 running, 90 final and a bonus of 20, both become 100.
// The whole 20 then goes into debugBombExplosionBonus, not just the 10 above the old total.
void MatchThreeGame::UpdateFinalCoinRewards(const BlockObject* /*src*/, int32_t collectedCoins) {
  const int32_t bonus = collectedCoins * GetLevelBombCoinReward();
  ActiveCoinRewardProperty.SetValue(ActiveCoinRewardProperty.Value() + bonus);
  if (ActiveCoinRewardProperty.Value() > FinalCoinRewards) {
    FinalCoinRewards = debugNormalCoinRewards = ActiveCoinRewardProperty.Value();
    debugBombExplosionBonus += bonus;
  }
}

// Any result other than Won counts as a loss. The match is marked as no longer started in both
// cases.
void MatchThreeGame::UpdateLevelCompleted(LevelCompletedType result) {
  PlayerData* player = Player();
  if (player == nullptr) return;
  player->matchStarted = false;
  if (result == LevelCompletedType::Won) {
    ++player->overallWins;
    if (GameData* data = GameData::Instance()) ++data->sessionLevelsCompleted;
  } else {
    ++player->overallLosses;
  }
}

// ---- the failure road

void MatchThreeGame::showFailUI() {
  // Lets the failure road run once in an attempt. The flag is set before the UI is checked, so a
  // call that leaves for want of a UI, or during a scene load, is not repeated either.
  // ResetAttempt clears it.
  if (showLevelFail) return;
  Engine::Debug::Log("Show Level Failed");
  showLevelFail = true;
  IScaleformUI* facade = Facade();
  if (facade == nullptr || facade->LoadingNewScene()) return;
  facade->ResetPopupResult();
  if (facade->IsUIActive(Screen::PopUps)) facade->HideUI(Screen::PopUps);
  PlayClip(Res.get(), &MatchThreeGameResources::gameLostSound);

  // These two failures get no offer of moves: the score is stored, the reason is shown and the
  // loss is counted here. On the offer road below no loss is counted yet, since the player may
  // still buy moves and win.
  if (noValidMoves || eliminatedTargetsButNotEnoughScore) {
    if (GameData* data = GameData::Instance(); data && data->GetLevelInfo())
      data->GetLevelInfo()->SetMostRecentScore(pointsTotal);
    ShowReasonFailed();
    UpdateLevelCompleted(LevelCompletedType::Lost);
    return;
  }
  facade->ShowLoseProgressText(false);
  if (GameData::IsLevelDesignMode()) {
    Ports::Popups().ShowMessageBox("Level Designer Tool", "Out of Moves", "OK", nullptr, nullptr);
    return;
  }
  if (LevelHelper::IsTypeOfTreasureHuntEvent()) {
    const auto treasure = TuningData::Instance().Get<TreasureHuntEvent>();
    // Here -1 means no limit, and it is also used when the tuning is missing. With a limit of 2, a
    // player who has bought once still gets the offer, while one who has bought twice is sent out
    // of the level.
    const int32_t limit = treasure ? treasure->limitExtraMovesPurchases : -1;
    if (limit != -1 && ExtraMovePurchaseCount >= limit) {
      facade->SetShouldQuit(true);
      return;
    }
  }
  ShowOutofMovesPopup();
}

void MatchThreeGame::ShowReasonFailed() {
  if (IScaleformUI* facade = Facade())
    facade->DisplayLevelMenu(
        playerTriggeredQuitScreen ? IScaleformUI::LevelMenu::FailedQuit : IScaleformUI::LevelMenu::FailedObjective, 0);
}

void MatchThreeGame::ShowOutofMovesPopup() {
  // The pop-up may answer long after this method has returned. The listeners hold a checked
  // reference instead of a bare this, so an answer that comes after the controller is destroyed is
  // dropped.
  const Engine::Ref<MatchThreeGame> self(this);
  ArgBundle args;
  args.AddListner("OnPurchase", [self](const ArgBundle& result) {
    if (MatchThreeGame* game = self.get()) game->OnPurchaseExtraMoves(result);
  });
  args.AddListner("OnPurchaseTreasureExtraMoves", [self](const ArgBundle& result) {
    if (MatchThreeGame* game = self.get()) game->OnPurchaseTreasureExtraMoves(result);
  });
  // The number of purchases so far, not of moves: it is 0 at an attempt's first offer.
  args.PutInt("ExtraMovesCount", ExtraMovePurchaseCount);
  Ports::Popups().ShowPopup("OutofMovesPopup", args);
}

namespace {
// Run when the bought moves land on the counter: the per-frame step adds them.
void ContinueAfterPurchase() {
  if (ILevelHud* hud = ILevelHud::Current()) {
    hud->ToggleDim(false, true);
    hud->ToggleDim(false, false);
  }
  if (IScaleformUI* facade = Facade()) facade->SetShouldContinue(true);
}

void AnimateBoughtMoves(int32_t amount) {
  ILevelHud* hud = ILevelHud::Current();
  // Without a HUD there is no animation whose end could resume play, so play resumes at once.
  // Otherwise the moves would be paid for and the level would stay stopped.
  if (hud == nullptr) {
    ContinueAfterPurchase();
    return;
  }
  if (amount > 0) hud->ToggleDim(true, false);
  else hud->ToggleDim(false, false);
  hud->CreateMovesAddingAnimation(amount, [](const ArgBundle*) { ContinueAfterPurchase(); }, "Move");
}
}  // namespace

// Asks the account service for the purchase and grants the moves only when it succeeds. The values
// are copied out of result first, because the answer may arrive after that bundle is gone.
void MatchThreeGame::OnPurchaseExtraMoves(const ArgBundle& result) {
  const int32_t cost = result.GetInt("ExtraMoveCost", 0);
  const int32_t rowIndex = result.GetInt("ExtraMovesCount", 0);
  const bool alertShown = result.GetBool("ShownEldermossDwimbleAlert", true);
  const Engine::Ref<MatchThreeGame> self(this);
  AccountService::Instance().PurchaseExtraMoves(
      ExtraMovePurchaseCount + 1, cost, PlayerData::CURRENCY_CO, [self, cost, rowIndex, alertShown](const auto& response) {
        MatchThreeGame* game = self.get();
        if (game == nullptr) return;
        if (!response.IsSuccess()) {
          const auto& error = response.error;
          // Every failed purchase leads back to the offer. Being unable to afford the moves is an
          // expected answer, and it is also logged as a warning.
          if (error && error->playFabError && static_cast<int32_t>(error->playFabError->Error) == ItemNotAffordable)
            Engine::Debug::LogWarning(error->playFabError->ErrorMessage);
          game->ShowOutofMovesPopup();
          return;
        }
        LoadBalances(response);
        // The row counts from zero and sets the counter, which chooses the tiles and the event
        // before it goes up by one. Row 0 gives no tiles, extraMoves1 and a counter of 1. Row 2
        // gives the small and homing bombs, extraMoves3 and a counter of 3.
        game->ExtraMovePurchaseCount = rowIndex;
        game->CheckingExtramovesBooster(game->ExtraMovePurchaseCount);
        const int32_t count = game->ExtraMovePurchaseCount;
        GameEventTrigger::Trigger(count == 0   ? eGameEvent::extraMoves1
                                  : count == 1 ? eGameEvent::extraMoves2
                                               : eGameEvent::extraMoves3);
        // Must be set before AnimateBoughtMoves, which resumes play at once when there is no HUD.
        // It is written each time because a treasure purchase stores a different amount here.
        game->ExtraMoveAmount = 5;
        ++game->ExtraMovePurchaseCount;
        AnimateBoughtMoves(5);
        if (game->boosterHandler) game->boosterHandler->EnableBoosters(true);
        game->TrackExtraMovesAmplitudeEvent(cost, rowIndex, alertShown, false);
      });
}

void MatchThreeGame::OnPurchaseTreasureExtraMoves(const ArgBundle& result) {
  const auto treasure = TuningData::Instance().Get<TreasureHuntEvent>();
  const TreasureHuntEvent::ExtraMove* option = treasure ? treasure->GetExtraMove(result.GetInt("ExtraMoveBuyIdx", 0)) : nullptr;
  // Missing tuning or an unknown option ends the purchase before anything is spent.
  if (option == nullptr) return;
  // The callback runs after treasure has gone out of scope, so it gets a copy of the amount and
  // not the option pointer.
  const int32_t amount = option->Amount;
  const int32_t shownCost = result.GetInt("ExtraMoveCost", 0);
  const int32_t shownCount = result.GetInt("ExtraMovesCount", 0);
  const Engine::Ref<MatchThreeGame> self(this);
  // The price charged is the tuning option's own. The cost shown in the pop-up is used for
  // analytics only.
  AccountService::Instance().SpendCurrency(
      "buy_extra_moves", option->Cost, PlayerData::CURRENCY_CO,
      [self, amount, shownCost, shownCount](const auto& response) {
        MatchThreeGame* game = self.get();
        if (game == nullptr) return;
        // A success that brings no currencies is handled as a failure: no moves are granted and
        // the offer is shown again.
        if (!response.IsSuccess() || !response.Result || response.Result->Currencies.empty()) {
          game->ShowOutofMovesPopup();
          return;
        }
        LoadBalances(response);
        // Must follow LoadBalances, so that the displayed coins are those left after the spend.
        if (PlayerData* player = Player()) player->DisplayCoinsProperty.SetValue(player->TotalCoins());
        game->ExtraMoveAmount = amount;
        ++game->ExtraMovePurchaseCount;
        AnimateBoughtMoves(amount);
        game->TrackExtraMovesAmplitudeEvent(shownCost, shownCount, false, true);
      });
}

// Picks the tiles by the purchase number. Zero and below give none, and 4 and above share the last
// pair.
std::vector<EBlockType> MatchThreeGame::ExtramovesBoosters(int32_t purchaseCount) {
  switch (purchaseCount) {
    case 1: return {EBlockType::PowerTileHorizontal, EBlockType::PowerTileVertical};
    case 2: return {EBlockType::PowerTileSmallBomb, EBlockType::PowerTileHomingBomb};
    case 3: return {EBlockType::PowerTileBigBomb, EBlockType::PowerTileHomingBomb};
    default: break;
  }
  if (purchaseCount >= 4) return {EBlockType::PowerTileRainbowBomb, EBlockType::PowerTileBigBomb};
  return {};
}

void MatchThreeGame::CheckingExtramovesBooster(int32_t purchaseCount) {
  // Moves bought in a treasure hunt level come without power tiles.
  if (LevelHelper::IsTypeOfTreasureHuntEvent()) return;
  const std::vector<EBlockType> tiles = ExtramovesBoosters(purchaseCount);
  MatchThreeBoard* owner = board.get();
  if (tiles.empty() || owner == nullptr) return;
  BoardBoosterDrops(*owner).SetExtramoveBoosters(tiles);
}

void MatchThreeGame::TrackExtraMovesAmplitudeEvent(int32_t extraMovesCost, int32_t extraMovesCount, bool alertShown,
                                                   bool isTreasureEvent) {
  const PlayerData* player = Player();
  const int32_t coins = player != nullptr ? player->TotalCoins() : 0;
  std::map<std::string, std::string> properties;
  std::string eventName;
  if (isTreasureEvent) {
    eventName = "treasure_buy_extra_moves";
    properties["LevelType"] = "treasure";
    properties["level_name"] = LevelHelper::SelectedLevelName(SelectedIndex()).value_or("");
    properties["balance_coins"] = std::to_string(coins - extraMovesCost);
    properties["total_coins"] = std::to_string(coins);
    properties["coins_used"] = std::to_string(extraMovesCost);
    properties["amount_moves"] = std::to_string(extraMovesCount);
  } else {
    // The count is the one from before this purchase, so 0 is the first buy and 1 or more is a
    // repeat.
    eventName = extraMovesCount < 1 ? "buy_5_moves" : "buy_5_moves_repeat";
    properties["total_coins"] = std::to_string(coins);
    // Sent as a percentage: a progress of 0.25 goes out as 25.
    properties["Level_Progress"] = System::Format("{0}", LevelProgress() * 100.0f);
    properties["coins_used"] = std::to_string(extraMovesCost);
    properties["balance_coins"] = std::to_string(coins - extraMovesCost);
    properties["ShowingEldermossDwimble"] = alertShown ? "True" : "False";
    Ports::Analytics().AppendDifficultyLog(properties);
  }
  Ports::Analytics().LogEventWithinSession(eventName, properties);
}

// Reports the attempt as lost, at most once, and not in designer mode or after a win. CoinsEarned
// and CoinsSpent are sent as 0.
void MatchThreeGame::LevelFailure() {
  GameData* data = GameData::Instance();
  if (GameData::IsLevelDesignMode() || IsQuitGame || data == nullptr || data->JustCompletedLevel) return;
  LevelCompleteRequest request;
  const int32_t index = SelectedIndex();
  request.LevelName = LevelHelper::SelectedLevelName(index).value_or("");
  request.LevelCompleted = false;
  request.Level = index + 1;
  request.UnlimitedLives = data->GetPlayerData() && data->GetPlayerData()->UnlimitedLives();
  request.CoinsEarned = 0;
  request.CoinsSpent = 0;
  // Set before the request goes out, so that a second call made while it is running stops at the
  // check above. ResetAttempt clears it for the next attempt.
  IsQuitGame = true;
  data->RequestLevelCompleteFail(request);
}

// ---- leaving

void MatchThreeGame::TryAgain() {
  if (GameData* data = GameData::Instance()) data->LoadSceneFromScaleform(data->CurrentActiveLevel(), false, false);
}

void MatchThreeGame::ReturnToMap(ExitGame exitGame) {
  // Indexed by the value of ExitGame, so the names must keep the order of that enum. A new exit
  // needs a name here, or the read goes past the end.
  static constexpr const char* Names[] = {"Unknown", "Win", "Fail", "Quit"};
  Engine::Debug::Log(System::Format("[Trace] [MatchThreeGame] ReturnToMap : {0}", Names[static_cast<int32_t>(exitGame)]));
  MatchThreeGame* game = Instance();
  // A fail or a quit is reported only if the attempt has started. This has to come before the
  // replay below, because ResetAttempt clears the flags that LevelFailure relies on.
  if ((exitGame == ExitGame::Fail || exitGame == ExitGame::Quit) && game != nullptr && game->IsStartGame)
    game->LevelFailure();
  GameData* data = GameData::Instance();
  if (data == nullptr) return;
  data->CleanupPregameBoosters();
  // Leaving the second level after the first win fetches the remote tuning; the map (or the level
  // played again in place) waits for it, and a reload that failed lets it go on all the same.
  const auto info = data->GetLevelInfo();
  // Stays empty when there is nothing to wait for, and PlayAgainAfter then restarts the level at
  // once.
  std::function<bool()> waiting;
  if (info && info->LevelsCompleted() == 1 && info->selectedLevelIndex == 1) waiting = StartTuningReload();
  // A quit leaves the level whoever asked for it again.
  if (game != nullptr && game->replayLevel && exitGame != ExitGame::Quit && game->PlayAgainAfter(waiting)) return;
  // Reached on a quit, when no replay was asked for or when it was refused. The wish is dropped so
  // that it cannot affect a later exit.
  if (game != nullptr) game->replayLevel = false;
  const IScaleformUI* facade = Facade();
  // A scene load already under way is left alone, so the map is not requested on top of it.
  if (facade != nullptr && facade->LoadingNewScene()) return;
  data->LoadSceneFromScaleform("WorldMap", false, true, nullptr, waiting);
}

void MatchThreeGame::LeaveUnplayableLevel(const std::string& what, const std::string& why) {
  Engine::Debug::LogError("[ MatchThreeGame ] " + what + " cannot be played: " + why);
  // Trying again cannot mend it: both ways out lead back to the map.
  Debugger::ErrorHandler::VerifyError(std::make_exception_ptr(std::runtime_error(why)), what,
                                      [] { ReturnToMap(ExitGame::Quit); },
                                      Debugger::ErrorHandler::Response::ReturnToMainMenu);
}

std::function<bool()> MatchThreeGame::StartTuningReload() {
  // Shared between the reload's callback and the returned function, since both outlive this call.
  // The function gives true while the reload is running, and the callback ends the wait on failure
  // as well as on success.
  auto running = std::make_shared<bool>(true);
  // A reload that did not start may never call back. An empty function tells the caller not to
  // wait, where one reading the flag would hold it forever.
  if (!Ports::ContentReload().ReloadTuningAndCatalog([running](bool /*success*/) { *running = false; })) return {};
  return [running] { return *running; };
}

// Restarts the board in place but leaves the fields of ResetAttempt alone. Without a board, the
// counters are still cleared and the rest is skipped.
void MatchThreeGame::ResetLevel() {
  isPartyTime = false;
  numVictoryBombsCount = numBoostersUsed = numLimitsUsed = numMovesPurchased = coinsTotal = 0;
  ClearChainNumber();
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr) return;
  // The old board is cleared before the level is applied to it, and the state changes last, so
  // that PostMatches begins on the newly dealt board.
  owner->ResetBoard();
  ApplyTutorialDataLoad(nullptr);
  ApplyLoadedLevel();
  ClearHint();
  owner->ChangeState(MatchThreeState::PostMatches);
  reshuffledBoard = true;
}

// The saved copy of the level is required because PlayAgain restores from it. The player also
// needs at least one life or unlimited lives.
bool MatchThreeGame::CanPlayAgain() const {
  const GameData* data = GameData::Instance();
  if (data == nullptr || board.get() == nullptr || !activeLevel || !levelAsLoaded_ || GameData::IsLevelDesignMode() ||
      !LevelHelper::IsCurrentRegularLevelData())
    return false;
  const auto player = data->GetPlayerData();
  return player && (player->Lives() >= 1 || player->UnlimitedLives());
}

// True tells the caller not to load the map: the level has restarted, or a routine now waits and
// will finish the job. False leaves the way out to the caller.
bool MatchThreeGame::PlayAgainAfter(std::function<bool()> waiting) {
  if (!CanPlayAgain()) return false;
  if (!waiting) {
    const bool again = PlayAgain();
    replayLevel = false;
    return again;
  }
  StartRoutine(PlayAgainOnceReady(std::move(waiting)));
  return true;
}

// The function is taken by value so that the coroutine owns it while suspended. A reference would
// dangle once PlayAgainAfter has returned.
Engine::Routine MatchThreeGame::PlayAgainOnceReady(std::function<bool()> waiting) {
  co_await Engine::Wait::While(waiting);
  const bool again = PlayAgain();
  replayLevel = false;
  if (again) co_return;
  // ReturnToMap finished long ago, so a refused restart has to load the map from here. The wait is
  // already over, hence the empty function.
  if (GameData* data = GameData::Instance()) data->LoadSceneFromScaleform("WorldMap", false, true, nullptr, {});
}

bool MatchThreeGame::PlayAgain() {
  // Checked again because lives and game data may have changed during the wait for the tuning.
  if (!CanPlayAgain()) return false;
  GameData* data = GameData::Instance();
  MatchThreeBoard* owner = board.get();
  const auto player = data->GetPlayerData();
  // The board holds the same level object: it is set back where it stands.
  *activeLevel = *levelAsLoaded_;
  // Runs before ApplyLoadedLevel, so that whatever the level sets up is not cleared again
  // afterwards.
  ResetAttempt();
  data->JustCompletedLevel = false;
  // A win has moved the selection on to the next level: this one is played again.
  if (data->levelInfo && data->lastLevelPlayed >= 0) data->levelInfo->SetSelectedLevelIndex(data->lastLevelPlayed);
  if (ILevelHud* hud = ILevelHud::Current()) hud->InitializeLevelHud();
  // The last finale's banner may have been cut off mid-phrase: the next finale waits for none.
  if (ChainBanner* banner = HudChainBanner()) banner->SetBannerState(ChainBanner::EBannerState::None);
  // The restart of ResetLevel, from a board that has ended: dealt as a loaded level is, whose
  // first round grows its roots as any other.
  isPartyTime = false;
  numVictoryBombsCount = numBoostersUsed = numLimitsUsed = numMovesPurchased = coinsTotal = 0;
  ClearChainNumber();
  // A won board refuses every change of state: it lets go of its result and comes to rest first.
  owner->turn.SetGameResult(GameResult::None);
  // The reserved state is taken out and thrown away, so that one left by the ended round cannot be
  // entered in the new one.
  owner->turn.TakeReservedState();
  owner->Initial(MatchThreeState::Idle, owner->Current());
  // A won board's finale hid its blocks and their parents: the new deal shows them again.
  for (MatchThreeBlock* block : owner->BlockGridAll())
    if (block != nullptr) block->gameObject()->SetActive(true);
  // Back blocks are not part of the block grid above and need a pass of their own. Cells without
  // one give null.
  for (int32_t x = 0; x < owner->gridX; ++x)
    for (int32_t y = 0; y < owner->gridY; ++y)
      if (MatchBaseBlock* back = owner->GetBackBlock(x, y)) back->gameObject()->SetActive(true);
  for (Engine::GameObject* parent : {owner->puzzleWellParent.get(), owner->middleParent.get(), owner->gridPropParent.get(),
                                     owner->unmaskParent.get()})
    if (parent != nullptr) parent->SetActive(true);
  for (const auto& [layer, root] : owner->LayerRoots)
    if (Engine::GameObject* object = root.get()) object->SetActive(true);
  owner->ResetBoard();
  // The play's counts go with it: the goals are read from them.
  owner->statistics.ClearedBlocks = {};
  owner->statistics.SpawnCount = {};
  owner->statistics.SpawnRequests = {};
  owner->ClearForcedBlock();
  ApplyTutorialDataLoad(nullptr);
  ApplyLoadedLevel();
  ClearHint();
  // Both wallets restart from the coins the player has now, so the last attempt's spending does
  // not count in this one.
  StartingCoinWallet = CurrentCoinWallet = player->TotalCoins();
  // A treasure purchase may have left another amount here. With the count back at zero, the next
  // offer is again the first.
  ExtraMoveAmount = 5;
  ExtraMovePurchaseCount = 0;
  SmartHint::IsPendingReset = true;
  // Set once the board is dealt and the counts are cleared, so that code testing it does not meet
  // a half-restored level.
  IsLoadCompleted = true;
  SetGoalToasty();
  return true;
}

// Returns the fields of one attempt to their starting values. A new field of that kind must be
// added here, or its value carries over when the level is played again. The wallets, the purchase
// count and the victory counters are set by PlayAgain itself.
void MatchThreeGame::ResetAttempt() {
  IsQuitGame = IsStartGame = false;
  hintTimer = 0.0f;
  hintFound = hintShown = false;
  chainCombo = 0;
  BonusCoinRewards = FinalCoinRewards = SkipCoinRewards = BoosterUsedCount = 0;
  usedBoosterName.clear();
  hasPurchasedProOfferMoves = hasPurchasedProOfferMovesHammer = false;
  moveTimeElapsed = 0.0f;
  IsReadyLazySusan = IsPlayerPuzzleMoved = IsDirtyObjectiveUI = false;
  RequestedExtraMovesVideo = false;
  totalTileDestoryCount = 0;
  boostTimer = -0.5f;
  boostLimit = -1;
  usedPregameBoosters.clear();
  generationCountDown = 0.0f;
  elapsedTime = 0.0f;
  random3BoosterCount = 0;
  lastCheckAfterFirework = false;
  playPowerMatchSound = false;
  powerMatchSoundType = PowerMove::None;
  usedBlockClearBooster = false;
  hasARootClearedThisRound = true;
  roundGrowthPending = false;
  morningSunCount = generateHourGlassCount = 0;
  remainingTimer = 0.0f;
  // ShowRewardsPanel adds to this total instead of setting it, so the last attempt's bonus would
  // otherwise be counted again.
  collectedMoons = 0;
  // While showLevelFail is set, showFailUI returns at once, and the new attempt could not show its
  // own failure.
  showLevelFail = isHavingStory = getExtra3Moves = false;
  WatchVideoCountForLevel = spellBookCollected = dwimbleWheelLevelCount = 0;
  finale = 0;
  refusedMoveUntil_ = 0.0f;
  // The difficulty assistant is set again from none, as on a load.
  previousMode.reset();
}

}  // namespace Harrowind::TQV::MatchThree
