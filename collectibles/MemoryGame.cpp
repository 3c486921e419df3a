/*
 * Runs a find-the-pairs card game: a board deals shuffled pairs into its slots, cards turn when
 * tapped, and the controller compares them and counts moves. Cards and panel reach the controller
 * through the shared MemoryGame::instance. CreateBoard picks the layout by level and deals, and
 * isCanPlay lets taps through once the deal is done. A tapped card turns and reports to
 * StartCheckingCards; CheckMatch then sends a matching pair to the goal or turns both cards back.
 * Changes in the moves are announced through the message broker, and the panel rereads the
 * controller.
 */
#include "collectibles/MemoryGame.h"

#include <algorithm>
#include <random>

#include "collectibles/MiniGameSession.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IScaleformUI.h"
#include "session/player/LevelInfo.h"
#include "session/ports/ActStagesPort.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace {

// Faces are drawn as numbers below this count and cast to the card type, so it must not exceed the
// number of faces that type has.
constexpr int32_t kFaceCount = 31;
constexpr float kTurnSeconds = 0.3f;
constexpr float kCheckDelay = 0.5f;
constexpr float kFlyMid = 390.0f;

void Sound(EAudioClips clip) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip);
}

// Takes a pointer to the member and not the clip itself, so hub and AudioClips are tested before
// anything is read from them.
void Clip(AudioData::Clip AudioData::*clip) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(hub->AudioClips->*clip);
}

std::string MovesWord() {
  const GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString("id_ui_322", std::string("moves")).value_or("moves") : std::string("moves");
}

void ShowMiniGamePopup(const std::string& popup, std::shared_ptr<ArgBundle> bundle) {
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(popup, nullptr, std::move(bundle), false);
}

// The stored index counts from 0 and levels from 1: index 49 is level 50, the last one on
// Board_12. Missing level info gives level 1.
int32_t SelectedLevel() {
  const GameData* hub = GameData::Instance();
  const auto levels = hub != nullptr ? hub->GetLevelInfo() : nullptr;
  return (levels ? levels->selectedLevelIndex : 0) + 1;
}

float Smooth(float a, float b, float t) { return a + (b - a) * t * t * (3.0f - 2.0f * t); }

}  // namespace

void PublishMiniGameUIUpdate() { Rx::MessageBroker::Default().Publish(MiniGameUI::UpdateMiniGameUI{}); }

// --- the layout

int32_t MemoryGameBoard::GetUniqCards() {
  UniqCards = UniqCardsOf(boardType);
  return UniqCards;
}

// Moves cards from the pool into the slots, one per face, as far as slots and faces both reach. A
// shortage ends the loop early, but the deal still runs with the cards placed so far, so done is
// called even then.
void MemoryGameBoard::CreateCards(Engine::Transform* cardPool, const std::vector<MemoryGameCardType>& faces,
                                  std::function<void()> done) {
  activeCards.clear();
  for (size_t i = 0; i < slots.size() && i < faces.size(); ++i) {
    if (cardPool == nullptr || cardPool->childCount() == 0 || !slots[i]) {
      Engine::Debug::LogWarning("[MemoryGame] the card pool ran out at slot " + std::to_string(i));
      break;
    }
    // Child 0 each time: moving a card to its slot takes it out of the pool, and the next one
    // becomes the first.
    Engine::Transform* object = cardPool->GetChild(0);
    auto* card = object->gameObject()->GetComponent<MemoryGameCard>();
    if (card == nullptr) break;
    if (card->cardSprite) card->cardSprite->color = Engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    card->cardType = faces[i];
    object->SetParent(slots[i].get(), false);
    // This position is relative to the slot, so the parent has to be set before it. DealCards
    // later slides the card to zero, the slot's own origin.
    object->SetLocalPosition({static_cast<float>(Engine::Random::Range(0, 700)), -1575.0f, 0.0f});
    object->gameObject()->SetActive(true);
    activeCards.emplace_back(card);
  }
  StartRoutine(DealCards(std::move(done)));
}

