#pragma once
// The level controller, the scene singleton of the "MatchThree" scene that loads the session's
// current level, starts it, counts its moves or seconds and keeps the per-level counters the win
// and fail screens and the analytics read. It binds the board to the level's game states, loads
// and applies the level (tile pools, effects, board, stage, difficulty assistant, objectives) and
// answers what the board's blocks ask of it (IMatchThreeGame). The turn, the end of the round and
// the utilities are in their own files (MatchThreeGameTurns.cpp, MatchThreeGameEndRound.cpp,
// MatchThreeGameUtilities.cpp); loading is MatchThreeGameLoading.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/board/BoardMessages.h"
#include "matchthree/board/level/ObjectiveInfo.h"
#include "matchthree/board/matching/PowerMove.h"
#include "matchthree/mechanics/history/DifficultyAssistant.h"
#include "matchthree/play/ADD_MOVES.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/system/Event.h"
#include "platform/system/Object.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/BoosterInfo.h"
#include "session/hub/TQVEventInterfaces.h"

namespace Harrowind::TQV::EventSystem {
class ITQVObjectiveOverride;
}

namespace Harrowind::TQV {
class ITutorialManager;
}

namespace Harrowind::TQV::MatchThree {

class BoosterAnimationController;
class ChainBanner;
class LevelData;
struct LevelBocks;
class MatchBoosterHandler;
class MatchFXController;
class MatchThreeCamera;
class MatchThreeFinale;
class MatchThreeGameResources;
class MatchThreeGameSetting;
class MatchThreeInput;
class MatchThreeObjectivesManager;

// The board's debug questions, answered from the controller: its debug fields share the names of
// the questions and so hide them.
class MatchThreeGameDebugAnswers : public IMatchThreeGame {
 public:
  bool IsDebugMode() const override;
  EBlockType DebugDropBlock() const override { return DebugDropBlockValue(); }
  bool DebugReserveBlock() const override { return DebugReserveBlockValue() != EBlockType::None; }

 protected:
  virtual EBlockType DebugDropBlockValue() const = 0;
  virtual EBlockType DebugReserveBlockValue() const = 0;
};

class MatchThreeGame : public Utilities::SingletonMono<MatchThreeGame>, public MatchThreeGameDebugAnswers {
 public:
  // The broker messages of a level.
  using TileDestroy = MatchThree::TileDestroy;
  using BoardIdle = MatchThree::BoardIdle;
  using Mode = DifficultyAssistant::Mode;

  static constexpr bool IsOneTouchTriggerMode = true;
  // Levels from this list index on are found by their file name.
  static constexpr int32_t FileNameLevelIndex = 2450;

  MatchThreeGame();
  ~MatchThreeGame() override;

