// Loading and applying a level: the level file of the session's current level, its move limit,
// the tile pools and effects, the board, the stage beside the board, and the level applied with
// its difficulty-assistant mode and its objectives.
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "foundation/diagnostics/ErrorHandler.h"
#include "session/ports/Port.h"
#include "foundation/diagnostics/LogMessage.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/CatalogueLevelTuning.h"
#include "matchthree/board/catalogue/LevelDesignerSetting.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/matching/MatchGrid.h"
#include "matchthree/board/random/LimitedWeight.h"
#include "matchthree/board/random/PuzzleRandomHandler.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/board/views/TilePoolManager.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "matchthree/mechanics/history/LevelHistory.h"
#include "matchthree/mechanics/history/LevelHistoryManager.h"
#include "matchthree/mechanics/history/ScoreSystem.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "matchthree/play/ActStageManager.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/LevelStartMessages.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/MatchThreeObjectivesManager.h"
#include "matchthree/play/StreakPowerUps.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/effects/MagicalPallete.h"
#include "matchthree/play/resources/MatchThreeGameResources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Routine.h"
#include "platform/rx/MessageBroker.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "platform/system/Number.h"
#include "session/hub/GameData.h"
#include "session/hub/ITutorialManager.h"
#include "session/hub/TQVObjectiveEvents.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/DynamicDifficulty.h"
#include "tuning/tables/RandomLevelDataSets.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The session's current level; the first episode when the scene was opened without one.
LevelList::Record CurrentLevelRow() {
  // The result is never null: the hub's row comes first, then the first episode of the level
  // table, and last a bare row that has nothing but a level name. LoadLevel relies on this and
  // reads the row without a check.
  if (const GameData* hub = GameData::Instance())
    if (LevelList::Record row = hub->CurrentActiveLevel()) return row;
  Engine::Debug::LogWarning("[ MatchThreeGame ] no current level: the first episode is played");
  if (const auto levels = TuningData::Instance().Get<LevelList>(); levels && !levels->episodes.empty())
    return levels->episodes.front();
  auto first = std::make_shared<LevelList::Data>();
  first->lvName = "Level0001";
  return first;
}

// Without a current row the difficulty counts as Medium, which GetRewardMultiplier leaves at a
// factor of one. Unlike CurrentLevelRow, this does not fall back to the first episode.
ELevelDifficulty CurrentDifficulty() {
  const GameData* hub = GameData::Instance();
  const LevelList::Record row = hub != nullptr ? hub->CurrentActiveLevel() : nullptr;
  return row ? row->LevelDifficulty : ELevelDifficulty::Medium;
}

}  // namespace

// ---- A. the level file

bool MatchThreeGame::IsLevelDesignerEnabled() const { return GameData::IsLevelDesignMode(); }

bool MatchThreeGameDebugAnswers::IsDebugMode() const { return GameData::IsDebugMode; }

void MatchThreeGame::LoadLevel() {
  // The flag belongs to the level played before, so it is cleared whichever way the new level is
  // loaded.
  if (GameData* hub = GameData::Instance()) hub->JustCompletedLevel = false;
  if (std::optional<DesignerLevel> designed =
          GameData::IsLevelDesignMode() ? Ports::Port<IDesignerLevels>::Get().Current() : std::nullopt;
      designed && designed->level != nullptr) {
    // The editor's layers are copied in before the level is turned into JSON below, so the played
    // copy contains them. Layers without a width are ignored and the level keeps its own grid.
    if (designed->layers != nullptr && designed->layers->gridX > 0) designed->level->gridData.Copy(*designed->layers);
    // Play changes the level it runs (its limit, its fences): a copy keeps the editor's apart.
    auto copy = std::make_shared<LevelData>();
    // The copy is made by writing the level to JSON and reading it back. The category is then set
    // by hand on the next line.
    copy->LoadJSON(designed->level->GetJSON().dump());
    copy->category = designed->level->category;
    LevelName = designed->name;
    StreakPowerUps = designed->powerUps;
    Engine::Debug::Log("Level Name:" + LevelName);
    activeLevel = copy;
    // A designed level is already in memory, so the load completes within this call. The file path
    // below gets to the same method through the loader's callback instead.
    OnLoadLevelComplete(true, *activeLevel);
    return;
  }
  const LevelList::Record row = CurrentLevelRow();
  activeLevel = std::make_shared<LevelData>();
  LevelName = row->lvName;
  Engine::Debug::Log("Level Name:" + LevelName);
  // Late episodes are stored under their file name.
  if (row->idx >= FileNameLevelIndex && row->lvFileName) LevelName = *row->lvFileName;
  Ports::IAnalytics& analytics = Ports::Analytics();
  // The analytics session is named after the event type, or "Main_Levels" when there is no event,
  // and is reset before the loading report so that the report falls into the new session.
  analytics.ResetAnalyticsSession(currentEventType_ == EventSystem::TQVEventType::None ? std::string("Main_Levels")
                                                                                        : System::Enum::ToString(currentEventType_));
  analytics.LevelLoading(LevelName);
  // The load can outlast this object, so the callback holds a checked reference to the game and a
  // shared pointer that keeps the level data alive.
  const Engine::Ref<MatchThreeGame> self(this);
  const std::shared_ptr<LevelData> level = activeLevel;
  level->LoadLevelAsync(
      LevelName, gameObject(),
      [self, level](bool success, LevelData& loaded) {
        // Comparing the pointers drops a late answer: if another level was started meanwhile,
        // activeLevel is a different object and the old file must not start a second
        // initialisation.
        if (MatchThreeGame* game = self.get(); game && game->activeLevel == level) game->OnLoadLevelComplete(success, loaded);
      },
      // A level file that cannot be read stays unreadable: the player may try again or go back.
      Debugger::ErrorHandler::Response::ReturnToMainMenu);
  // Just the first letter of the level type is published, so a type "Hard" would appear as "(H)"
  // and a missing type as "()".
  const std::string type = row->lvType.value_or("");
  Debugger::LogMessage::Publish(System::Format("({0})", type.empty() ? std::string() : type.substr(0, 1)), LevelName,
                      Debugger::LogMessage::Cmd::None);
}

