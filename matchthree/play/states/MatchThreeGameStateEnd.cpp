/*
 * Carries a level from its last move to its result. On a win, the first state starts the
 * celebration, waits for the banner, then puts the board in Idle, whose updates step the finale
 * until the board reaches Victory. Victory reports the win to events and quests, settles the coins
 * and opens either the HUD's event panel or the complete popup. Fail has two paths, split by
 * whether the player has given up: one reports the loss and opens the closing popups, the other
 * shows the fail screen. The states share the level controller's flags and coin totals, so the
 * order of the steps inside each entry matters.
 */
#include "matchthree/play/states/MatchThreeGameStateEnd.h"

#include <algorithm>
#include <map>
#include <string>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/resources/MatchThreeGameResources.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/mechanics/finale/BoardFinaleSweeps.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/effects/ChainBanner.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"
#include "foundation/data/ConvertHelper.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/ITutorialManager.h"
#include "session/player/PlayerData.h"
#include "session/hub/TQVObjectiveEvents.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MagicPotData.h"
#include "session/ports/StorePort.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using EventSystem::TQVEventType;

::LevelInfo* CurrentLevelInfo() {
  // Null without session data, so callers have to test it.
  GameData* data = GameData::Instance();
  return data != nullptr ? data->GetLevelInfo().get() : nullptr;
}

// -1 stands for no level record.
int32_t SelectedLevelIndex() {
  const ::LevelInfo* info = CurrentLevelInfo();
  return info != nullptr ? info->selectedLevelIndex : -1;
}

bool IsEventResultLevel() {
  // Levels whose result is shown in the HUD's own panel instead of the complete popup. The
  // Mordquill tower is not among them and is tested separately where it matters.
  const TQVEventType type = LevelHelper::CurrentLevelDataType();
  return LevelHelper::IsTypeOfTrophyRoomEvent(type) || LevelHelper::IsTypeOfTreasureHuntEvent() ||
         LevelHelper::IsTypeOfTravelEvent(type);
}

// The streak and collect-objective events count the win where they run; the villain tower takes
// its own hook here. The climb levels hand theirs over through the result panel.
void TellEventsOfVictory(MatchThreeGame& game) {
  // An event may be valid in the level and still have no hooks, so both are tested.
  for (const TQVEventType counted : {TQVEventType::Streak, TQVEventType::CollectObjective}) {
    if (!LevelHelper::IsValidEventInLevel(counted)) continue;
    if (auto* hooks = EventSystem::TQVEventLookup::Get(counted).hooks) hooks->OnLevelComplete();
  }
  EventSystem::ITQVEventInterface* event = game.currentEventObj();
  if (event && LevelHelper::IsMordquillTowerEvent(LevelHelper::CurrentLevelDataType())) {
    const ArgBundle result = game.LevelResultBundle();
    event->OnLevelComplete(&result);
  }
}

