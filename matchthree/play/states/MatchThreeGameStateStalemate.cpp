/*
 * Takes a reshuffle through stages, running at most one stage handler per frame. Entry builds a
 * shuffle board and rules out hopeless boards; Search deals until a hint is found and starts the
 * flying effects; Hide empties the old cells; Apply writes the result and asks for a match check.
 * The shuffle board carries the dealing from stage to stage, and Search sets both timers. Failures
 * go through ChageStage, which reports them.
 */
#include "matchthree/play/states/MatchThreeGameStateStalemate.h"

#include <memory>
#include <string>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Debug.h"
#include "matchthree/mechanics/hints/LevelShuffleBoard.h"
#include "matchthree/mechanics/hints/MockBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameManager.h"
#include "platform/engine/Time.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// Used when the particle-effect sheet has no transfer row.
constexpr float DefaultTransferTime = 0.5f;
// Serves twice: as the wait before the old tiles vanish, and as the lead by which Apply may run
// before the travel time is over.
constexpr float HideDelay = 0.05f;

std::string Localize(const std::string& id, const std::string& fallback) {
  GameManager* manager = GameManager::Instance();
  return manager != nullptr ? manager->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

float TransferTime() {
  const auto row = DataTable::Get<ParticleEffects::Data>(ParticleEffectType::ParticleEffect_TransferBlock);
  return row && row->setting ? row->setting->duringTime : DefaultTransferTime;
}
}  // namespace

MatchThreeGameStateStalemate::MatchThreeGameStateStalemate(MatchThreeBoard& context)
    : BaseMatchThreeGameState(context, MatchThreeState::Stalemate) {}

// Defined here because the header only declares LevelShuffleBoard, and the unique_ptr needs the
// complete type to delete it.
MatchThreeGameStateStalemate::~MatchThreeGameStateStalemate() = default;

void MatchThreeGameStateStalemate::ChageStage(int32_t stage) {
  stalemateStage_ = stage;
  if (stage != StageFailed) return;
  SendStateEvent("Failure_Reshuffle");
  Engine::Ref<MatchThreeGame> game(Context());
  // Before the first move this is the board as dealt: the level cannot be played at all, and
  // giving it up would cost a life for nothing.
  if (MatchThreeGame* g = game.get(); g != nullptr && g->movesUsed == 0) {
    MatchThreeGame::LeaveUnplayableLevel("Levels/" + g->LevelName, "the board cannot be dealt with a move to make");
    return;
  }
  auto arg = std::make_shared<ArgBundle>();
  arg->PutString("Icon", std::string("Icon_X_Large"));
  // Closing the box gives the level up; the per-frame handler then leads it into Fail.
  Ports::Popups().ShowMessageBox(Localize("id_ui_217", "Failure to Re-shuffle"),
                                 Localize("id_ui_218", "Unable to find possible matches."), Localize("id_ui_11", "Quit"),
                                 [game] {
                                   if (MatchThreeGame* g = game.get()) g->SetShouldQuit(true);
                                 },
                                 arg);
  // Set as soon as the box has been requested, without waiting for its close; the branch for a
  // board with no move used returns earlier and leaves the flag alone.
  if (MatchThreeGame* g = game.get()) g->noValidMoves = true;
}

void MatchThreeGameStateStalemate::OnEnter() {
  BaseMatchThreeGameState::OnEnter();
  if (MatchThreeGame* game = Context()) game->ClearChainNumber();
  travelTime = 0.0f;
  timeWait2 = 0.0f;
  MatchThreeBoard* owner = board();
  if (owner == nullptr) {
    ChageStage(StageFailed);
    return;
  }
  shuffleBoard = std::make_unique<LevelShuffleBoard>(*owner);
  shuffleBoard->Initialize();
  // A board that cannot be reshuffled fails here, before any dealing is tried, as with two red and
  // two green tiles alone.
  ChageStage(shuffleBoard->ReshufflePossible() ? StageSearch : StageFailed);
}

void MatchThreeGameStateStalemate::OnUpdate() {
  // Counts down in every stage, so the wait in Hide runs within the travel time and does not add
  // to it.
  if (travelTime > 0.0f) travelTime -= Engine::Time::deltaTime();
  switch (stalemateStage_) {
    case StageSearch: Search(); break;
    case StageHide: Hide(); break;
    case StageApply: Apply(); break;
    default: break;
  }
}

void MatchThreeGameStateStalemate::Search() {
  MatchThreeBoard* owner = board();
  if (owner == nullptr || !shuffleBoard) {
    ChageStage(StageFailed);
    return;
  }
  for (int32_t tryCnt = 0; tryCnt < MaxShuffleTries; ++tryCnt) {
    if (!shuffleBoard->ReshuffleBoard(tryCnt)) continue;
    // Each successful dealing is handed to a second shuffle board, which is searched for a move.
    // Without a hint the dealing is passed over and the next try begins; after 100 tries the stage
    // becomes failed.
    LevelShuffleBoard dealt(*owner);
    dealt.Preshuffle(*shuffleBoard);
    HintData hint;
    if (!dealt.FindHint(hint)) continue;
    travelTime = TransferTime();
    if (IMatchThreeGame* effects = owner->Game()) {
      for (const auto& cell : shuffleBoard->sources) {
        const std::shared_ptr<MockBlock> from = cell->src();
        if (!from) continue;
        effects->PlayThrowEffect(ParticleEffectType::ParticleEffect_TransferBlock, from->savePos, cell->savePos, 0.0f,
                                 travelTime, from->ColorType());
      }
      effects->DispatchParticleEffects();
    }
    timeWait2 = HideDelay;
    ChageStage(StageHide);
    return;
  }
  ChageStage(StageFailed);
}

void MatchThreeGameStateStalemate::Hide() {
  // The tiles vanish in the update after the wait has run out: with frames of 0.02 the wait goes
  // 0.05, 0.03, 0.01, -0.01, and the fourth update hides them.
  if (timeWait2 > 0.0f) {
    timeWait2 -= Engine::Time::deltaTime();
    return;
  }
  if (MatchThreeBoard* owner = board())
    for (const auto& source : shuffleBoard->sources)
      if (MatchThreeBlock* block = owner->GetBlock(source->savePos)) block->SetBlockType(EBlockType::None);
  ChageStage(StageApply);
}

void MatchThreeGameStateStalemate::Apply() {
  // With a travel time of 0.5 the new tiles are written once about 0.45 has been counted down.
  if (travelTime - HideDelay > 0.0f) return;
  shuffleBoard->ApplyShuffleBlocksToBoard();
  if (MatchThreeGame* game = Context()) game->OnEventResuffledBoard();
  // Set before the match check is requested, so any further update in this state does nothing and
  // the dealing is not applied twice.
  ChageStage(StageDone);
  if (MatchThreeBoard* owner = board()) owner->RequestMatchSequence(true);
}

}  // namespace Harrowind::TQV::MatchThree
