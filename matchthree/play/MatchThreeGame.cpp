/*
 * Carries the level controller from creation to teardown, ties it to a board and answers what the
 * board's blocks ask. Awake finds the components and makes the finale, Start runs the one-time
 * setup and loads a level, and SetupBoard hooks state changes, spellbook charge and block clears
 * to this object. Those callbacks and the broker subscriptions reach the controller through an
 * Engine::Ref that they test for null. Objective queries go to objectives_, which SetupBoard
 * fills, and give a fixed answer until then. Changes to the move count pass through
 * SetremainingLimit, which tells the listeners and the HUD.
 */
#include "matchthree/play/MatchThreeGame.h"

#include <cstdlib>
#include <utility>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/effects/MagicalPallete.h"
#include "matchthree/board/input/MatchThreeInput.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/bees/Bees.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "matchthree/mechanics/history/LevelHistory.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeObjectivesManager.h"
#include "matchthree/play/states/MatchThreeGameStates.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "session/hub/BoosterManager.h"
#include "session/hub/GameData.h"
#include "session/hub/ITutorialManager.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV::MatchThree {

MatchThreeGame::MatchThreeGame() = default;

MatchThreeGame::~MatchThreeGame() {
  // The booster manager outlives the level: its callback must never reach a controller that is
  // gone, even one destroyed without its OnDestroy.
  if (boosterItemToken_ != 0)
    if (BoosterManager* manager = BoosterManager::Instance()) manager->onUpdateBoosterItem.Remove(boosterItemToken_);
  // Empty after a normal OnDestroy, which disposes of the subscriptions and clears the list
  // itself.
  for (Rx::Disposable& subscription : subscriptions_) subscription.Dispose();
}

// ---- lifecycle

void MatchThreeGame::Awake() {
  SingletonMono::Awake();
  // A second controller in the scene stops here, without input or finale; Start turns it away by
  // the same test.
  if (Instance() != this) return;
  if (!board) board = gameObject()->GetComponent<MatchThreeBoard>();
  // A missing input component is added, but a missing board is not: board can stay null, which is
  // why its users test it.
  if (!input) {
    input = gameObject()->GetComponent<MatchThreeInput>();
    if (!input) input = gameObject()->AddComponent<MatchThreeInput>();
  }
  FinaleStateFSM = std::make_shared<MatchThreeFinale>(*this);
  CollectBonusValue = LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective) ? 5 : 0;
}

EventSystem::ITQVEventInterface* MatchThreeGame::currentEventObj() const {
  if (currentEventType_ == EventSystem::TQVEventType::None) return nullptr;
  return EventSystem::TQVEventLookup::Get(currentEventType_).timeBased;
}

EventSystem::ITQVEventInterface* MatchThreeGame::CurrentTQVEvent() {
  const MatchThreeGame* game = Instance();
  return game ? game->currentEventObj() : nullptr;
}

void MatchThreeGame::Start() {
  if (Instance() != this) return;
  // Must be read before StartLevelController, which sets started_. Read afterwards it would be
  // true every time and LoadLevel would never run here.
  const bool handedIn = started_;
  StartLevelController();
  if (!handedIn) LoadLevel();
  if (const GameData* hub = GameData::Instance(); hub && hub->Prefs())
    Engine::Debug::Log(System::Format("Level FailCounter {0}", hub->Prefs()->LevelFailCounter()));
}