Engine::Routine MemoryGameBoard::DealCards(std::function<void()> done) {
  co_await Engine::Wait::EndOfFrame();
  for (const auto& card : activeCards) {
    co_await Engine::Wait::Seconds(Engine::Random::Range(0.1f, 0.2f));
    if (!card) continue;
    Sound(EAudioClips::CardCreate);
    Tweening::DOLocalMove(card->transform(), Engine::Vector3::zero(), 0.5f);
    if (card->cardSprite) Tweening::DOFade(card->cardSprite.get(), 1.0f, 0.5f);
    co_await Engine::Wait::NextFrame();
  }
  if (done) done();
}

void MemoryGameBoard::RemapReferences(const Engine::CloneMap& map) {
  for (auto& slot : slots) map.Remap(slot);
  for (auto& card : activeCards) map.Remap(card);
}

// --- a card

void MemoryGameCard::Awake() {
  // Keeps a repeated Awake from adding a second listener, which would run OnTap twice for one tap.
  if (bound_) return;
  if (auto* button = GetComponent<Engine::Button>()) {
    bound_ = true;
    button->onClick.AddListener([this] { OnTap(); });
  }
}

void MemoryGameCard::OnTap() {
  const MemoryGame* game = MemoryGame::instance.get();
  // A tap can only open a card: it is ignored on an open card, on one flying to the goal, and
  // while isCanPlay is false. Turning cards back is left to CheckMatch.
  if (game == nullptr || !game->isCanPlay || isFaceOpen || moving_) return;
  CheckCardFace();
}

void MemoryGameCard::CheckCardFace() {
  if (isFaceOpen) CloseCardFace();
  else OpneCardFace();
}

// A label without an entry gives an empty name, which ShowFace takes to mean that there is no
// picture.
std::string MemoryGameCard::GetSpriteByLable(const std::string& label) const {
  const auto it = cardSprites.find(label);
  return it == cardSprites.end() ? std::string() : it->second;
}

void MemoryGameCard::ShowFace() {
  if (!cardSprite) return;
  const std::string face = GetSpriteByLable(System::Enum::ToString(cardType));
  if (face.empty()) {
    Engine::Debug::LogWarning("[MemoryGame] no picture for the face " + System::Enum::ToString(cardType) + ": its back shows");
    cardSprite->SetSprite(faceCloseprite);
    return;
  }
  cardSprite->SetSprite(face);
}

void MemoryGameCard::OpneCardFace() {
  // Set before the turn begins, so further taps during it are ignored.
  isFaceOpen = true;
  Sound(EAudioClips::CardTap);
  const Engine::Ref<MemoryGameCard> self(this);
  // The turn is two tweens: the width shrinks to 0, the picture is swapped while the card cannot
  // be seen, and the card widens again. The check is asked for after both, 0.6 seconds from the
  // tap, and CheckAfter adds another 0.5 before anything is compared.
  Tweening::DOScale(transform(), Engine::Vector3(0.0f, 1.5f, 1.0f), kTurnSeconds).OnComplete([self] {
    if (!self) return;
    self->ShowFace();
    Tweening::DOScale(self->transform(), 1.0f, kTurnSeconds).OnComplete([self] {
      if (!self) return;
      if (MemoryGame* game = MemoryGame::instance.get()) game->StartCheckingCards(self.get());
      if (self->blast) self->blast->SetActive(true);
    });
  });
}

void MemoryGameCard::CloseCardFace() {
  isFaceOpen = false;
  const Engine::Ref<MemoryGameCard> self(this);
  // The back is put on at zero width as well, and blast stays on until the card has widened fully.
  Tweening::DOScale(transform(), Engine::Vector3(0.0f, 1.5f, 1.0f), kTurnSeconds).OnComplete([self] {
    if (!self) return;
    if (self->cardSprite) self->cardSprite->SetSprite(self->faceCloseprite);
    Tweening::DOScale(self->transform(), 1.0f, kTurnSeconds).OnComplete([self] {
      if (!self) return;
      Tweening::DOPunchScale(self->transform(), Engine::Vector3(0.05f, 0.05f, 0.05f), 0.6f, 1, 1.0f);
      if (self->blast) self->blast->SetActive(false);
    });
  });
}