  // ---- the fields, in the order of the level controller's table
  bool _isDoubleTouchEnabled = true;
  // While set the time-limit countdown is paused.
  bool blockTimer = false;
  EBlockType DebugDropBlock = EBlockType::None;
  EBlockType DebugReserveBlock = EBlockType::None;
  // Where effects fly when the HUD gives no target.
  Vector3 TargetPosDefault{4.0f, 12.0f, 0.0f};
  std::shared_ptr<MatchThreeGameResources> Res;
  std::shared_ptr<MatchThreeGameSetting> Setting;
  Engine::Ref<MatchThreeBoard> board;
  Engine::Ref<MatchThreeCamera> matchCamera;
  Engine::Ref<MatchThreeInput> input;
  // Parent of the stage objects beside the board; shown for boss levels only.
  Engine::Ref<Engine::GameObject> actStageContainer;
  bool isPartyTime = false;
  Engine::Ref<BoosterAnimationController> boosterHelper;
  Vector2 boosterTargetBlockPosition;
  // Called after every spent move.
  System::Event<> onSpendMove;
  int32_t pointsTotal = 0;
  int32_t coinsTotal = 0;
  bool IsQuitGame = false;
  bool IsStartGame = false;
  float hintTimer = 0.0f;
  bool hintFound = false;
  bool hintShown = false;
  // 5 while the collect-objective event runs in this level.
  int32_t CollectBonusValue = 0;
  // The live event that owns the current level's data type, taken at start; null for a main
  // level. Looked up on each read, so an event that went away reads as none.
  EventSystem::ITQVEventInterface* currentEventObj() const;
  // Moves the current event level gets from its level set at the event's step.
  int32_t EventExtraMoves() const;
  // The running level's event, or null without a level controller.
  static EventSystem::ITQVEventInterface* CurrentTQVEvent();
  int32_t chainCombo = 0;
  // Cascades in the current sequence: +1 at every refill, 0 at every new swap, -1 on a revert.
  int32_t chainNumber = 0;
  int32_t numBoostersUsed = 0;
  int32_t numLimitsUsed = 0;
  int32_t numVictoryBombsCount = 0;
  Rx::ReactiveProperty<int32_t> ActiveCoinRewardProperty{0};
  int32_t BonusCoinRewards = 0;
  int32_t FinalCoinRewards = 0;
  int32_t SkipCoinRewards = 0;
  int32_t BoosterUsedCount = 0;
  std::vector<std::string> usedBoosterName;
  int32_t numMovesPurchased = 0;
  bool hasPurchasedProOfferMoves = false;
  bool hasPurchasedProOfferMovesHammer = false;
  // The shared swap timer of the swap and revert states.
  float moveTimeElapsed = 0.0f;
  int32_t StartingCoinWallet = 0;
  int32_t CurrentCoinWallet = 0;
  // A turntable turn is due after the move.
  bool IsReadyLazySusan = false;
  // A move was spent since the last idle visit.
  bool IsPlayerPuzzleMoved = false;
  bool IsDirtyObjectiveUI = false;
  // Moves for which the assistant's custom drop rate stays on; -1 without limit.
  int32_t customedFirstDrops = 0;
  std::vector<EBlockType> StreakPowerUps;
  Mode DifficultyAssistantMode = Mode::None;
  std::optional<Mode> previousMode;
  int32_t DifficultyAssistantLevel = 0;
  // The end-of-round check has fired; cleared when moves come back from 0.
  bool IsEndRound = false;
  std::string LevelName;
  int32_t ExtraMoveAmount = 0;
  int32_t ExtraMovePurchaseCount = 0;
  bool RequestedExtraMovesVideo = false;
  bool _isClickBlocker = true;
  int32_t _clickBlockerCount = 0;
  int32_t totalTileDestoryCount = 0;
  std::array<float, 3> powerBlockDefaultScale{1.23f, 1.23f, 1.3f};
  // 1 outside the end-of-level celebration.
  float endLevelSpeedMultiplier = 1.0f;
  float celebrationTime = 0.0f;
  float boostDelay = 0.2f;
  float boostTimer = -0.5f;
  // Moves the limit boost still adds; -1 for none.
  int32_t boostLimit = -1;
  std::vector<std::string> usedPregameBoosters;
  // Made at start.
  std::shared_ptr<MatchBoosterHandler> boosterHandler;
  bool UnlimitedLives = false;
  float generationCountDown = 0.0f;
  // No reshuffle could give the board a move; the level-end screens read it.
  bool noValidMoves = false;
  bool eliminatedTargetsButNotEnoughScore = false;
  float elapsedTime = 0.0f;
  bool loggartBoosterLocked = false;
  // Hits left of the random-strike booster.
  int32_t random3BoosterCount = 0;
  bool uiInputEnabled = true;
  bool boardFitted = false;
  // The level's finale; made at creation.
  std::shared_ptr<MatchThreeFinale> FinaleStateFSM;
  bool lastCheckAfterFirework = false;
  std::shared_ptr<LevelData> activeLevel;
  bool playPowerMatchSound = false;
  PowerMove powerMatchSoundType = PowerMove::None;
  bool usedBlockClearBooster = false;
  bool hasARootClearedThisRound = true;
  // Set by a spent move, taken by the first end-of-round check after it: the idle state checks
  // every frame, and ants and flood must grow once per move.
  bool roundGrowthPending = false;
  int32_t morningSunCount = 0;
  int32_t generateHourGlassCount = 0;
  bool reshuffledBoard = false;
  // Cloned to carry the stage's board background.
  Engine::Ref<Engine::GameObject> levelContainer;
  float remainingTimer = 0.0f;
  bool IsLoadCompleted = false;
  // Told the new remaining limit whenever it changes.
  System::Event<int32_t> onChangeRemainingLimit;
  int32_t totalSpendMoves = 0;
  int32_t debugBombExplosionBonus = 0;
  int32_t debugRemainingLimitReward = 0;
  int32_t debugRemainingLimitCount = 0;
  int32_t debugNormalCoinRewards = 0;
  int32_t debugDifficultyRate = 0;
  int32_t collectedMoons = 0;
  int32_t movesAddedOnExtramovesPurchase = 0;
  int32_t movesAddedOnWatchVideo = 0;
  int32_t watch_video_pre_boosters = 0;
  int32_t watch_video_dodididu_wheel_boosters = 0;
  int32_t finalMovesLeft = 0;
  // Player swaps that ended in a match.
  int32_t movesUsed = 0;
  int32_t specialBlocksEarned = 0;
  int32_t specialCombosEarned = 0;
  bool playerTriggeredQuitScreen = false;
  bool showLevelFail = false;
  bool isHavingStory = false;
  // Run after each match with the story bundle; set and cleared by the story popup.
  std::function<void(const ArgBundle&)> StoryCheck;
  bool getExtra3Moves = false;
  int32_t dwimbleWheelLevelCount = 0;
  int32_t WatchVideoCountForLevel = 0;
  int32_t spellBookCollected = 0;
  bool isTutorialLevel = false;
  Vector3 OrthoCameraPosiotion;