void MatchThreeGame::StartLevelController() {
  // The setup runs once per controller. A second run would subscribe again, and each destroyed
  // tile would then be counted twice.
  if (started_) return;
  started_ = true;
  totalTileDestoryCount = 0;
  SetIsClickBlocker(true);
  // Set before currentEventObj is asked further down; with the type still None that call returns
  // null and the event would miss its OnLevelEnter.
  currentEventType_ = LevelHelper::CurrentLevelDataType();
  if (MatchThreeBoard* owner = board.get()) SetupBoard(*owner);
  hintTimer = 0.0f;
  hintFound = false;
  hintShown = false;
  spellBookCollected = 0;
  dwimbleWheelLevelCount = 0;

  // The callbacks below capture this reference instead of a bare pointer and look the controller
  // up again on each call.
  const Engine::Ref<MatchThreeGame> self(this);
  if (BoosterManager* manager = BoosterManager::Instance()) {
    boosterItemToken_ = manager->onUpdateBoosterItem.Add([self](BoosterInfo::BoosterType type, int32_t amount) {
      if (MatchThreeGame* game = self.get()) game->UpdateBoosterUI(type, amount);
    });
  }
  // Without a board the handler stays null.
  if (MatchThreeBoard* owner = board.get()) boosterHandler = std::make_shared<MatchBoosterHandler>(*owner);
  usedPregameBoosters.clear();
  if (LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective))
    if (auto* collect = EventSystem::TQVEventLookup::Get(EventSystem::TQVEventType::CollectObjective).hooks)
      collect->OnLevelEnter();
  if (EventSystem::ITQVEventInterface* event = currentEventObj()) event->OnLevelEnter();

  auto& broker = Rx::MessageBroker::Default();
  subscriptions_.push_back(broker.Receive<EventPurchased>().Subscribe([self](const EventPurchased&) {
    if (MatchThreeGame* game = self.get())
      game->SetDynamicAssist(DifficultyAssistant::CheckDynamicDifficulty(), DynamicDifficulty::Method::None);
  }));
  // Feeds totalTileDestoryCount through OnTileDestory. Like the other subscriptions it is kept in
  // the list so that teardown can dispose of it.
  subscriptions_.push_back(broker.Receive<TileDestroy>().Subscribe([self](const TileDestroy& message) {
    if (MatchThreeGame* game = self.get()) game->OnTileDestory(message.puzzlePiece, message.blockObject);
  }));
}

void MatchThreeGame::OnDestroy() {
  if (boosterItemToken_ != 0) {
    if (BoosterManager* manager = BoosterManager::Instance()) manager->onUpdateBoosterItem.Remove(boosterItemToken_);
    // Zero marks the callback as removed, so the destructor does not remove it a second time.
    boosterItemToken_ = 0;
  }
  for (Rx::Disposable& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  SingletonMono::OnDestroy();
}

// ---- the board and its game states

MatchThreeBoard::StateNodeFactory MatchThreeGame::StateFactory() {
  Engine::Ref<MatchThreeGame> self(this);
  return [self](MatchThreeState state) -> std::shared_ptr<MatchThreeBoard::StateMachine::Node> {
    // The board is looked up when a state is built, not when the factory is made. With the
    // controller or its board gone the factory returns null.
    MatchThreeBoard* target = self.get() ? self->board.get() : nullptr;
    return target ? MakeGameState(*target, state) : nullptr;
  };
}

void MatchThreeGame::SetupBoard(MatchThreeBoard& target) {
  // Both directions have to match. Awake may already have set board without any binding, so
  // testing board alone would skip the work below. Binding the same pair again would wrap
  // ChangeListener once more and report each state change twice.
  if (board.get() == &target && target.matchGame.get() == this) return;
  // Set before the factory is handed over, because the factory yields null while board is unset.
  board = &target;
  target.stateFactory = StateFactory();
  Engine::Ref<MatchThreeGame> self(this);
  target.Initialize(this);
  // The board hears of a change first, then the level controller.
  std::function<void(MatchThreeState)> boardListener = target.ChangeListener;
  // The previous listener is captured by value before it is replaced, so the new one can still
  // call it; it may be empty.
  target.ChangeListener = [boardListener, self](MatchThreeState state) {
    if (boardListener) boardListener(state);
    if (MatchThreeGame* game = self.get()) game->OnChangeMatchThreeState(state);
  };
  if (target.powrTileHandler) {
    target.powrTileHandler->charge.PowerTileChargeListener.Add([self](int32_t points) {
      if (MatchThreeGame* game = self.get()) game->OnChangedSpellBookCharge(points);
    });
    target.powrTileHandler->charge.chargeSpellbookPower.Add([self] {
      if (MatchThreeGame* game = self.get()) game->TriggerTutorialEvent(TutorialTriggerType::chargeSpellbookPower);
    });
  }
  // A clear reported without a block object is dropped here, since OnMatchBlockCleared needs a
  // position.
  target.statistics.onClearBlock.Add([self](const PuzzlePiece& piece, const BlockObject* pos) {
    if (MatchThreeGame* game = self.get(); game && pos) game->OnMatchBlockCleared(piece, *pos);
  });
  objectives_ = MatchThreeObjectivesManager::SafeInstance();
  if (MatchThreeObjectivesManager* manager = objectives_.get()) manager->Create(target);
}

MatchThreeState MatchThreeGame::moveState() const {
  const MatchThreeBoard* owner = board.get();
  return owner ? owner->Current() : MatchThreeState::None;
}

// ---- properties

bool MatchThreeGame::IsDoubleTouchEnabled() {
  const MatchThreeGame* game = Instance();
  return game != nullptr && game->_isDoubleTouchEnabled;
}

void MatchThreeGame::SetIsDoubleTouchEnabled(bool value) {
  // Without a live controller the value is lost, and IsDoubleTouchEnabled then reads false.
  if (MatchThreeGame* game = Instance()) game->_isDoubleTouchEnabled = value;
}

bool MatchThreeGame::IsLevelEnabledLeaderboard() const {
  const GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->levelInfo) return false;
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  // The unlock level itself already counts as unlocked. When the constants are not available the
  // answer is false.
  return constants && hub->levelInfo->selectedLevelIndex >= constants->LeaderboardUnlockLevel;
}