// This overload plays a level the caller already has on a board the caller supplies. The board and
// the controller are set first because the completion step starts the routine that uses them. The
// level must not be null, as it is dereferenced here.
void MatchThreeGame::LoadLevel(MatchThreeBoard& target, std::shared_ptr<LevelData> level) {
  board = &target;
  StartLevelController();
  activeLevel = std::move(level);
  OnLoadLevelComplete(true, *activeLevel);
}

// ---- B. the limit and the start of the initialisation

// The level set's moves at the event's step; the end-game loop adds its loop's term.
int32_t MatchThreeGame::EventExtraMoves() const {
  // Each missing piece, be it the table, the event, the row for its type or the entry for its
  // step, gives 0, so the level keeps its own limit.
  const EventSystem::TQVEventType type = LevelHelper::CurrentLevelDataType();
  const auto sets = TuningData::Instance().Get<RandomLevelDataSets>();
  EventSystem::ITQVEventInterface* event = currentEventObj();
  if (!sets || !event) return 0;
  const auto found = sets->dicLevelSets.find(type);
  if (found == sets->dicLevelSets.end() || !found->second.exMoves) return 0;
  // The step must fit both the base exMoves table and the table GetExMoves picks, whose lengths
  // may differ. With three entries, step 2 reads the last one and step 3 adds nothing. Leaving
  // here also skips the end-game loop's term.
  const int32_t step = event->currStep();
  if (step < 0 || step >= static_cast<int32_t>(found->second.exMoves->size())) return 0;
  const auto& table = found->second.GetExMoves();
  if (!table || step >= static_cast<int32_t>(table->size())) return 0;
  int32_t moves = (*table)[static_cast<size_t>(step)];
  if (type == EventSystem::TQVEventType::EndGameLoop) {
    // Without the table its default terms apply.
    static const DynamicDifficulty defaults;
    const auto loaded = TuningData::Instance().Get<DynamicDifficulty>();
    // This is a reference into the loaded table or the static defaults, so the loaded pointer has
    // to stay in scope while terms is read.
    const std::vector<int32_t>& terms = (loaded ? *loaded : defaults).EGL_Level_Ex_Moves;
    VariantDataSet* record = event->SaveData();
    if (!terms.empty()) {
      // A missing record or key counts as loop 0. The clamp keeps the index inside the list, so
      // with three terms a loop of 12 reads index 2 and a negative loop reads index 0.
      const int32_t loop = record && record->hasKey("loop") ? (*record)["loop"].asInt() : 0;
      const int32_t last = static_cast<int32_t>(terms.size()) - 1;
      moves += terms[static_cast<size_t>(std::clamp(loop, 0, last))];
    }
    Engine::Debug::Log(System::Format("exMoves: {0}", moves));
  }
  return moves;
}