void MemoryGameCard::CardMoveToGoal(float midX) {
  // Raised before the routine's first wait and not lowered afterwards, since a matched card is out
  // of play.
  moving_ = true;
  StartRoutine(FlyToGoal(midX));
}

// Flies the card to its parent's origin in about 0.83 seconds, as t grows by 1.2 a second.
// Sideways it passes midX at half time, which bends the path, while y runs through in one sweep.
// The size goes to 1.3 by half time and then down to nothing.
Engine::Routine MemoryGameCard::FlyToGoal(float midX) {
  co_await Engine::Wait::Seconds(0.2f);
  // With goalRef set, CheckMatch has already put the card under it, so the start is measured from
  // the goal and zero is the goal itself.
  const Engine::Vector3 start = transform()->localPosition();
  const Engine::Vector3 scale = transform()->localScale();
  float t = 0.0f;
  while (true) {
    t += 1.2f * Engine::Time::deltaTime();
    // The last frame usually carries t past 1, where Smooth would no longer end on its target, so
    // the final values are set directly. The effect is stopped before it is played, so that each
    // arriving card starts it anew.
    if (t > 1.0f) {
      transform()->SetLocalPosition(Engine::Vector3::zero());
      transform()->SetLocalScale(Engine::Vector3::zero());
      if (const MemoryGame* game = MemoryGame::instance.get(); game != nullptr && game->miniGameUI && game->miniGameUI->goalEffect) {
        game->miniGameUI->goalEffect->Stop();
        game->miniGameUI->goalEffect->Play();
      }
      Clip(&AudioData::cardsAdds);
      break;
    }
    // Gives each half of the flight its own run from 0 to 1: t = 0.25 and t = 0.75 both give 0.5.
    // With a start at x = 100 and midX = 390, the card stands at 245 when t is 0.25.
    const float half = t < 0.5f ? t * 2.0f : (t - 0.5f) * 2.0f;
    const float x = t < 0.5f ? Smooth(start.x, midX, half) : Smooth(midX, 0.0f, half);
    const float y = Smooth(start.y, 0.0f, t);
    const float sx = t < 0.5f ? Smooth(scale.x, 1.3f, half) : Smooth(1.3f, 0.0f, half);
    const float sy = t < 0.5f ? Smooth(scale.y, 1.3f, half) : Smooth(1.3f, 0.0f, half);
    transform()->SetLocalPosition({x, y, 0.0f});
    transform()->SetLocalScale({sx, sy, 0.0f});
    co_await Engine::Wait::NextFrame();
  }
}

void MemoryGameCard::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(cardSprite, blast);
}

// --- the panel

void MiniGameUI::Awake() {
  // AddTo ties the subscription to the panel, so no update reaches it after it has been destroyed.
  Rx::MessageBroker::Default().Receive<UpdateMiniGameUI>().Subscribe([this](const UpdateMiniGameUI&) { InitializeUI(); }).AddTo(this);
}

void MiniGameUI::Start() {
  if (settingButton) settingButton->onClick.AddListener([this] { OnSettingButtonClick(); });
}

// Rebuilds the texts from the controller on each message, so the panel keeps no counters of its
// own. Until a board has been chosen, only the move count is written.
void MiniGameUI::InitializeUI() {
  const MemoryGame* game = MemoryGame::instance.get();
  if (game == nullptr) return;
  // Shows the moves used, counting up, and not the moves left.
  if (totalMovesText) totalMovesText->text = std::to_string(game->usedMoves);
  if (!game->currentBoardDetails) return;
  const auto& d = *game->currentBoardDetails;
  const std::string moves = MovesWord();
  // The reverse of the test by which RewardTypeFor pays silver in place of bronze. The two must
  // change together, or the panel would offer a chest the game does not pay.
  const bool bronzeOpen = !MiniGameSession::miniGameTryAgain || MiniGameSession::MayYield(MemoryGame::bronzeReward);
  if (bronzeOpen) {
    if (bronzeMovesText) bronzeMovesText->text = ">" + std::to_string(d.BronzeChest) + " " + moves;
    // A game of BronzeChest moves already counts as bronze, hence the minus 1: with 15 and 20 the
    // silver range reads 15-19.
    if (silverMovesText) silverMovesText->text = std::to_string(d.SilverChest) + "-" + std::to_string(d.BronzeChest - 1) + " " + moves;
  } else {
    if (bronzeChest) bronzeChest->SetActive(false);
    if (silverMovesText) silverMovesText->text = ">" + std::to_string(d.SilverChest) + " " + moves;
  }
  if (goldMovesText) goldMovesText->text = "<" + std::to_string(d.GoldChest) + " " + moves;
}