bool MatchThreeGame::IsClickBlocker() const {
  return (_isClickBlocker && !GameData::IsLevelDesignMode()) || _clickBlockerCount > 0;
}

void MatchThreeGame::BoosterCreated(int32_t value) {
  Ports::Analytics().BoosterCreated(value);
}

void MatchThreeGame::SetIsClickBlocker(bool value) {
  _isClickBlocker = value;
  if (ILevelHud* hud = ILevelHud::Current()) hud->ToggleClickBlocker(value);
}

void MatchThreeGame::SetremainingLimit(int32_t value) {
  // Setting the current value again has no effect at all, so listeners and the HUD hear real
  // changes only.
  if (value == _remainingLimit) return;
  // Moves came back after the round had ended.
  if (IsEndRound && value > 0 && _remainingLimit == 0) IsEndRound = false;
  // Stored after the check above, which needs the old count: going from 0 to 5 reopens an ended
  // round, going from 3 to 5 does not. Stored before the event, so a listener that reads
  // remainingLimit gets the new value.
  _remainingLimit = value;
  onChangeRemainingLimit.Invoke(value);
  if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateLimitValue(value);
}

float MatchThreeGame::LevelProgress() const {
  const MatchThreeBoard* owner = board.get();
  const MatchThreeObjectivesManager* manager = objectives_.get();
  if (manager != nullptr && manager->bossObjective && owner != nullptr) {
    // The result of TryGetBossHealth is not looked at; if it leaves these zeros in place, the
    // maximum below 1 gives progress 0 instead of a division by zero.
    int32_t health = 0;
    int32_t maximum = 0;
    owner->TryGetBossHealth(health, maximum);
    // Progress is the share of health already taken: a boss with 30 of 120 left gives 1 - 0.25 =
    // 0.75.
    return maximum < 1 ? 0.0f : 1.0f - static_cast<float>(health) / static_cast<float>(maximum);
  }
  return manager != nullptr ? manager->LevelProgress() : 0.0f;
}

float MatchThreeGame::PercentCompleted() const {
  const MatchThreeObjectivesManager* manager = objectives_.get();
  return manager != nullptr ? manager->LevelProgressPercent() : 0.0f;
}