  // The legacy popup screen is open.
  bool isPopupScreenOpen = false;
  // EndGameMode of the running finale; 0 when none runs.
  int32_t finale = 0;
  BoosterType armedBooster = BoosterType::_Count;

  // ---- properties
  static bool IsDoubleTouchEnabled();
  static void SetIsDoubleTouchEnabled(bool value);
  bool BlockTimer() const { return blockTimer; }
  void SetBlockTimer(bool value) { blockTimer = value; }
  bool IsDynamicDrops() const { return customedFirstDrops == -1 || customedFirstDrops > 0; }
  bool IsLevelEnabledLeaderboard() const override;
  // Read: blocked by the flag (not in level-designer mode) or while a block count is held. Write:
  // the flag, shown on the HUD's click blocker.
  bool IsClickBlocker() const override;
  // Counts the power tile for the level's analytics.
  void BoosterCreated(int32_t value) override;
  void SetIsClickBlocker(bool value);
  int32_t remainingLimit() const { return _remainingLimit; }
  // Nothing for the same value; moves back from 0 clear IsEndRound; listeners and the HUD hear it.
  void SetremainingLimit(int32_t value);
  float LevelProgress() const;
  // The objectives' progress in percent, 0 to 100; 0 without objectives.
  float PercentCompleted() const;
  const std::vector<ObjectiveInfo>* ActiveObjectives() const;
  int32_t requiredTargetCount() const;
  // The board state machine's current state; None without a board.
  MatchThreeState moveState() const;
  MatchThreeObjectivesManager* objectives() const { return objectives_.get(); }

  // ---- small operations
  void AddClickBlockCount() { ++_clickBlockerCount; }
  void RemoveClickBlockCount() { --_clickBlockerCount; }
  // The argument is not read.
  void SethasARootClearedThisRound(bool flag) { hasARootClearedThisRound = flag; }
  void RefreshBoardScreen() { boardFitted = false; }
  void SetMovesRemain(int32_t move) { SetremainingLimit(move); }
  void AddMovesRemain(int32_t move, ADD_MOVES cause);
  // A counted clear: not during the power-block generation finale.
  void OnTileDestory(const PuzzlePiece& puzzlePiece, const BlockObject* blockObject);