void MatchThreeGame::OnLoadLevelComplete(bool success, LevelData& levelData) {
  // A failed load waits on the loader's retry, which calls back again.
  if (!success || !activeLevel) return;
  // A file can describe more than the board holds.
  const auto side = [](int32_t cells) { return cells >= 1 && cells <= MatchGrid::MaxSide; };
  // The size is checked before anything else reads the grid, so an oversized or empty board is
  // left before the later steps work on it.
  if (!side(levelData.gridX()) || !side(levelData.gridY())) {
    LeaveUnplayableLevel("Levels/" + LevelName,
                         System::Format("the board is {0}x{1}; the board holds 1 to {2} cells a side", levelData.gridX(),
                                        levelData.gridY(), MatchGrid::MaxSide));
    return;
  }
  // One colour matches wherever it falls: its refills would cascade for ever.
  if (levelData.UpdateColorLevels() < 2) {
    LeaveUnplayableLevel("Levels/" + LevelName, "the level drops fewer than two colours");
    return;
  }
  PuzzleRandomHandler random(levelData, Levels::LevelDesignerSetting::Instance());
  // Errors found here are logged and the level is played all the same; only the size and colour
  // checks above turn a level away.
  if (const int32_t errors = levelData.VerifyData(true, Levels::CatalogueLevelTuning()); errors > 0)
    Engine::Debug::LogError(System::Format("Found {0} Errors in the Level Data", errors));
  if (const GameData* hub = GameData::Instance(); hub && hub->levelInfo)
    if (const auto levels = TuningData::Instance().Get<LevelList>())
      levelData.setting.limit += levels->GetExtraMoves(*hub->levelInfo);
  // The limit is built up by addition: the level table's extra moves, then the event's, then the
  // score system's. A limit of 20 with extras of 2, 5 and 0 starts at 27.
  if (LevelHelper::IsCurrentEventLevelData()) levelData.setting.limit += EventExtraMoves();
  // A boss-attack event level is played as a collect level.
  if (LevelHelper::IsCurrentEventLevelData() && levelData.setting.levelType == ELevelType::BossAttack) {
    // The type and the goals have to change together: the boss goals are removed because a collect
    // level could not meet them, while the other goals stay.
    levelData.setting.levelType = ELevelType::Collect;
    std::erase_if(levelData.victoryConditions,
                  [](const VictoryCondition& c) { return c.piece.blockType == EBlockType::BossAttack; });
  }
  if (ILevelHud* hud = ILevelHud::Current()) hud->InitializeLevelHud();
  boardFitted = false;
  // This is the last addition to the limit, and it comes before the copy below so that the copy
  // has the full number of moves.
  SetScoreSystemExtramoves();
  // The snapshot is a separate object holding the final limit and the converted level type. Moves
  // added to activeLevel's limit later do not reach it.
  levelAsLoaded_ = std::make_shared<const LevelData>(*activeLevel);
  // The routine receives its own shared pointer, so the level data outlives the waits inside it
  // even if activeLevel is replaced.
  StartRoutine(AsyncInitialize(true, activeLevel));
}

// Each call adds to the limit again, so it must run once per load.
void MatchThreeGame::SetScoreSystemExtramoves() {
  if (activeLevel) activeLevel->setting.limit += ScoreSystem::Instance().GetScoreSystemExtraMoves(CurrentDifficulty());
}

// ---- C. the initialisation routine