// The fallback is used when there is no manager and also when the manager returns no text for the
// id.
std::string LocalizedText(const std::string& id, const std::string& fallback) {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr ? manager->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

// What the result panel shows of a won climb level: the step just reached and the next one.
ArgBundle EventResultBundle(const MatchThreeGame& game, const EventSystem::ITQVEventInterface& event) {
  ArgBundle bundle;
  bundle.PutBool("UnlimitedLives", game.UnlimitedLives);
  bundle.PutString("Title", LocalizedText("id_dodididu_word_1", "Vadoravididive"));
  LevelHelper::FillOut_CurrLevelInfo(bundle, CurrentLevelInfo());
  // With five steps in all, step 2 shows "Step 2/5" and then "Step 3/5"; step 4 shows "Step 4/5"
  // and then the final step text; step 5 shows the final step text and then the congratulation.
  const int32_t s = event.StepDisplayNum();
  const int32_t n = s + 1;
  const int32_t m = event.maxStep();
  const std::string step = LocalizedText("id_ui_105", "Step");
  if (s == m) {
    bundle.PutString("currStep", LocalizedText("id_string_56", "Final Step"));
    bundle.PutString("nextStep", LocalizedText("id_string_55", "Congratultions"));
  } else {
    bundle.PutString("currStep", step + System::Format(" {0}/{1}", s, m));
    bundle.PutString("nextStep", n == m ? LocalizedText("id_string_56", "Final Step") : step + System::Format(" {0}/{1}", n, m));
  }
  if (LevelHelper::IsTypeOfTreasureHuntEvent()) bundle.PutString("intro", System::Format("intro TH {0}", s));
  return bundle;
}

// The climb level's loss as its event's schedule row names it.
void LogEventLevelFail(const EventSystem::ITQVEventInterface* event, std::map<std::string, std::string> difficulty) {
  // Without an event nothing is logged.
  if (!event) return;
  const auto* row = event->Info();
  std::map<std::string, std::string> properties{{"event_steps", std::to_string(event->currStep() + 1)},
                                                {"Unique_Id", std::to_string(event->UniqueId())}};
  // emplace keeps a key that is already there, so a difficulty entry cannot replace event_steps or
  // Unique_Id.
  for (auto& [key, value] : difficulty) properties.emplace(key, value);
  Ports::Analytics().LogEventWithinSession((row && row->nick ? *row->nick : std::string()) + "_LevelFail", properties);
}

// Fails in a row at which the pro moves offer, and the pro moves-and-hammer offer, show.
constexpr int32_t ProOfferMovesTrigger = 3;
constexpr int32_t ProOfferMovesHammersTrigger = 5;

// A failure counts toward the fails in a row when the attempt was really played.
bool AttemptCounted(const MatchThreeGame& game) {
  const LevelData* level = game.activeLevel.get();
  if (level == nullptr) return false;
  // Under a move limit, an untouched counter means nothing was played. With a limit of 20 and 5
  // moves bought, 25 remaining does not count and 24 does. Time-limited levels and unlimited lives
  // count regardless.
  return level->setting.limitType == ELimitType::TimeLimit ||
         game.remainingLimit() != level->setting.limit + game.numMovesPurchased || game.UnlimitedLives;
}

// Factor for the coins of a won level; a missing level or another difficulty leaves them
// unchanged.
int32_t DifficultyMultiplier(const LevelData* level) {
  if (level == nullptr) return 1;
  switch (level->setting.difficulty) {
    case ELevelDifficulty::Hard: return 2;
    case ELevelDifficulty::VeryHard: return 3;
    default: return 1;
  }
}
}  // namespace

// ---- PlayingWinAnimation

void MatchThreeGameStatePlayingWinAnimation::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  if (owner == nullptr || game == nullptr) return;
  // A second entry in the same play must not start the celebration again, so the board goes
  // straight back to Idle. OnReset clears the flag for the next play.
  if (isWinAnimationStart) {
    owner->ChangeState(MatchThreeState::Idle, true);
    return;
  }
  isWinAnimationStart = true;
  // OnUpdate does nothing until this is set, and the idle state holds back its inactivity event
  // while it is.
  game->isPartyTime = true;
  // Moves left or power tiles still on the board become the finale's fireworks.
  const bool movesLeft = game->activeLevel && game->activeLevel->setting.limitType == ELimitType::MoveLimit &&
                         game->remainingLimit() > 0;
  const std::vector<MatchThreeBlock*> blocks = owner->BlockGridAll();
  const bool powerLeft =
      std::any_of(blocks.begin(), blocks.end(), [](const MatchThreeBlock* block) { return block->IsPowerTile(); });
  // The sound announces the fireworks, so it is left out when neither moves nor power tiles
  // remain.
  if ((movesLeft || powerLeft) && game->Res && game->Res->partyTimeSound)
    MatchFXController::PlayAudio(game->Res->partyTimeSound, 0.0f, 1.0f);
  // Event levels get no rewards panel; their target panel is hidden instead.
  if (!IsEventResultLevel()) game->ShowRewardsPanel();
  else if (ILevelHud* hud = ILevelHud::Current()) hud->ToggleTargetPanel(false);
  if (ChainBanner* banner = game->HudChainBanner()) banner->PlayPhrase(EBannerPhrases::EndRound);
}