  // ---- loading (MatchThreeGameLoading.cpp)
  // The level editor's level, which level-design mode plays in place of the current row's file.
  struct DesignerLevel {
    LevelData* level = nullptr;
    // Restored into the level's layers at every load, so that a restart replays them.
    const LevelBocks* layers = nullptr;
    std::string name;
    std::vector<EBlockType> powerUps;
  };
  // The level editor, which stands above level play, answers for its level through this port
  // (bound at start-up); it is asked only in level-design mode.
  class IDesignerLevels {
   public:
    static constexpr const char* kPortName = "DesignerLevels";
    virtual ~IDesignerLevels() = default;
    // Nothing when no editor runs.
    virtual std::optional<DesignerLevel> Current() = 0;
  };
  // Loads GameData's current active level, or in level-design mode the editor's level.
  void LoadLevel();
  // Plays a level handed in (tests, the level designer): binds the board and completes the load
  // at once.
  void LoadLevel(MatchThreeBoard& target, std::shared_ptr<LevelData> level);
  void OnLoadLevelComplete(bool success, LevelData& levelData);
  // The streak's power tiles for this level, unless it has its own (the level editor's).
  void TakeStreakPowerUps();
  void SetScoreSystemExtramoves();
  Engine::Routine AsyncInitialize(bool success, std::shared_ptr<LevelData> levelData);
  // Starts loading the level's tutorial and then its forced tiles; false when none is started.
  bool ApplyTutorialDataLoad(std::function<void(bool)> success);
  void ApplyLoadedLevel();
  void AdjustMatchBoard(bool disableTaskScene);
  void ApplyGameGUI();
  // Applies a difficulty-assistant mode; true when it differs from the last one applied.
  bool SetDynamicAssist(Mode flag, DynamicDifficulty::Method ddMethod);
  void SetupObjectiveUI();
  void SetupBoosterUI();
  void UpdateBoosterUI(BoosterInfo::BoosterType bType, int32_t amount);
  // Times 3 for a very hard level, times 2 for a hard one.
  static int32_t GetRewardMultiplier(int32_t reward);

  // ---- the board's game states
  // The board's state factory: the game state object of each state.
  MatchThreeBoard::StateNodeFactory StateFactory();
  // Binds the board to this controller once: its game states, its questions and this
  // controller's state listener (after the board's own).
  void SetupBoard(MatchThreeBoard& target);
  void OnChangeMatchThreeState(MatchThreeState state);

  // ---- what the board's blocks ask
  bool CanUseTile(const TileCoordinate& cell) const override;
  bool IsTutorialBlockInput() const override;
  int32_t finaleState() const override { return finale; }
  BoosterType boosterClickType() const override { return armedBooster; }
  bool IsLevelLoaded() const override { return IsLoadCompleted; }
  bool IsLevelDesignerEnabled() const override;
  EBlockType DebugDropBlockValue() const override { return DebugDropBlock; }
  EBlockType DebugReserveBlockValue() const override { return DebugReserveBlock; }
  bool DoubleTouchEnabled() const override { return _isDoubleTouchEnabled; }
  bool IsRoundEnded() const override { return IsEndRound; }
  int32_t RemainingLimit() const override;
  bool IsEasyHelpDrops() const override;
  bool TryFlyingObjectives(const PuzzlePiece& piece, const TileCoordinate& cell, EBlockLayer layer,
                           float delay) override;
  std::optional<int32_t> ActiveObjectiveGoal(EUIObjectiveTypes objective) const override;
  int32_t BossObjectiveIndex() const override;
  int32_t VictoryConditionNum(const TileCoordinate& cell, EBlockType& blockType) const override;
  bool UnmetExitObjectives(std::vector<EBlockType>& types) const override;
  void AwardBoostLimit(int32_t amount) override;
  void SethasARootClearedThisRound() override { SethasARootClearedThisRound(true); }
  std::optional<EColorType> PaletteFinalColor(const TileCoordinate& cell) const override;
  // While a tutorial runs, the cells its steps highlight.
  bool IsTutorialReservedPos(const TileCoordinate& cell) const override;
  // The tutorial's spawnBlock trigger with the spawned kind.
  void TriggerTutorialSpawn(std::string_view kind) override;
  void TriggerTutorialEvent(TutorialTriggerType type) override;
  // The HUD's thrower plays the throw and starts it; without one free, the books leave at once.
  void ShowSpellBookThrowAnimaton(std::function<void()> throwStart) override;
  // The HUD's banner of chain and end-of-round phrases; none without a HUD or banner.
  ChainBanner* HudChainBanner() const;
  // No phrase of the HUD's banner is requested or playing (also when there is no banner).
  bool IsChainBannerFinished() const;
  // The flying homing bomb rides an object of the effects controller.
  void SpawnHomingBomb(MatchThreeBlock& from, const std::shared_ptr<KeyId>& key, float delay,
                       EBlockType attached) override;
  // A tile cleared into a log car flies there on an effect of the effects controller.
  void SpawnRegularTileMove(MatchThreeBlock& tile, MatchThreeBlock& car, float delay,
                            std::function<void()> arrived) override;
  // The level's flying effects; made with the first flyer.
  Engine::Ref<MatchFXController> fxController;
  MatchFXController& FX();
  // Once the move has settled: every bees block hops to a free tile.
  void MoveBees();