Engine::Routine MatchThreeGame::AsyncInitialize(bool success, std::shared_ptr<LevelData> levelData) {
  // The routine works in a fixed order: tile pools, objective skin, effects, board, tutorial,
  // stage, and then the level is applied. Each wait ends when a callback sets a flag.
  if (!success || !levelData) co_return;
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr) co_return;

  // The same flag serves the pools and the effects in turn. It is cleared before each request,
  // because a callback that comes at once would otherwise have its answer wiped out and the wait
  // would never end.
  isDone_ = false;
  Debugger::LogMessage::Publish(System::Format("Loading Step {0}:BlockSettings", 1), LevelName, Debugger::LogMessage::Cmd::None);
  if (TilePoolManager* pools = TilePoolManager::SafeInstance()) {
    // The pools are created once per manager, while the preload is asked for at every level since
    // its tiles depend on the level data.
    if (!pools->IsInitialized()) pools->Create(owner->BlockSetting);
    pools->Preload(*levelData, [this] { isDone_ = true; });
    // A manager already preloaded for this scene does not call back again.
    if (pools->IsInitialized() && !pools->loader) isDone_ = true;
  } else {
    // Without a pool manager nobody would call back, so the flag is set here to let the wait pass.
    isDone_ = true;
  }
  co_await Engine::Wait::Until([this] { return isDone_; });
  // The skin replaces a pool template, so it goes in after the pools have finished loading and
  // before the board is created from them.
  if (const auto* egg = EventSystem::TQVObjectiveEvents::OverrideOnPeriod()) ApplyObjectiveSkin(*egg);

  isDone_ = false;
  MatchFXController& fx = FX();
  // Effects that are already loaded are not requested again; the flag is set directly and the wait
  // ends at once.
  if (fx.Preloaded()) {
    isDone_ = true;
  } else {
    fx.Preload([this] { isDone_ = true; });
  }
  co_await Engine::Wait::Until([this] { return isDone_; });

  // The board is read again because it may have been destroyed during the waits, which would leave
  // the earlier pointer dangling.
  owner = board.get();
  if (owner == nullptr) co_return;
  owner->Create(levelData);

  // The flag is cleared before the call since its callback may run within it.
  isLoadedTutorial_ = false;
  if (ApplyTutorialDataLoad([this](bool) { isLoadedTutorial_ = true; })) {
    isTutorialLevel = true;
    Debugger::LogMessage::Publish("Loading Tutorial", LevelName, Debugger::LogMessage::Cmd::None);
  }

  // This must come before StartActStage: without a stage manager the flag is set inside that call,
  // and clearing it afterwards would leave the wait below without an end.
  actStageLoaded_ = false;
  Debugger::LogMessage::Publish("Loading ActStage..", LevelName, Debugger::LogMessage::Cmd::None);
  StartActStage();
  co_await Engine::Wait::Until([this] { return actStageLoaded_; });

  // No screen layer to wait for: the HUD, when there is one, registered itself.
  Debugger::LogMessage::Publish(System::Format("Loading Step {0}..", 5), LevelName, Debugger::LogMessage::Cmd::None);
  Debugger::LogMessage::Publish(System::Format("Loading Step {0}..", 6), LevelName, Debugger::LogMessage::Cmd::None);
  // By now the board exists and the stage has reported back, so the level can be dealt.
  ApplyLoadedLevel();
  if (GameData* hub = GameData::Instance()) {
    hub->canTriggerCinematics = false;
    // Both wallet values start equal, so a difference between them later reflects a change made
    // during the level.
    if (hub->playerData) StartingCoinWallet = CurrentCoinWallet = hub->playerData->TotalCoins();
  }
  ExtraMoveAmount = 5;
  ExtraMovePurchaseCount = 0;
  SmartHint::IsPendingReset = true;
  IsLoadCompleted = true;
  // The trigger comes after IsLoadCompleted is set, so a tutorial that starts from it finds the
  // level marked as loaded.
  if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Trigger(TutorialTriggerType::levelLoaded, "");
}

// The override fills in both the block type and the animator. Without a pool manager, an override
// or an animator the tiles keep their regular look.
void MatchThreeGame::ApplyObjectiveSkin(const EventSystem::ITQVObjectiveOverride& egg) {
  EBlockType type = EBlockType::None;
  std::shared_ptr<const Engine::AnimatorController> animator;
  TilePoolManager* pools = TilePoolManager::SafeInstance();
  if (pools == nullptr || !egg.TryGetObjectiveBlockOverrideAnimator(type, animator) || !animator) return;
  // The regular tile has no template of its own: the shared view is skinned for this level.
  const Engine::Template& prefab = pools->TileTemplate(type);
  // A template without a builder cannot be wrapped, so it is left alone.
  if (!prefab.build) return;
  // Templates are builders: the skinned one builds the tile and swaps its animation.
  auto skinned = std::make_shared<Engine::Template>(prefab);
  // The builder is copied into the lambda, because prefab is a reference to the pool's template
  // and that entry is replaced at the end of this method.
  skinned->build = [build = prefab.build, animator]() -> Engine::GameObject* {
    Engine::GameObject* tile = build();
    // A tile without an animator is returned as the regular builder made it, so the skin can fail
    // without losing the tile.
    auto* anim = tile != nullptr ? tile->GetComponent<Engine::Animator>() : nullptr;
    if (anim == nullptr) return tile;
    anim->SetRuntimeAnimatorController(animator);
    // A skin that draws its own picture gives the tile's back as it leaves its state.
    if (auto* view = tile->GetComponent<TileController>())
      anim->SetEventHandler("RefreshSprite", [ref = Engine::Ref<TileController>(view)](const Engine::AnimationEvent&) {
        if (TileController* shown = ref.get()) shown->RefreshSprite();
      });
    return tile;
  };
  // Replacing the map entry leaves the original template object untouched. Tiles built from this
  // entry afterwards get the skin.
  pools->tilePool.mapPrefab[type] = std::move(skinned);
}

// ---- I. the stage beside the board