void MatchThreeGameStatePlayingWinAnimation::OnUpdate() {
  MatchThreeBoard* owner = board();
  MatchThreeGame* game = Context();
  // Holds the handover until the banner has finished. Once an end-game mode is set the finale is
  // already under way, and choosing a mode again would restart the choice.
  if (owner == nullptr || game == nullptr || !game->isPartyTime || !game->IsChainBannerFinished() ||
      game->HasEndGameMode())
    return;
  game->ClearHint();
  const TQVEventType type = LevelHelper::CurrentLevelDataType();
  // These levels go to their result without fireworks. Travel levels are not in this test, though
  // their result also goes to the HUD panel, so they still get a finale.
  if (LevelHelper::IsTypeOfTrophyRoomEvent(type) || LevelHelper::IsTypeOfTreasureHuntEvent() ||
      LevelHelper::IsMordquillTowerEvent(type)) {
    game->Finale().SkipFinale();
    if (owner->Current() != MatchThreeState::Victory) owner->ChangeState(MatchThreeState::Idle, true);
    return;
  }
  // Without an active level the board is treated as ScoreAttack and gets the clearing finale.
  const ELevelType levelType = game->activeLevel ? game->activeLevel->setting.levelType : ELevelType::ScoreAttack;
  // The idle state runs the finale from the next frame; a finale that ends at once leaves the
  // board in Victory already.
  if (owner->Current() != MatchThreeState::Victory) owner->ChangeState(MatchThreeState::Idle, true);
  switch (levelType) {
    case ELevelType::Mud:
    case ELevelType::Alchemy:
    case ELevelType::GrowCrops:
    case ELevelType::Collect:
    case ELevelType::BossAttack:
      // Levels with a goal to reach first generate power blocks; bonus levels enter the same mode
      // through their own finale state.
      game->Finale().SetLevelCelebration(EndGameMode::PowerBlockGenerationMode, game->IsTypeOfBonusLevel()
                                                                                    ? FinaleState::BonusFinale
                                                                                    : FinaleState::Generation);
      break;
    case ELevelType::ScoreAttack:
    case ELevelType::TimeAttack:
      // Score and time levels generate nothing and start by clearing what is on the board.
      game->Finale().SetLevelCelebration(EndGameMode::PowerBlockClearMode, FinaleState::ClearBlocks);
      break;
    case ELevelType::Feed:
      // The idle state calls CheckEndRound only while this flag is false, so it is lowered before
      // the firework mode begins.
      game->lastCheckAfterFirework = false;
      game->Finale().SetLevelCelebration(EndGameMode::FireworkNumBlocksMode, FinaleState::ClearBlocks);
      break;
    default: break;
  }
  // Runs for each level type that reaches the switch, including those for which no mode was
  // chosen.
  game->PostLevelCelebration();
}

// ---- Victory

MatchThreeGameStateVictory::MatchThreeGameStateVictory(MatchThreeBoard& context)
    : BaseMatchThreeGameState(context, MatchThreeState::Victory) {
  // Taken once when the state object is made and shared from then on, unlike CurrentLevelInfo,
  // which asks the session at each call.
  if (GameData* data = GameData::Instance()) levelInfo = data->GetLevelInfo();
}

bool MatchThreeGameStateVictory::checkVictoryConditions() {
  MatchThreeGame* game = Context();
  MatchThreeBoard* owner = board();
  // A missing controller, board or level counts as not won.
  return game != nullptr && owner != nullptr && game->activeLevel && checkVictoryConditions(*owner, *game->activeLevel);
}

bool MatchThreeGameStateVictory::checkVictoryConditions(MatchThreeBoard& board, const LevelData& level) {
  // Asking has a side effect: a skipped level wins whatever the board looks like, and the mark is
  // used up, so the next call judges the real goals.
  if (GameData* data = GameData::Instance(); data != nullptr && data->LevelSkipped()) {
    data->SetLevelSkipped(false);
    return true;
  }
  // Only TileClear and TileDrop are judged by the conditions below. None can never be won here,
  // and other victory types count as met at once.
  switch (level.setting.victoryType) {
    case EVictoryType::None: return false;
    case EVictoryType::TileClear:
    case EVictoryType::TileDrop: break;
    default: return true;
  }
  // The counts must be refreshed before the loop, which reads the number of blocks left from the
  // board's statistics.
  board.RefreshBlockTypeCount(false);
  for (const VictoryCondition& condition : level.victoryConditions) {
    // A positive value asks for that many cleared: 12 fails at 11 and passes at 12. Zero asks that
    // no block of the type is left. A negative value is ignored, and an empty list of conditions
    // counts as won.
    if (condition.numValue > 0) {
      if (board.GetClearedBlockCount(condition.piece, false) < condition.numValue) return false;
    } else if (condition.numValue == 0) {
      if (board.statistics.BlockTypeCount(condition.piece.blockType) != 0) return false;
    }
  }
  return true;
}