  // What the level history and the booster hints read of the running level.

  // ---- effects, sounds and boosters of the board (MatchThreeGameEffects.cpp)
  void DispatchParticleEffects() override;
  int32_t PendingEffectCount() const override;
  void PlayParticleEffect(ParticleEffectType effect, const TileCoordinate& cell, float delay,
                          bool noExtraCharge) override;
  void PlayBlockSound(EBlockType blockType, float delay) override;
  void PlayLevelSound(BoardSound sound, float delay) override;
  void PlayPowerTileCreateSound(std::string_view clip) override;
  void PlayPowerUpMerge(const TileCoordinate& from, const TileCoordinate& spawn, float travelTime, EBlockType blockType,
                        EColorType color) override;
  void PlayThrowEffect(ParticleEffectType effect, const TileCoordinate& from, const TileCoordinate& to, float start,
                       float during, EColorType color) override;
  void PlayTransitionSprite(const TileCoordinate& cell, float delay) override;
  void ShakeBoardCamera(float duration, int32_t vibrato, float elasticity, float delay, float offset) override;
  void CountAdvertBooster() override;
  int32_t FinaleCollectBonus() const override;
  bool IsValidEventInLevel(EventSystem::TQVEventType eventType) const override;
  bool AddObjectiveItem(EventSystem::TQVEventType eventType, const PuzzlePiece& piece) override;
  void ObjectiveItemCreated(EUIObjectiveTypes objective, int32_t count) override;
  void AddCollectedMoon() override { ++collectedMoons; }
  // The rail's scored copy of a cleared piece of its objective type, showing "+count".
  void CreateScoredBlock(const PuzzlePiece& piece, const TileCoordinate& cell, float delay) override;
  void TryCreateScoredBlock(const TileCoordinate& cell, float delay, int32_t count) override;
  void CreateScoredBlock(const TileCoordinate& cell, EBlockType blockType, EColorType colorType, float delay, int32_t count);
  // The Easter egg's animation on the tile template of its block type.
  static void ApplyObjectiveSkin(const EventSystem::ITQVObjectiveOverride& egg);
  bool IsBoosterClicked() const override;
  void OnBoosterTouch(const TileCoordinate& cell) override;
  bool IsSwapBoosterActive() const override;

  // ---- turns
  // The player swapped two tiles.
  void StartResolveMoves() override;
  void RefuseMove(MatchThreeBlock& from, MatchThreeBlock& towards) override;
  // One match check; true when something cleared. While a popup covers the board it does nothing
  // and returns false, and the check state calls it again next frame.
  bool CheckMatches(bool successMove);
  bool CheckBoardSettle();
  void SpendMoves() override;
  void ClearChainNumber() override;
  void AddChainNumber();
  void OnEndOfMatchCheck();
  // Once the board is idle: a board without a move is reshuffled.
  void CheckEndRound();
  void AddScoreGridToTotalScore();
  void AddCoinGridToTotalCoins();
  void ClearHint();
  void OnEventResuffledBoard();

  // ---- the rest of a turn (MatchThreeGameTurns.cpp)
  // The booster animation of the BoosterAnim state; added to this object with the first use.
  BoosterAnimationController& BoosterHelper();
  MatchThreeFinale& Finale();
  bool HasEndGameMode() const;