void MatchThreeGame::StartActStage() {
  // The callback ignores both the success flag and the holder: a stage that fails to load still
  // ends the wait, and the level is played without it.
  const Engine::Ref<MatchThreeGame> self(this);
  const auto loaded = [self](bool, ActStageHolder*) {
    if (MatchThreeGame* game = self.get()) game->OnLoadedActStage();
  };
  ActStageManager* stages = ActStageManager::Instance();
  if (stages == nullptr) {
    // Without a stage manager there is no stage to wait for.
    Engine::Debug::LogWarning("[ MatchThreeGame ] no act stage manager: the level plays without a stage");
    OnLoadedActStage();
    return;
  }
  // A true result means the event path has taken over the duty to call OnLoadedActStage. Otherwise
  // the episode stage is started, with task scene 0 when there is no level.
  if (StartEventActStage()) return;
  const int32_t taskScene = activeLevel ? activeLevel->setting.taskScene : 0;
  stages->StartAct(taskScene, ActStageType::Episode, loaded);
}

bool MatchThreeGame::StartEventActStage() {
  using EventSystem::TQVEventType;
  const TQVEventType type = LevelHelper::CurrentLevelDataType();
  // These two seasonal types are taken out here, so being seasonal does not give them an event
  // stage.
  const bool seasonal = LevelHelper::IsTypeOfSeasonalEvent(type) && type != TQVEventType::DudavOrur &&
                        type != TQVEventType::DwimbleLagoon;
  if (!LevelHelper::IsTypeOfTrophyRoomEvent(type) && !LevelHelper::IsTypeOfTreasureHuntEvent() && !seasonal) return false;
  EventSystem::ITQVEventInterface* event = currentEventObj();
  const auto row = DataTable::Get<EventTable::Data>(type);
  ActStageManager* stages = ActStageManager::Instance();
  // These checks come before any stage is requested, so the caller can still start the episode
  // stage after a false.
  if (!event || !row || !stages) return false;
  // "N:suffix": below step N the stage is the row's stage with the suffix.
  std::string name = row->ActStage;
  if (const auto params = row->Params(); params && !params->empty()) {
    const std::string& first = params->front();
    const size_t colon = first.find(':');
    int32_t below = 0;
    // The comparison is strict: with "5:small", steps up to 4 add "small" and step 5 uses the
    // plain name. Without a colon, or with a prefix that is not a number, the name stays as it is.
    if (colon != std::string::npos && System::Number::TryParse(first.substr(0, colon), System::NumberStyles::Integer, below) &&
        event->currStep() < below)
      name += first.substr(colon + 1);
  }
  const Engine::Ref<MatchThreeGame> self(this);
  // The list is copied into the callback, which therefore does not depend on the table row still
  // being there when the stage arrives.
  const std::vector<int32_t> smallWins = row->SmallWin;
  stages->StartAct(stages->GetIndex(ActStageType::Event, name), ActStageType::Event,
                   [self, type, smallWins](bool, ActStageHolder*) {
                     MatchThreeGame* game = self.get();
                     if (game == nullptr) return;
                     // The manager and the event are looked up again when the stage arrives, since
                     // either may have gone while it was loading.
                     ActStageManager* manager = ActStageManager::Instance();
                     EventSystem::ITQVEventInterface* current = game->currentEventObj();
                     if (manager && current) {
                       // The stage is told its step, its step count and its small wins before it
                       // is triggered, so the animation starts from the right state.
                       manager->SetStage(current->StepDisplayNum(), current->maxStep(), smallWins);
                       // A step with a win reward triggers Attempty and other steps trigger Intro.
                       // The exception is TrophyRoomClimb2nd, which triggers nothing at a reward
                       // step.
                       const bool winStep = current->IsWinRewardStep();
                       if (!(winStep && type == TQVEventType::TrophyRoomClimb2nd))
                         manager->TriggerActive(winStep ? TriggerAction::Attempty : TriggerAction::Intro);
                     }
                     // This stands outside the check above, so the loading routine goes on even
                     // when the manager or the event is gone.
                     game->OnLoadedActStage();
                   });
  return true;
}

void MatchThreeGame::OnLoadedActStage() { actStageLoaded_ = true; }

// ---- E. applying the loaded level