const std::vector<ObjectiveInfo>* MatchThreeGame::ActiveObjectives() const {
  const MatchThreeObjectivesManager* manager = objectives_.get();
  // Points at the manager's own list, not a copy, so what the caller sees changes with the
  // manager.
  return manager != nullptr ? &manager->ActiveObjectives : nullptr;
}

int32_t MatchThreeGame::requiredTargetCount() const {
  const MatchThreeObjectivesManager* manager = objectives_.get();
  return manager != nullptr ? manager->RequiredTargets() : 0;
}

// ---- small operations

void MatchThreeGame::AddMovesRemain(int32_t move, ADD_MOVES cause) {
  // The sign is dropped: a spent move of -1 adds 1, and a cheat of +5 adds 5. Other causes leave
  // the tally alone.
  if (cause == ADD_MOVES::Spend || cause == ADD_MOVES::Cheat) totalSpendMoves += std::abs(move);
  SetremainingLimit(_remainingLimit + move);
  // Counted down by single spent moves only; -1 (no limit) never is.
  if (move == -1 && customedFirstDrops >= 1) {
    // With 3 set, the third single move brings the count to 0 and takes the custom setting off the
    // generator. Later moves fail the test above, so the removal is not repeated.
    --customedFirstDrops;
    if (customedFirstDrops == 0)
      if (MatchThreeBoard* owner = board.get(); owner && owner->blockGenerator) owner->blockGenerator->Generator().RemoveCustom();
  }
}

void MatchThreeGame::OnTileDestory(const PuzzlePiece& /*puzzlePiece*/, const BlockObject* /*blockObject*/) {
  const MatchThreeBoard* owner = board.get();
  if (owner == nullptr) return;
  // Tiles set off by this finale mode are left out of the count; those cleared in the other finale
  // modes are still counted. The null test covers a controller whose Awake has not made the
  // finale.
  if (FinaleStateFSM && FinaleStateFSM->endGameMode() == EndGameMode::PowerBlockGenerationMode) return;
  ++totalTileDestoryCount;
  // Tested first so that the text is not built for each tile when nobody listens to the log.
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("Tile_Destroyed {0} state {1}", totalTileDestoryCount,
                                      static_cast<int32_t>(owner->gameResult)));
}

// ---- what the board's blocks ask

MatchFXController& MatchThreeGame::FX() {
  // Three steps: the controller already held, then the existing instance, then a new component on
  // this object. Callers therefore get a usable reference without checking.
  if (fxController.get() == nullptr) fxController = MatchFXController::Instance();
  if (fxController.get() == nullptr) fxController = gameObject()->AddComponent<MatchFXController>();
  // Renewed on each call, so the effects follow the board bound at that moment.
  fxController->board = board.get();
  return *fxController;
}

void MatchThreeGame::SpawnHomingBomb(MatchThreeBlock& from, const std::shared_ptr<KeyId>& /*key*/, float delay,
                                     EBlockType attached) {
  FX().SpawnHomingBomb(from, delay, attached);
}

void MatchThreeGame::SpawnRegularTileMove(MatchThreeBlock& tile, MatchThreeBlock& car, float delay,
                                          std::function<void()> arrived) {
  FX().SpawnRegularTileMove(tile, car, delay, std::move(arrived));
}

void MatchThreeGame::MoveBees() {
  MatchThreeBoard* on = board.get();
  if (on == nullptr) return;
  // StartBeesHops supplies the owner cell and target block of a hop; this callback only plays the
  // flight on the effects controller.
  StartBeesHops(*on, [this](const TileCoordinate& owner, MatchThreeBlock& target) { FX().SpawnBees(owner, target); });
}

bool MatchThreeGame::CanUseTile(const TileCoordinate& cell) const {
  // While a tutorial step is showing it decides alone, and an open popup does not block the cells
  // it allows.
  if (const ITutorialManager* tutorial = ShowingTutorial()) return tutorial->CanUseTile(cell.x(), cell.y());
  return !isPopupScreenOpen;
}