void MiniGameUI::OnSettingButtonClick() {
  auto bundle = std::make_shared<ArgBundle>();
  bundle->PutInt("MiniGame", 1);
  ShowMiniGamePopup("LevelSettingsPopup", bundle);
}

void MiniGameUI::CardsAnimationFinished() {
  if (prizeAnimator) prizeAnimator->SetTrigger("Open");
}

void MiniGameUI::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(goalEffect, totalMovesText, prizeAnimator, bronzeMovesText, silverMovesText, goldMovesText, settingButton,
            bronzeChest, silverChest, goldChest);
}

// --- the controller

MemoryGameBoardType MemoryGame::BoardTypeForLevel(int32_t level) {
  // The limits are inclusive: level 50 still gets Board_12, 51 gets Board_16, and 401 upwards gets
  // Board_24.
  if (level <= 50) return MemoryGameBoardType::Board_12;
  if (level <= 200) return MemoryGameBoardType::Board_16;
  if (level <= 400) return MemoryGameBoardType::Board_20;
  return MemoryGameBoardType::Board_24;
}

// Draws count different faces and returns each of them twice in a row, so the result still needs
// shuffling. For a count of 2, draws of 7, 7 and 3 keep 7 and 3 and return 7, 7, 3, 3.
std::vector<MemoryGame::CardType> MemoryGame::PickUniqCards(int32_t count) {
  std::vector<CardType> chosen;
  // The upper bound matters: with more faces asked for than exist, the loop below would never end.
  count = std::clamp(count, 0, kFaceCount);
  while (static_cast<int32_t>(chosen.size()) < count) {
    const auto face = static_cast<CardType>(Engine::Random::Range(0, kFaceCount));
    if (std::find(chosen.begin(), chosen.end(), face) == chosen.end()) chosen.push_back(face);
  }
  std::vector<CardType> pairs;
  for (const CardType face : chosen) pairs.insert(pairs.end(), {face, face});
  return pairs;
}