  void OnChangedSpellBookCharge(int32_t value);
  void TickHintTimer();
  void ShowHint();
  // An in-level booster has done its effect: the board is checked again.
  void OnEventActivatedBooster(BoosterType boosterType);
  // Input to the screens is locked while a booster animates.
  void BoosterAnim();
  static bool isTouchBooster(BoosterType bType);
  void OnEventInactivtyTimeOver() {}
  void OnEventMatchPuzzeItem() {}
  void OnEventFoundVictory() {}
  void SkipFinale();
  int32_t GetLevelBombCoinReward() const;
  // The random-strike booster's button shows its uses, or locked when the board has no target.
  void RefreshRandom3BoosterButton();
  // The in-level booster being fired (the booster handler's, else the armed one); _Count when none.
  BoosterType ActiveBoosterType() const;
  void DeactivateActiveBooster();
  // Applies the active booster's end effect at its target cell; true when the effect is done.
  bool EndActiveBooster();
  // One hit of the active booster on its target cell.
  void HitBoosterTarget();

  // ---- end of the round (MatchThreeGameEndRound.cpp)
  bool checkFail() const;
  bool PostLevelCelebration();
  // The level result keys the level-complete popup reads.
  ArgBundle LevelResultBundle() const;
  int32_t MovesLeftForResult() const;
  // The legacy screens' mailbox: the player gives up.
  bool ShouldQuit() const;
  void SetShouldQuit(bool value) const;
  bool IsTypeOfBonusLevel() const override;

  // ---- level start (MatchThreeGameStart.cpp)
  // The loading view hid over the level: play starts (after the trophy-room popup when the level
  // was entered from another scene).
  void OnHideLoadingScreen();
  void SetGoalToasty();
  void CheckStory();
  void OnLevelStarted();
  // ---- the level's tutorial (MatchThreeGameTutorial.cpp)
  void TriggerTutorial();
  Engine::Routine WaitUntilTutorialDone(std::function<void()> callback);
  // The level is listed as one whose tutorial is skipped.
  bool IsTutorialSkipLevel() const;
  // The tutorial manager while one of its steps is showing; none otherwise.
  static ITutorialManager* ShowingTutorial();
  void ShowGoalToasty() {}
  void OnGoalToastcomplete();
  void SetPregameBoosters();
  void SetWatchAddBoosters();
  // The level story closed: the start goes on as without a story.
  void OnStoryClosed();

  // ---- the per-frame step (MatchThreeGameUpdate.cpp)
  void FitBoardToScreen();
  // The legacy screens' requests: quit, continue after bought moves, booster buttons, popup results.
  void HandleUI();
  void TickVictoryTimer();

  // ---- level end (MatchThreeGameEnd.cpp)
  // Why a level screen leaves the level.
  enum class ExitGame : int32_t { Unknown = 0, Win = 1, Fail = 2, Quit = 3 };
  enum class LevelCompletedType : int32_t { Won = 0, Lost = 1, Quit = 2 };
  void ShowVictoryUI();
  // Opens the out-of-moves offer once per failure, or ends the attempt at once.
  void showFailUI();
  void ShowOutofMovesPopup();
  void OnPurchaseExtraMoves(const ArgBundle& result);
  void OnPurchaseTreasureExtraMoves(const ArgBundle& result);
  // The power tiles that come with bought moves, by the purchase's price-row index.
  void CheckingExtramovesBooster(int32_t purchaseCount);
  static std::vector<EBlockType> ExtramovesBoosters(int32_t purchaseCount);
  void TrackExtraMovesAmplitudeEvent(int32_t extraMovesCost, int32_t extraMovesCount, bool alertShown, bool isTreasureEvent);
  // Sends the failure result, once per attempt and never after a win or before the start.
  void LevelFailure();
  static void TryAgain();
  static void ReturnToMap(ExitGame exitGame);
  // A level that cannot be played (a content file that cannot be read, a board that cannot be
  // dealt): the player is told what and why, and the dialog leads back to the map. A run with no
  // one to read it ends with a failing code.
  static void LeaveUnplayableLevel(const std::string& what, const std::string& why);
  // Starts the tuning reload; the wait it returns holds until the reload ends, failed or not.
  static std::function<bool()> StartTuningReload();
  void ResetLevel();
  // Plays the running level again at once, in place, as a fresh attempt: the level as it was
  // loaded, the attempt's tallies, the HUD and the level's own start (goals toast, level start).
  // False, with nothing changed, where the level's flow needs the way through the map: an event or
  // bonus level, the level designer, or no life to play with.
  bool PlayAgain();
  // PlayAgain once `waiting` (if given) has ended, as the map would wait for it; the way to the map
  // when the level cannot be played again by then. False, with nothing started, where PlayAgain
  // would refuse now.
  bool PlayAgainAfter(std::function<bool()> waiting);
  // Set by one who plays the level again straight after its result: the result popups' way back
  // to the map restarts the level in place instead, where it can. Held until the restart is made
  // or refused.
  bool replayLevel = false;
  int32_t GetBaseLevelCoinReward() const;
  void ShowRewardsPanel();
  void UpdateFinalCoinRewards(const BlockObject* src, int32_t collectedCoins);
  void UpdateLevelCompleted(LevelCompletedType result);
  void ShowReasonFailed();