int32_t MatchThreeGame::RemainingLimit() const {
  // Unlike remainingLimit, which returns the raw count, this gives the board -1 for a level
  // without a limit and also while no level is active.
  const bool limited = activeLevel && activeLevel->setting.limitType != ELimitType::NoLimit;
  return limited ? _remainingLimit : -1;
}

bool MatchThreeGame::IsEasyHelpDrops() const {
  // Ends with the custom drops: once customedFirstDrops has counted down to 0, IsDynamicDrops is
  // false even though the mode is still Easy.
  return IsDynamicDrops() && DifficultyAssistantMode == Mode::Easy && !IsQuitGame;
}

bool MatchThreeGame::TryFlyingObjectives(const PuzzlePiece& piece, const TileCoordinate& cell, EBlockLayer layer,
                                         float delay) {
  MatchThreeObjectivesManager* manager = objectives_.get();
  return manager != nullptr && manager->TryFlyingObjectives(layer, piece.blockType, cell, delay,
                                                            MatchThreeObjectivesManager::FindOption::Clear);
}

std::optional<int32_t> MatchThreeGame::ActiveObjectiveGoal(EUIObjectiveTypes objective) const {
  // The first entry of the type wins, should the list hold more than one.
  if (const auto* list = ActiveObjectives())
    for (const ObjectiveInfo& info : *list)
      if (info.type == objective) return info.goal;
  return std::nullopt;
}

int32_t MatchThreeGame::BossObjectiveIndex() const {
  const MatchThreeObjectivesManager* manager = objectives_.get();
  return manager != nullptr && manager->bossObjective ? manager->bossObjective->index : -1;
}

int32_t MatchThreeGame::VictoryConditionNum(const TileCoordinate& cell, EBlockType& blockType) const {
  // Reset first, so the caller never reads a stale type when there is no manager to fill it in.
  blockType = EBlockType::None;
  const MatchThreeObjectivesManager* manager = objectives_.get();
  // The board ranks its targets with the pieces already targeted counted as cleared.
  return manager != nullptr ? manager->VictoryConditionNum(cell, blockType, true) : -1;
}

bool MatchThreeGame::UnmetExitObjectives(std::vector<EBlockType>& types) const {
  const MatchThreeObjectivesManager* manager = objectives_.get();
  // Without a manager the answer is true, and types is left as it was handed in.
  return manager == nullptr || manager->UnmetExitObjectives(types);
}

// A boost adds at least five; the more it adds, the faster the moves come, so every boost takes
// about half a second.
void MatchThreeGame::AwardBoostLimit(int32_t amount) {
  // The idle value -1 is raised to 0 before adding, so it does not cost a move. From idle, an
  // amount of 3 gives 0 + 5 = 5; a further 7 while 3 are still pending gives 10.
  boostLimit = std::max(boostLimit, 0) + std::max(amount, 5);
  if (GameData* data = GameData::Instance(); data != nullptr && data->sfUI() != nullptr) data->sfUI()->SetLimitBoost(true);
  // Computed from the new total, so pending moves speed up too: 5 moves come 0.1 s apart, 10 moves
  // 0.05 s. The total is at least 5 here, so there is no division by zero.
  boostDelay = 0.5f / static_cast<float>(boostLimit);
}

std::optional<EColorType> MatchThreeGame::PaletteFinalColor(const TileCoordinate& cell) const {
  const MatchThreeBoard* owner = board.get();
  const MatchBaseBlock* block = owner != nullptr ? owner->GetBlock(cell) : nullptr;
  const MagicalPallete* palette = block != nullptr ? MagicalPallete::Of(*block) : nullptr;
  // A palette without a final colour is reported like a cell without a palette, so callers never
  // receive None as a colour.
  if (palette == nullptr || palette->finalColor == EColorType::None) return std::nullopt;
  return palette->finalColor;
}

}  // namespace Harrowind::TQV::MatchThree