std::vector<MemoryGame::CardType> MemoryGame::ShuffleCards(std::vector<CardType> cards) {
  // Seeded from the shared source rather than the clock, so that a seeded run deals the same board.
  std::mt19937 generator(static_cast<uint32_t>(Engine::Random::Range(0, 0x7fffffff)));
  std::vector<CardType> result;
  // Takes a random card out of the remaining ones until none is left, so each is dealt exactly
  // once. The condition also keeps size() - 1 from wrapping on an empty deck.
  while (!cards.empty()) {
    std::uniform_int_distribution<size_t> pick(0, cards.size() - 1);
    const size_t at = pick(generator);
    result.push_back(cards[at]);
    cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return result;
}

std::string MemoryGame::RewardTypeFor(const MiniGameTuning::BoardDetails& d, int32_t used) {
  if (used >= d.BronzeChest) {
    // While miniGameTryAgain is set and bronze may not be yielded, silver is paid in its place,
    // however many moves were used.
    if (MiniGameSession::miniGameTryAgain && !MiniGameSession::MayYield(bronzeReward)) return silverReward;
    return bronzeReward;
  }
  if (used >= d.SilverChest) return silverReward;
  if (used > d.GoldChest) return bronzeReward;
  return goldReward;
}

void MemoryGame::Awake() {
  instance = Engine::Ref<MemoryGame>(this);
  currentLevel = SelectedLevel();
  MiniGameSession::origin_type = "Mini_Game";
}

void MemoryGame::OnDestroy() {
  // Cleared only if it still points to this game, so another one that has registered in the
  // meantime stays reachable.
  if (instance.get() == this) instance = {};
}

void MemoryGame::Start() {
  // Lowered before the stage is asked for, so that an answer arriving during the call is not
  // overwritten.
  stageLoaded_ = false;
  const Engine::Ref<MemoryGame> self(this);
  // A stage name that is not in the list gives -1, which is raised to 0, so the act at index 0 is
  // asked for.
  const bool started = Ports::ActStages().StartEpisodeAct(std::max(GetActStageIndex(StageName), 0), [self](bool success) {
    if (!self) return;
    if (!success) Engine::Debug::LogWarning("[MemoryGame] the stage did not load: the board deals without it");
    self->OnStageLoaded();
  });
  if (!started) {
    // Without stages the board still deals: the game does not hang on its background.
    Engine::Debug::LogWarning("[MemoryGame] no act-stage manager: the board deals without its stage");
    OnStageLoaded();
  }
  StartRoutine(WaitForStage());
}

void MemoryGame::OnStageLoaded() {
  // No stage holder carries a board material yet, so the background copy keeps its own look.
  stageLoaded_ = true;
}

Engine::Routine MemoryGame::WaitForStage() {
  const std::function<bool()> loaded = [this] { return stageLoaded_; };
  co_await Engine::Wait::Until(loaded);
  IsLoadCompleted = true;
}

int32_t MemoryGame::GetActStageIndex(const std::string& label) const {
  const auto it = std::find(actStageContainer.begin(), actStageContainer.end(), label);
  return it == actStageContainer.end() ? -1 : static_cast<int32_t>(it - actStageContainer.begin());
}

// Keeps the chosen layout in currentBoard as well. The result is empty if that layout is not set,
// and CreateBoard then stops without dealing.
Engine::Ref<MemoryGameBoard> MemoryGame::GetBoard() {
  switch (BoardTypeForLevel(currentLevel)) {
    case MemoryGameBoardType::Board_12: currentBoard = board_12; break;
    case MemoryGameBoardType::Board_16: currentBoard = board_16; break;
    case MemoryGameBoardType::Board_20: currentBoard = board_20; break;
    case MemoryGameBoardType::Board_24: currentBoard = board_24; break;
  }
  return currentBoard;
}

void MemoryGame::StartCreateBoard() { StartRoutine(CreateBoard()); }

// Works in a fixed order: wait until no scene is loading, choose the layout, find its row in the
// table, cap the goal, then activate and deal. The goal must be settled before AssaignBoardDetails
// takes it over. The early returns leave the board unactivated and the counters as they were.
Engine::Routine MemoryGame::CreateBoard() {
  const std::function<bool()> loading = [] {
    GameData* hub = GameData::Instance();
    const IScaleformUI* facade = hub != nullptr ? hub->sfUI() : nullptr;
    return facade != nullptr && facade->LoadingNewScene();
  };
  co_await Engine::Wait::While(loading);
  const auto board = GetBoard();
  if (!board) co_return;
  const auto tuning = TuningData::Instance().Get<MiniGameTuning>();
  const std::string type = System::Enum::ToString(board->boardType);
  if (!tuning || tuning->Boards.empty()) {
    Engine::Debug::LogError("[MemoryGame] MiniGameTuning has no boards: nothing is dealt");
    co_return;
  }
  const auto* details = tuning->GetBoardDetails(type);
  if (details == nullptr) {
    // A layout the table does not name is not played: better no game than one without moves.
    Engine::Debug::LogError("[MemoryGame] MiniGameTuning has no row for " + type + ": nothing is dealt");
    co_return;
  }
  currentBoardDetails = *details;
  const int32_t faces = board->GetUniqCards();
  if (currentBoardDetails->Goal > faces) {
    // More pairs to find than the board holds would leave every card open and the game stuck.
    Engine::Debug::LogWarning("[MemoryGame] the goal " + std::to_string(currentBoardDetails->Goal) + " of " + type +
                              " is above its " + std::to_string(faces) + " pairs: it is played as " + std::to_string(faces));
    currentBoardDetails->Goal = faces;
  }
  const auto cards = ShuffleCards(PickUniqCards(faces));
  board->gameObject()->SetActive(true);
  const Engine::Ref<MemoryGame> self(this);
  // The callback runs later than the lines below it, because DealCards first waits for the end of
  // the frame. The counters are therefore set before isCanPlay lets a tap through.
  board->CreateCards(cardsPool ? cardsPool->transform() : nullptr, cards, [self] {
    if (!self) return;
    if (self->miniGameUI) self->miniGameUI->CardsAnimationFinished();
    self->isCanPlay = true;
  });
  usedMoves = 0;
  AssaignBoardDetails();
}

void MemoryGame::AssaignBoardDetails() {
  if (currentBoardDetails) {
    totalMoves = currentBoardDetails->DefaultMoves;
    goal = currentBoardDetails->Goal;
  }
  PublishMiniGameUIUpdate();
}

void MemoryGame::StartCheckingCards(MemoryGameCard* card) {
  if (card != nullptr) StartRoutine(CheckAfter(Engine::Ref<MemoryGameCard>(card)));
}

// The card is tested after the wait, as it may have been destroyed during that half second.
Engine::Routine MemoryGame::CheckAfter(Engine::Ref<MemoryGameCard> card) {
  co_await Engine::Wait::Seconds(kCheckDelay);
  if (card) CheckMatch(card.get());
}

// The first card of a pair is only remembered and costs no move. The second settles the pair, and
// both outcomes clear prevOpenCard so that the next card starts a new one: turning four cards uses
// two moves.
void MemoryGame::CheckMatch(MemoryGameCard* card) {
  isCanPlay = false;
  if (!prevOpenCard) {
    prevOpenCard = Engine::Ref<MemoryGameCard>(card);
  } else {
    MemoryGameCard* first = prevOpenCard.get();
    // Counted before the reward is worked out, so the winning move is included in it.
    --totalMoves;
    ++usedMoves;
    bool won = false;
    if (first->cardType == card->cardType) {
      Clip(&AudioData::cardsFly);
      if (goalRef) {
        first->transform()->SetParent(goalRef->transform(), true);
        card->transform()->SetParent(goalRef->transform(), true);
      }
      // The opposite signs bend the two flights to different sides.
      first->CardMoveToGoal(kFlyMid);
      card->CardMoveToGoal(-kFlyMid);
      prevOpenCard = {};
      --goal;
      if (goal <= 0) {
        won = true;
        auto bundle = std::make_shared<ArgBundle>();
        bundle->PutString("RewardType", GetRewardType());
        ShowMiniGamePopup("MiniGameRewardPopup", bundle);
      }
    } else {
      first->CloseCardFace();
      card->CloseCardFace();
      prevOpenCard = {};
    }
    // Winning comes first: the last pair found with the last move brings the reward and not this
    // popup. A miss with one move left takes totalMoves to 0, and taps stay blocked until
    // AddMoves.
    if (!won && totalMoves < 1) {
      isCanPlay = false;
      totalMoves = 0;
      ShowMiniGamePopup("MiniGameOutofMoves", std::make_shared<ArgBundle>());
    }
    PublishMiniGameUIUpdate();
  }
  isCanPlay = totalMoves > 0;
}

std::string MemoryGame::GetRewardType() const {
  return currentBoardDetails ? RewardTypeFor(*currentBoardDetails, usedMoves) : std::string(bronzeReward);
}

// Raises only the moves left: 0 plus 5 gives 5. usedMoves goes on from its old count, so the
// reward still depends on all the moves made.
void MemoryGame::AddMoves(int32_t moves) {
  totalMoves += moves;
  isCanPlay = true;
  PublishMiniGameUIUpdate();
}

// The reward follows from the moves used so far, just as in a real win; cards and move counters
// are left as they are.
void MemoryGame::CheatWin() {
  goal = 0;
  auto bundle = std::make_shared<ArgBundle>();
  bundle->PutString("RewardType", GetRewardType());
  ShowMiniGamePopup("MiniGameRewardPopup", bundle);
}

void MemoryGame::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(miniGameUI, levelContainer, goalRef, boardParent, board_12, board_16, board_20, board_24, currentBoard,
            cardsPool, prevOpenCard, currentOpenCard);
}

}  // namespace Harrowind::TQV