namespace {

// A first-time win while the pot collects lengthens the streak and adds its coins.
void FillMagicPotOnWin() {
  GameData* hub = GameData::Instance();
  PlayerData* player = hub ? hub->playerData.get() : nullptr;
  // Also covers a missing session or player: nothing is changed or saved.
  if (player == nullptr || !player->IsMagicPotApplicableOnLevel()) return;
  const auto tuning = TuningData::Instance().Get<KTZ::TQV::Playfab::MagicPotData>();
  if (!tuning) return;
  // The streak grows before the coins are looked up, so a win on a streak of 2 is paid as 3 wins.
  // Without tuning data the function has already returned, and the streak stays as it was.
  player->MagicPot.IncrementWinStreak();
  player->MagicPot.AddCoins(tuning->GetRewardCoinsForWins(player->MagicPot.WinStreak), tuning->MaxCapacity);
  player->SaveMagicPot();
}

// Giving a level up breaks the streak.
void BreakMagicPotStreak() {
  // The fail state calls this only once the player has given up, so a fail that still leads to the
  // fail screen keeps the streak.
  GameData* hub = GameData::Instance();
  PlayerData* player = hub ? hub->playerData.get() : nullptr;
  if (player == nullptr || !player->IsMagicPotApplicableOnLevel()) return;
  player->MagicPot.ResetWinStreak();
  player->SaveMagicPot();
}

}  // namespace

void MatchThreeGameStateVictory::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  // Level design mode stops here: no events, rewards or popup.
  if (GameData::IsLevelDesignMode()) return;
  MatchThreeGame* game = Context();
  if (game == nullptr) return;
  GameEventTrigger::Trigger(eGameEvent::levelCompleteAhead);
  SendStateEvent("game_state_Victory");
  // OnUpdate leaves the board visible for this one second.
  timeHideBoard = Engine::Time::time() + 1.0f;
  bool showPopup = false;
  const TQVEventType type = LevelHelper::CurrentLevelDataType();
  TellEventsOfVictory(*game);
  EventSystem::ITQVQuestCounter* quests =
      LevelHelper::IsValidEventInLevel(TQVEventType::DailyQuest) ? EventSystem::TQVObjectiveEvents::Quests() : nullptr;
  // The win is noted here, but Commit follows at the end of the entry, after the coins are known.
  if (quests) quests->levelWon();
  // Before the completion is counted: the pot fills only on a level never completed.
  FillMagicPotOnWin();
  if (IsEventResultLevel()) {
    if (EventSystem::ITQVEventInterface* event = game->currentEventObj(); event) {
      const ArgBundle result = EventResultBundle(*game, *event);
      // Without a HUD there is no panel to wait for: the event takes the win at once.
      if (ILevelHud* hud = ILevelHud::Current())
        hud->ShowWin(result, event->IsWinRewardStep(), event->StepDisplayNum() + 1, event->maxStep(), event);
      else
        event->OnLevelComplete(&result);
    }
  } else if (!LevelHelper::IsMordquillTowerEvent(type)) {
    // Event, bonus and no-next-level plays do not add to the level's completion count, though they
    // still reach the coin steps below.
    const bool counts = !GameData::IsNoNextLevelMode && !LevelHelper::IsCurrentEventLevelData() &&
                        !LevelHelper::IsCurrentBonusLevelData() && !game->IsTypeOfBonusLevel();
    if (counts && levelInfo) levelInfo->IncrementLevelNumOfTimesCompleted(-1);
    // The plain reward is kept before the difficulty factor is applied in place: 50 coins on a
    // Hard level leave 50 here and 100 in FinalCoinRewards.
    game->debugNormalCoinRewards = game->FinalCoinRewards;
    game->FinalCoinRewards *= DifficultyMultiplier(game->activeLevel.get());
    // The property is set before the HUD is told that the rewards are final.
    game->ActiveCoinRewardProperty.SetValue(game->FinalCoinRewards);
    if (ILevelHud* hud = ILevelHud::Current()) {
      hud->RewardsFinalized();
      hud->ToggleSkipFinalePanel(false);
    }
    showPopup = true;
  }
  // Called for each kind of level: event and tower levels pass false and get the coin animation
  // and the log line without the popup.
  ShowCompletePopup(showPopup, nullptr);
  if (quests) {
    // Comes after the difficulty factor, so the quests count the coins as finally awarded. Event
    // and tower levels skip that factor.
    quests->EarnCoins(game->FinalCoinRewards);
    quests->Commit();
  }
  Engine::Debug::Log(System::Format("Level Complete{0}", SelectedLevelIndex()));
  // The opening level is behind the player: the next start goes to the map.
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->playerData)
    if (ConvertHelper::ToInt32(hub->playerData->GetTutorialVariable("intro_story"), 0) < 1)
      hub->playerData->SetTutorialVariable("intro_story", "1");
  ITutorialManager* tutorial = ITutorialManager::Current();
  // The wait starts only for a tutorial that is running and unfinished; otherwise OnUpdate goes
  // straight to its timer.
  if (tutorial != nullptr && tutorial->IsRunning() && !tutorial->IsFinished()) {
    tutorial->Trigger(TutorialTriggerType::levelComplete, "");
    isWaitingForTutorial = true;
  }
}