void MatchThreeGame::ApplyLoadedLevel() {
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr || !activeLevel) return;
  Rx::MessageBroker::Default().Publish(LevelBoardDealing{});
  // The board's offset is chosen before the board applies the level below.
  AdjustMatchBoard(false);
  if (GameData* hub = GameData::Instance()) {
    hub->SetLevelSkipped(false);
    hub->lastPurchaseUI = LastPurchaseUI::GameHud;
  }
  // The resources are loaded once and kept, while Initialize runs for each level applied.
  if (!Res) Res = MatchThreeGameResources::Load();
  if (Res) Res->Initialize();
  owner->ApplyLoadedLevel();
  // The remaining limit must be set before SetDynamicAssist, which compares it with the level's
  // limit to see whether a move has been spent and grants extra moves if not.
  SetremainingLimit(activeLevel->setting.limit);
  if (activeLevel->setting.limitType == ELimitType::TimeLimit) remainingTimer = 0.0f;
  // A level under design is played without the assistant, so the designer sees its own moves and
  // drops.
  if (!GameData::IsLevelDesignMode())
    SetDynamicAssist(DifficultyAssistant::CheckDynamicDifficulty(), DynamicDifficulty::Method::None);
  pointsTotal = 0;
  coinsTotal = 0;
  // The HUD is filled after the assistant has run, so the limit it shows includes any extra moves.
  ApplyGameGUI();
  owner->ChangeState(MatchThreeState::PostMatches);
  // The blocks are generated before the type count is refreshed, as the count is taken from what
  // lies on the board.
  owner->GenerateLevelBlocks(0);
  owner->RefreshBlockTypeCount(true);
  // Each palette's view knows its open colours before the first hit.
  for (MatchThreeBlock* block : owner->BlockGridAll())
    if (block->blockType() == EBlockType::MagicalPalette) MagicalPallete::Ensure(*block);
  if (Res && Res->gameStartSound) MatchFXController::PlayAudio(Res->gameStartSound, 0.0f, 1.0f);
  SetupObjectiveUI();
  SetupBoosterUI();
  playerTriggeredQuitScreen = false;
  specialBlocksEarned = 0;
  specialCombosEarned = 0;
  if (GameData* hub = GameData::Instance()) {
    // An index of -1 stands for no level info. The replay flag compares the index with the level
    // played last, so it has to be worked out before lastLevelPlayed is overwritten below.
    const int32_t selected = hub->levelInfo ? hub->levelInfo->selectedLevelIndex : -1;
    hub->replay = selected == hub->lastLevelPlayed;
    hub->sessionLevelsPlayed += 1;
    hub->lastLevelPlayed = selected;
  }
  LogLevelStartAnalytics();
  movesUsed = 0;
  totalSpendMoves = 0;
  movesAddedOnExtramovesPurchase = 0;
  movesAddedOnWatchVideo = 0;
  watch_video_dodididu_wheel_boosters = 0;
  finalMovesLeft = 0;
  endLevelSpeedMultiplier = 1.0f;
  celebrationTime = 0.0f;
  IsEndRound = false;
  if (FinaleStateFSM) FinaleStateFSM->ResetToNone();
  // Passing a reward of 1 yields the bare factor: 3 for VeryHard, 2 for Hard and 1 otherwise.
  debugDifficultyRate = GetRewardMultiplier(1);
  noValidMoves = false;
  eliminatedTargetsButNotEnoughScore = false;
  if (MatchFXController* fx = fxController.get()) fx->ResetMusic();
  // A board without a move after its build is in the stalemate before the first frame of play.
  if (!owner->worstHint) owner->ChangeState(MatchThreeState::Stalemate, true);
  TakeStreakPowerUps();
}

void MatchThreeGame::TakeStreakPowerUps() {
  // Power-ups that are already set, such as those of a designed level, win over the streak's.
  if (!StreakPowerUps.empty() || !LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::Streak)) return;
  const IStreakPowerUps* streak = IStreakPowerUps::Current();
  if (streak == nullptr) return;
  StreakPowerUps = streak->GetPowerUps();
  static constexpr eGameEvent kCountEvents[] = {eGameEvent::streak1, eGameEvent::streak2, eGameEvent::streak3,
                                                eGameEvent::streak4, eGameEvent::streak5};
  // Counts 1 to 5 map to the array's indexes 0 to 4, so a count of 3 triggers streak3. Other
  // counts trigger nothing, though the power-ups have been taken by then.
  const int32_t count = streak->StreakCount();
  if (count >= 1 && count <= 5) GameEventTrigger::Trigger(kCountEvents[count - 1]);
}

