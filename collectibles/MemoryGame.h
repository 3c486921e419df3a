#pragma once
// The memory-card mini-game of the "MiniGame" scene: the controller deals face-down pairs onto
// the layout of the player's level, counts a move for every second card turned, flies matched
// pairs into the goal and ends with a chest tier or out of moves. The cards turn themselves; the
// panel shows the used moves and what each chest costs.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "platform/system/EnumNames.h"
#include "tuning/tables/MiniGameTuning.h"

namespace Harrowind::TQV {

class MemoryGameCard;

DW_ENUM(MemoryGameCardType, int32_t, BlueCard, GreenCard, PurpleCard, RedCard, YellowCard, CupCakeCard, HoneyCard,
        GrimpauCard, LunessaCard, OrrelleCard, SnorvelCard, WobbertCard, EldermossCard, PetalindCard, MordquillCard,
        DwimbletteCard, TillrowCard, WendrelCard, CupcakeJellyCard, EasterEggcard, Ladybug, NutCard, Rhymbelcard,
        RedHouseCard, DwimblehoneyCard, DwimblestormCard, StatueCard, StoneDiamondCard, TrumpetCard, TypewriterCard,
        Orrelle_MirrorCard)

DW_ENUM(MemoryGameBoardType, int32_t, Board_12, Board_16, Board_20, Board_24)

class MemoryGameBoard : public Engine::Cloneable<MemoryGameBoard, Engine::MonoBehaviour> {
 public:
  using BoardType = MemoryGameBoardType;
  BoardType boardType = BoardType::Board_12;
  std::vector<Engine::Ref<Engine::Transform>> slots;
  std::vector<Engine::Ref<MemoryGameCard>> activeCards;
  int32_t UniqCards = 6;

  // 6, 8, 10 or 12 faces by the layout, kept in UniqCards.
  int32_t GetUniqCards();
  static int32_t UniqCardsOf(BoardType type) { return 6 + 2 * static_cast<int32_t>(type); }
  // Takes the pool's cards one per slot, gives them the faces in order and flies them in.
  void CreateCards(Engine::Transform* cardPool, const std::vector<MemoryGameCardType>& faces, std::function<void()> done);

  void RemapReferences(const Engine::CloneMap& map) override;

 private:
  Engine::Routine DealCards(std::function<void()> done);
};

class MemoryGameCard : public Engine::Cloneable<MemoryGameCard, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Image> cardSprite;
  std::string faceCloseprite;
  std::string faceOpenSprite;
  bool isFaceOpen = false;
  // The face pictures by face name.
  std::map<std::string, std::string> cardSprites;
  MemoryGameCardType cardType = MemoryGameCardType::BlueCard;
  Engine::Ref<Engine::GameObject> blast;

  void OnTap();
  void CheckCardFace();
  void OpneCardFace();
  void CloseCardFace();
  // The picture of the face; empty when the set has none.
  std::string GetSpriteByLable(const std::string& label) const;
  void CardMoveToGoal(float midX);
  bool IsMoving() const { return moving_; }

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void ShowFace();
  Engine::Routine FlyToGoal(float midX);
  bool moving_ = false;
  bool bound_ = false;
};

class MiniGameUI : public Engine::Cloneable<MiniGameUI, Engine::MonoBehaviour> {
 public:
  struct UpdateMiniGameUI {
    int32_t totalMoves = 0;
  };

  Engine::Ref<Engine::ParticleSystem> goalEffect;
  Engine::Ref<Engine::Text> totalMovesText;
  Engine::Ref<Engine::Animator> prizeAnimator;
  Engine::Ref<Engine::Text> bronzeMovesText, silverMovesText, goldMovesText;
  Engine::Ref<Engine::Button> settingButton;
  Engine::Ref<Engine::GameObject> bronzeChest, silverChest, goldChest;

  void InitializeUI();
  void OnSettingButtonClick();
  void CardsAnimationFinished();

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
};

class MemoryGame : public Engine::Cloneable<MemoryGame, Engine::MonoBehaviour> {
 public:
  using CardType = MemoryGameCardType;
  static constexpr const char* bronzeReward = "Bronze";
  static constexpr const char* silverReward = "Silver";
  static constexpr const char* goldReward = "Gold";
  static constexpr const char* StageName = "MiniGame_TaskScene_01";

  static inline Engine::Ref<MemoryGame> instance;

  std::vector<std::string> actStageContainer;
  Engine::Ref<MiniGameUI> miniGameUI;
  int32_t currentLevel = 12;
  Engine::Ref<Engine::GameObject> levelContainer;
  Engine::Ref<Engine::GameObject> goalRef;
  Engine::Vector3 levelBgOffset;
  Engine::Ref<Engine::GameObject> boardParent;
  Engine::Ref<MemoryGameBoard> board_12, board_16, board_20, board_24;
  Engine::Ref<MemoryGameBoard> currentBoard;
  Engine::Ref<Engine::GameObject> cardsPool;
  int32_t totalMoves = 0;
  int32_t goal = 0;
  int32_t usedMoves = 0;
  std::optional<MiniGameTuning::BoardDetails> currentBoardDetails;
  Engine::Ref<MemoryGameCard> prevOpenCard, currentOpenCard;
  bool IsLoadCompleted = false;
  bool isCanPlay = false;

  // The layout name of a player level: up to 50 "Board_12", to 200 "Board_16", to 400 "Board_20".
  static MemoryGameBoardType BoardTypeForLevel(int32_t level);
  // Faces drawn from all of them until `count` differ, each listed twice in a row.
  static std::vector<CardType> PickUniqCards(int32_t count);
  static std::vector<CardType> ShuffleCards(std::vector<CardType> cards);
  // The chest of `used` moves on the layout; during a try-again "Bronze" only while still possible.
  static std::string RewardTypeFor(const MiniGameTuning::BoardDetails& details, int32_t used);

  void StartCreateBoard();
  Engine::Ref<MemoryGameBoard> GetBoard();
  void AssaignBoardDetails();
  void StartCheckingCards(MemoryGameCard* card);
  void CardReveal(MemoryGameCard* card) { StartCheckingCards(card); }
  void CheckMatch(MemoryGameCard* card);
  std::string GetRewardType() const;
  void AddMoves(int32_t moves);
  void CheatWin();
  Engine::Ref<MemoryGameBoard> GetCurrentBoard() const { return currentBoard; }
  int32_t GetActStageIndex(const std::string& label) const;
  // The stage has loaded (or could not load): the board may be dealt.
  void OnStageLoaded();

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine WaitForStage();
  Engine::Routine CreateBoard();
  Engine::Routine CheckAfter(Engine::Ref<MemoryGameCard> card);
  bool stageLoaded_ = false;
};

// Tells the panel to redraw.
void PublishMiniGameUIUpdate();

}  // namespace Harrowind::TQV