// The popup is given the controller's own level result.
void MatchThreeGameStateVictory::ShowCompletePopup(bool showPopup, const ArgBundle* /*bundle*/) {
  MatchThreeGame* game = Context();
  if (game == nullptr) return;
  if (ILevelHud* hud = ILevelHud::Current()) hud->PlyCoinRewardAnimation();
  const int32_t limit = game->activeLevel ? game->activeLevel->setting.limit : 0;
  Engine::Debug::Log(System::Format("Moves{0}Completed In:{1}Remaining:{2}PurchseExtraMoves{3}WatchVideo{4}", limit,
                                    game->movesUsed, game->remainingLimit(), game->movesAddedOnExtramovesPurchase,
                                    game->movesAddedOnWatchVideo));
  const ArgBundle result = game->LevelResultBundle();
  if (!showPopup) return;
  Ports::Popups().ShowPopup("LevelCompletePopup", result);
}

void MatchThreeGameStateVictory::UpdateLevelFinish() {
  MatchThreeGame* game = Context();
  // The score goes to the record taken at construction; without that record or the controller
  // nothing is stored.
  if (levelInfo && game != nullptr) levelInfo->SetMostRecentScore(game->pointsTotal);
}

void MatchThreeGameStateVictory::OnUpdate() {
  // While the tutorial runs the board stays visible, even past timeHideBoard. A manager that has
  // gone counts as complete, so the wait cannot hang on it. The score is stored on the frame the
  // wait ends, and hiding can begin on the next update.
  if (isWaitingForTutorial) {
    const ITutorialManager* tutorial = ITutorialManager::Current();
    if (tutorial != nullptr && !tutorial->IsTutorialComplete()) return;
    isWaitingForTutorial = false;
    UpdateLevelFinish();
    return;
  }
  // Event levels keep their board behind the HUD panel; it is hidden when the state is left.
  if (IsEventResultLevel()) return;
  MatchThreeBoard* owner = board();
  if (owner == nullptr || Engine::Time::time() <= timeHideBoard) return;
  Engine::GameObject* well = owner->puzzleWellParent.get();
  // Testing the well first keeps the sweep from running again on each frame once the well is
  // inactive.
  if (well != nullptr && well->activeSelf()) BoardFinaleSweeps(*owner).HideBoardObjects();
}

void MatchThreeGameStateVictory::OnLeave() {
  // Hides the board without looking at the timer, which covers leaving early and the event levels
  // that OnUpdate skips.
  if (MatchThreeBoard* owner = board()) BoardFinaleSweeps(*owner).HideBoardObjects();
}

// ---- Fail