void MatchThreeGame::AdjustMatchBoard(bool /*disableTaskScene*/) {
  if (!Setting) return;
  // Event, bonus, end-game-loop and travel levels share one raised offset and return early, before
  // the boss check, leaving the stage objects' visibility as it was.
  const bool eventBoard = LevelHelper::IsTypeOfTrophyRoomEvent(LevelHelper::CurrentLevelDataType()) ||
                          LevelHelper::IsTypeOfTreasureHuntEvent() ||
                          LevelHelper::IsTypeOfSeasonalEvent(LevelHelper::CurrentLevelDataType()) ||
                          LevelHelper::IsCurrentBonusLevelData() || LevelHelper::IsTypeOfEndGameLoopEvent() ||
                          LevelHelper::IsTypeOfTravelEvent(LevelHelper::CurrentLevelDataType());
  if (eventBoard) {
    Setting->OffSet = {0.0f, 1.5f, 0.0f};
    return;
  }
  const ILevelHud* hud = ILevelHud::Current();
  // Without a HUD the level counts as an ordinary one.
  const bool bossLevel = hud != nullptr && hud->IsBossLevel();
  // The container's children are switched, not the container itself, so its own active state is
  // left alone.
  const auto showStage = [this](bool show) {
    if (Engine::GameObject* container = actStageContainer.get())
      for (Engine::Transform* child : container->transform()->children()) child->gameObject()->SetActive(show);
  };
  if (!bossLevel) {
    const auto constants = TuningData::Instance().Get<TitleConstants>();
    // With task scenes enabled, the offset and the stage objects stay as they are. Missing
    // constants count as disabled, so the board is centred and the stage hidden.
    if (constants && constants->EnableTaskScene) return;
    Setting->OffSet = {0.0f, 0.0f, 0.0f};
    showStage(false);
    return;
  }
  Setting->OffSet = {0.0f, 1.5f, 0.0f};
  showStage(true);
}

void MatchThreeGame::ApplyGameGUI() {
  ILevelHud* hud = ILevelHud::Current();
  // The HUD is optional: without one the level is set up the same way and nothing is shown.
  if (hud == nullptr) return;
  hud->UpdateScore(0);
  if (activeLevel) hud->SetLimitInfo(static_cast<int32_t>(activeLevel->setting.limitType), remainingLimit());
  if (GameData::IsLevelDesignMode()) hud->ShowBossLevel();
}

// ---- G. the difficulty assistant

bool MatchThreeGame::SetDynamicAssist(Mode flag, DynamicDifficulty::Method ddMethod) {
  // The first call counts as a change because no mode has been stored yet.
  const bool changed = !previousMode || *previousMode != flag;
  LevelHistoryManager* histories = LevelHistoryManager::Instance();
  LevelHistory* history = histories != nullptr ? histories->CurrHistoryHandler : nullptr;
  // A repeated mode stops here, so its extra moves and custom drops are not given twice. Without a
  // history the mode is not stored either, so the next call is still treated as a change.
  if (!changed || history == nullptr) return changed;

  previousMode = flag;
  history->SetAssistantMode(flag);
  // What the previous mode added is taken back before the new one is applied. A mode that is
  // neither Hard nor Easy therefore leaves no custom drops behind.
  customedFirstDrops = 0;
  MatchThreeBoard* owner = board.get();
  BlockGenerator* generator = owner != nullptr && owner->blockGenerator ? &owner->blockGenerator->Generator() : nullptr;
  if (generator != nullptr) generator->RemoveCustom();
  float m = 0.0f;
  const auto table = DifficultyAssistant::Tuning();
  if (flag == Mode::Hard && table) {
    // The history's BullyingLevel picks the row. Without a matching row the mode is still
    // recorded, but with no custom drops and no change to the charge.
    if (const DynamicDifficulty::DD_Level* row = table->FindDD_Value(history->BullyingLevel())) {
      customedFirstDrops = row->disadvantageFirstMoves;
      m = row->chargeMultiplier;
      // A method named by the caller wins; the row's method is used when the caller passed None.
      if (ddMethod == DynamicDifficulty::Method::None) ddMethod = row->mode;
      // The first regular colour no rate drops gets a rate of its own; the gem colour never does.
      for (int32_t c = 0; c < static_cast<int32_t>(EColorType::Gem) && generator != nullptr; ++c) {
        const auto color = static_cast<EColorType>(c);
        const auto& rates = generator->Data().list();
        const bool dropped = std::any_of(rates.begin(), rates.end(),
                                         [color](const PuzzleRate& rate) { return rate.piece.colorType == color; });
        // Colours some rate already drops are passed over. If values 0 and 1 are dropped and value
        // 2, below Gem, is not, then 2 gets the custom rate and the break ends the search, so at
        // most one colour is added.
        if (dropped) continue;
        PuzzleRate rate;
        rate.piece = PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 1, 1);
        rate.rate = 1;
        rate.limits = -1;
        rate.min = 0;
        rate.max = 0;
        rate.prime = true;
        generator->AddCustom(rate, std::make_shared<LimitedWeight>(1, -1));
        break;
      }
    }
  } else if (flag == Mode::Easy && table) {
    const auto constants = TuningData::Instance().Get<TitleConstants>();
    const DynamicDifficulty::DA_Level* row = table->FindDA_Value(history->AssistantLevel());
    // Missing constants leave the help on; it takes the TurnOffDDHelp switch to withhold the extra
    // moves, the charge bonus and the first drops.
    if (row != nullptr && !(constants && constants->TurnOffDDHelp)) {
      // Extra moves only before the first move is spent.
      if (activeLevel && activeLevel->setting.limit == remainingLimit())
        AddMovesRemain(row->additionaExtraMoves, ADD_MOVES::Extra);
      m = row->chargeMultiplier;
      customedFirstDrops = row->advantageFirstMoves;
    }
  }
  if (owner != nullptr) {
    owner->difficultyHandler.SetDynamicDifficulty(ddMethod);
    // The level's ratio is raised to at least 1 and the mode adds its share on top. A ratio of 2
    // with m at 0.5 gives 3, a ratio of 0.5 counts as 1, and with m at 0 the ratio stands alone.
    const float r = std::max(activeLevel ? activeLevel->setting.extPowChargeRatio : 0.0f, 1.0f);
    owner->turn.SetChargeMultiplier(r + m * r);
  }
  DifficultyAssistantMode = flag;
  // The level is read after SetAssistantMode above, so it belongs to the new mode.
  DifficultyAssistantLevel = history->ModeLevel();
  Engine::Debug::Log(System::Format("[ MatchThreeGame ] Difficulty Assistant <color=yellow>Mode: {0}, Level : {1}</color>",
                                    System::Enum::ToString(flag), DifficultyAssistantLevel));
  return changed;
}