  // ---- utilities (MatchThreeGameUtilities.cpp)
  void OnMatchBlockCleared(const PuzzlePiece& piece, const TileCoordinate& tilepos);
  void TryBossAttackBy(const PuzzlePiece& piece);
  void UpdateObjectiveUI();
  Vector3 SpellbookChargerPosition() const;
  Vector3 VictoryConditionPosition(int32_t num) const;
  Vector3 RewardsPosition(int32_t num) const;
  Vector3 BossHeadPosition() const;
  // A HUD point on the screen as a world point of the board camera.
  Vector3 HudPoint(Engine::Vector2 screen) const;
  bool CheckAndOpenWarningMessageBox(std::function<void()> callbackOk, const ArgBundle& arg, bool autoConfirmFirstLevel);
  static void RecursiveSetLayer(Engine::GameObject* go, int32_t layer);

  // ---- analytics (MatchThreeGameAnalytics.cpp)
  using AnalyticsProperties = std::map<std::string, System::Object>;
  // The level's start (or retry) and the mini-game keys; nothing in level-designer mode.
  void LogLevelStartAnalytics();
  void LogtStartAndRetryAmplitudeEvent(int32_t failureCount, const AnalyticsProperties& ampProps);
  // Once per won level; nothing for a bonus level.
  void LogLevelCompleteAmplitudeEvent(const ArgBundle& argBundle);
  void TrackSpellBookandRailsToMoon(int32_t level, bool isCollectiveObjective, int32_t objectiveCount,
                                    int32_t SpellbooksCount, AnalyticsProperties& ampProps);
  void BoosterUseAmplitudeEvent(BoosterInfo::BoosterType boosterType);

  // ---- the streak gift and the palette (MatchThreeGameGift.cpp)
  // The gift of "Prefabs/EldermossGift" flies in and throws the power-ups onto the cells.
  void DeployGiftPowerups(const std::vector<EBlockType>& powerups, const std::vector<TileCoordinate>& cells) override;
  std::optional<int32_t> HitMagicalPalette(const TileCoordinate& cell, EColorType color, bool anyColor) override;

 protected:
  // Runs the board's timed tasks at the end of the frame, once the level is loaded.
  void Update() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  float refusedMoveUntil_ = 0.0f;  // a refused swap's nod runs till then
  bool IsMoveLimited() const;
  // The work at start that does not load: the board bound, the booster and broker subscriptions.
  void StartLevelController();
  void OnLoadedActStage();
  // Starts the level's stage beside the board; every path ends in OnLoadedActStage.
  void StartActStage();
  // A trophy-room, treasure-hunt or seasonal level plays beside its event's own stage.
  bool StartEventActStage();
  EventSystem::TQVEventType currentEventType_ = EventSystem::TQVEventType::None;

  int32_t _remainingLimit = 0;
  Engine::Ref<MatchThreeObjectivesManager> objectives_;
  bool started_ = false;
  bool isDone_ = false;
  bool isLoadedTutorial_ = false;
  bool actStageLoaded_ = false;
  // The level as loaded, before play changed it (its limit, its fences): a restart in place
  // begins from it.
  std::shared_ptr<const LevelData> levelAsLoaded_;
  // The attempt's tallies and flags back to a loaded level's.
  void ResetAttempt();
  bool CanPlayAgain() const;
  Engine::Routine PlayAgainOnceReady(std::function<bool()> waiting);
  std::vector<Rx::Disposable> subscriptions_;
  System::Event<BoosterInfo::BoosterType, int32_t>::Token boosterItemToken_ = 0;
};

}  // namespace Harrowind::TQV::MatchThree