void MatchThreeGameStateFail::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  MatchThreeGame* game = Context();
  if (game == nullptr) return;
  if (game->boosterHandler) game->boosterHandler->EnableBoosters(false);
  // Started afresh so that nothing from an earlier fail reaches the popup or the events.
  args = ArgBundle();
  std::map<std::string, std::string> difficulty;
  // Filled before it goes into args; the same map is used again for the event's log entry.
  Ports::Analytics().AppendDifficultyLog(difficulty);
  args.PutObject("DynamicDifficulty", difficulty, true);
  GameEventTrigger::Trigger(eGameEvent::levelFailed);
  // Decides the whole entry: only a player who has given up has the loss reported to quests and
  // events here. Otherwise the entry ends at the fail screen.
  const bool gaveUp = game->ShouldQuit();
  if (gaveUp) {
    if (LevelHelper::IsValidEventInLevel(TQVEventType::DailyQuest))
      if (auto* quests = EventSystem::TQVObjectiveEvents::Quests()) quests->levelLost();
    BreakMagicPotStreak();
    EventSystem::ITQVEventInterface* event = game->currentEventObj();
    if (IsEventResultLevel()) {
      // The event hears of the loss once the panel's fail animation has ended.
      const Engine::Ref<MatchThreeGame> self(game);
      // The panel may call this after the controller is gone, so it holds a reference and asks for
      // the current event only when it runs. Without a HUD it is called at once, so the event
      // still hears of the loss.
      std::function<void()> reported = [self] {
        if (!self) return;
        if (EventSystem::ITQVEventInterface* current = self->currentEventObj()) current->OnLevelFail();
      };
      if (ILevelHud* hud = ILevelHud::Current()) hud->ShowFailure(std::move(reported));
      else reported();
      LogEventLevelFail(event, difficulty);
      IncreaseEventStepFail();
    } else {
      if (LevelHelper::IsValidEventInLevel(TQVEventType::Streak))
        if (auto* streak = EventSystem::TQVEventLookup::Get(TQVEventType::Streak).hooks) streak->OnLevelFail(&args);
      // The try-again path tells the event directly, before any popup opens.
      if (event) event->OnLevelFail(&args);
      // An end-game-loop level never offers: its give-up goes straight to try-again.
      const std::optional<ArgBundle> offer =
          LevelHelper::IsTypeOfEndGameLoopEvent() ? std::nullopt : CheckOneTimeOffers();
      // Only one popup opens here. Closing the offer opens the try-again popup, so the player gets
      // there either way.
      if (offer) Ports::Popups().ShowPopup("OneTimeOfferPopup", *offer);
      else Ports::Popups().ShowPopup("LevelTryagainPopup", args);
    }
    // Told on both the event-panel path and the try-again path.
    if (LevelHelper::IsValidEventInLevel(TQVEventType::CollectObjective))
      if (auto* collect = EventSystem::TQVEventLookup::Get(TQVEventType::CollectObjective).hooks)
        collect->OnLevelFail(&args);
  }
  ::LevelInfo* info = CurrentLevelInfo();
  const int32_t selected = SelectedLevelIndex();
  // Leaving an untouched level through the quit screen does not lengthen the run of fails.
  if (info != nullptr && game->playerTriggeredQuitScreen && AttemptCounted(*game)) {
    info->SetCurrentFailedLevel(selected);
    const int32_t fails = info->NumConsecutiveLevelFails() + 1;
    // The pro offers wait for their own count of fails in a row.
    const bool heldForOffer = (fails == ProOfferMovesTrigger && !game->hasPurchasedProOfferMoves) ||
                              (fails == ProOfferMovesHammersTrigger && !game->hasPurchasedProOfferMovesHammer);
    // With 2 fails stored and the moves offer not bought, fails is 3 and the stored count stays at
    // 2. If the offer was bought, 3 is written. The moves-and-hammer offer holds the count at 4 in
    // the same way.
    if (!heldForOffer && info->CurrentFailedLevel() == selected) info->SetNumConsecutiveLevelFails(fails);
  }
  // A player who gave up already has a panel or popup, so the fail screen is only for the others,
  // and it needs the session's UI.
  if (gaveUp || GameData::Instance() == nullptr || GameData::Instance()->sfUI() == nullptr) return;
  if (info != nullptr && info->CurrentFailedLevel() == selected)
    info->SetNumConsecutiveLevelFails(info->NumConsecutiveLevelFails() + 1);
  game->showFailUI();
}

std::optional<ArgBundle> MatchThreeGameStateFail::CheckOneTimeOffers() {
  const std::shared_ptr<ArgBundle> offer = Ports::Store().GetOneTimeOfferArgBundle();
  if (!offer) return std::nullopt;
  // The close listener is added to a local bundle, not to the one the store handed out.
  ArgBundle bundle = *offer;
  // Copied for the listener, which may run after this call has ended and after args has been
  // rebuilt by another entry.
  const ArgBundle failArgs = args;
  bundle.AddListner("OnClose", [failArgs](const ArgBundle&) {
    Ports::Popups().ShowPopup("LevelTryagainPopup", failArgs);
  });
  return bundle;
}

void MatchThreeGameStateFail::IncreaseEventStepFail() {
  // Without session data or its preferences the fail is not counted.
  if (GameData* data = GameData::Instance(); data != nullptr && data->Prefs())
    data->Prefs()->SetEventStepFailCounter(data->Prefs()->EventStepFailCounter() + 1);
}

void MatchThreeGameStateFail::OnLeave() {
  // The result is put back to None on the way out, so the verdict does not outlast this state when
  // play goes on.
  if (MatchThreeBoard* owner = board()) owner->turn.SetGameResult(GameResult::None);
}

}  // namespace Harrowind::TQV::MatchThree