// ---- H. the objectives and boosters on the HUD

void MatchThreeGame::SetupObjectiveUI() {
  ILevelHud* hud = ILevelHud::Current();
  if (hud == nullptr) return;
  std::array<int32_t, ILevelHud::SlotCount> types{};
  ILevelHud::Texts texts;
  MatchThreeObjectivesManager* manager = objectives_.get();
  // Without objectives the HUD is still given one slot, of type 1 with an empty text.
  if (manager == nullptr || manager->ActiveObjectives.empty()) {
    types[0] = 1;
    hud->SetObjectiveInfo(1, types, texts);
    return;
  }
  // The state starts at the full goal, which is the number shown below. An objective without a
  // positive goal keeps the state it has.
  for (ObjectiveInfo& objective : manager->ActiveObjectives)
    if (objective.goal > 0) objective.state = objective.goal;
  const bool bonus = IsTypeOfBonusLevel();
  // The arrays have a fixed number of slots, so the second bound keeps a long objective list from
  // writing past their end.
  for (size_t i = 0; i < manager->ActiveObjectives.size() && i < types.size(); ++i) {
    const ObjectiveInfo& objective = manager->ActiveObjectives[i];
    types[i] = static_cast<int32_t>(objective.type);
    // On a bonus level a coin objective starts at "0" on the HUD, whatever its state; the others
    // show their state.
    texts[i] = bonus && objective.type == EUIObjectiveTypes::Coin ? "0" : std::to_string(objective.state);
  }
  hud->SetObjectiveInfo(static_cast<int32_t>(manager->ActiveObjectives.size()), types, texts);
}

void MatchThreeGame::SetupBoosterUI() {
  // Both are needed: the level's type selects the row whose booster types the handler sets up.
  if (!boosterHandler || !activeLevel) return;
  try {
    if (const auto row = LevelHelper::GetLevelTypeData(activeLevel->setting.levelType))
      boosterHandler->SetupBoosterUI(row->gameBoosterTypes);
  } catch (const std::exception& error) {
    // Without the level-type table the level plays without booster buttons.
    Engine::Debug::LogWarning(std::string("[ MatchThreeGame ] no booster buttons: ") + error.what());
  }
}

void MatchThreeGame::UpdateBoosterUI(BoosterInfo::BoosterType bType, int32_t amount) {
  ILevelHud* hud = ILevelHud::Current();
  if (hud == nullptr) return;
  // A negative amount marks the Random3Booster as locked, and a later amount of 0 or more unlocks
  // it. Without a HUD the method has already returned and the flag stays unchanged.
  if (bType == BoosterInfo::BoosterType::Random3Booster) loggartBoosterLocked = amount < 0;
  hud->UpdateBoosterInfo(System::Enum::ToString(bType), amount);
}

// A reward of 10 becomes 30 on a VeryHard level, 20 on a Hard one and stays 10 otherwise, which
// includes having no current level.
int32_t MatchThreeGame::GetRewardMultiplier(int32_t reward) {
  switch (CurrentDifficulty()) {
    case ELevelDifficulty::VeryHard: return reward * 3;
    case ELevelDifficulty::Hard: return reward * 2;
    default: return reward;
  }
}

}  // namespace Harrowind::TQV::MatchThree
