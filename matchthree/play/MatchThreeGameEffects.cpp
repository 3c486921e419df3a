// The level controller's effect, sound and booster hooks: what the board and its blocks ask of it
// goes to the effects controller, the board camera and the booster handler.
#include <string>

#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/MatchThreeGame.h"

#include "session/hub/TQVObjectiveEvents.h"
#include "tuning/helpers/LevelHelper.h"
#include "matchthree/play/SpellBookThrowMessage.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/camera/MatchThreeCamera.h"
#include "matchthree/play/effects/ChainBanner.h"
#include "matchthree/play/effects/SpriteEffect.h"
#include "matchthree/play/resources/MatchThreeGameResources.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tween/DOTween.h"
#include "tuning/sheets/DataTable.h"

namespace Harrowind::TQV::MatchThree {

using PE = ParticleEffectType;

namespace {

// The level's effects controller when there is one; the board's calls never make one.
MatchFXController* Effects(const Engine::Ref<MatchFXController>& own) {
  // Both sources can be null, so callers must test the result before they use it.
  return own.get() != nullptr ? own.get() : MatchFXController::Instance();
}

}  // namespace

// With no HUD able to show the throw, throwStart runs at once, so the board's step still happens.
// Otherwise the callback travels in a message, and it runs when the receiver calls it.
void MatchThreeGame::ShowSpellBookThrowAnimaton(std::function<void()> throwStart) {
  const ILevelHud* hud = ILevelHud::Current();
  if (hud == nullptr || !hud->CanShowSpellBookThrow()) {
    if (throwStart) throwStart();
    return;
  }
  // The throw starts with the character's animation; a board gone by then places nothing.
  Rx::MessageBroker::Default().Publish(MatchThree::ShowSpellBookThrowAnimaton{
      [owner = Engine::Ref<MatchThreeBoard>(board.get()), start = std::move(throwStart)](float) {
        // The reference tests false once the board is destroyed, and start is then skipped because
        // it may act on that board. An empty start is allowed too.
        if (owner && start) start();
      },
      ArgBundle()});
}

ChainBanner* MatchThreeGame::HudChainBanner() const {
  const ILevelHud* hud = ILevelHud::Current();
  return hud != nullptr ? hud->GetChainBanner() : nullptr;
}

// A missing HUD or banner counts as finished. Were it false, a caller waiting for the banner would
// wait for something that is never shown.
bool MatchThreeGame::IsChainBannerFinished() const {
  const ChainBanner* banner = HudChainBanner();
  return banner == nullptr || banner->IsFinished();
}

void MatchThreeGame::DispatchParticleEffects() {
  if (MatchFXController* fx = Effects(fxController)) fx->DispatchParticleEffects();
}

// Without a controller the count is zero, so nobody waits for effects that cannot play.
int32_t MatchThreeGame::PendingEffectCount() const {
  const MatchFXController* fx = Effects(fxController);
  return fx != nullptr ? fx->PendingCount() : 0;
}

// The effect is tied to the block in the cell when there is one, and to the bare cell when the
// board or the block is missing.
void MatchThreeGame::PlayParticleEffect(ParticleEffectType effect, const TileCoordinate& cell, float delay,
                                        bool noExtraCharge) {
  MatchFXController* fx = Effects(fxController);
  if (fx == nullptr) return;
  MatchThreeBlock* block = board.get() != nullptr ? board->GetBlock(cell) : nullptr;
  PowerMoveEffect* request =
      block != nullptr ? fx->AddParticleEffect(effect, block, delay) : fx->AddParticleEffect(effect, cell, delay);
  // AddParticleEffect can return null, so the flag is set on the request only when one was made.
  if (request != nullptr) request->isNoExtraChargePoint = noExtraCharge;
}

void MatchThreeGame::PlayBlockSound(EBlockType blockType, float delay) {
  if (MatchFXController* fx = Effects(fxController)) fx->PlayAudio(blockType, delay, 1.0f);
}

void MatchThreeGame::PlayLevelSound(BoardSound sound, float delay) {
  MatchFXController* fx = Effects(fxController);
  // The clips are held by Res, so a controller without it has nothing to play.
  if (fx == nullptr || !fx->Res) return;
  const auto& res = fx->Res;
  // A sound that has no case below leaves this at its default, and PlayAudio then receives that
  // default clip.
  MatchThreeGameResources::Clip clip;
  switch (sound) {
    case BoardSound::ClearRubble: clip = res->clearRubbleSound; break;
    case BoardSound::CropHarvest: clip = res->gardenHarvest; break;
    case BoardSound::CropSeed: clip = res->gardenSeed; break;
    case BoardSound::CropHalfGrown: clip = res->gardenHalfGrown; break;
    case BoardSound::CropFullGrown: clip = res->gardenFullGrown; break;
    case BoardSound::TileConvert: clip = res->tileConvertSound; break;
    case BoardSound::BloomAppear: clip = res->bloomAppear; break;
  }
  MatchFXController::PlayAudio(clip, delay, 1.0f);
}

void MatchThreeGame::PlayPowerTileCreateSound(std::string_view clip) {
  MatchFXController* fx = Effects(fxController);
  if (fx == nullptr) return;
  // Kept, so that a long clip name takes no storage each time a power tile is made. Main thread.
  static std::string name;
  // The next call overwrites this text, so a view into it must not be kept for longer than the
  // call.
  name.assign(clip);
  fx->PlayAudio(name, 0.0f, 1.0f);
}

// The effect belongs to the spawn cell and travels there from the other one. Spawn is therefore
// passed as the place and from as the origin, with a start delay of zero and travelTime as the
// length of the trip.
void MatchThreeGame::PlayPowerUpMerge(const TileCoordinate& from, const TileCoordinate& spawn, float travelTime,
                                      EBlockType blockType, EColorType color) {
  if (MatchFXController* fx = Effects(fxController))
    fx->AddParticleEffect(DataTable::Get<ParticleEffects::Data>(PE::ParticleEffect_TransferBlock), spawn, blockType,
                          color, 0.0f, from, travelTime);
}

// Uses the same overload as PlayPowerUpMerge: the target cell is the place, from is the origin,
// and start and during are the delay and the length. No block type goes with a throw, hence None.
void MatchThreeGame::PlayThrowEffect(ParticleEffectType effect, const TileCoordinate& from, const TileCoordinate& to,
                                     float start, float during, EColorType color) {
  MatchFXController* fx = Effects(fxController);
  if (fx == nullptr) return;
  PowerMoveEffect* request = fx->AddParticleEffect(DataTable::Get<ParticleEffects::Data>(effect), to, EBlockType::None,
                                                   color, start, from, during);
  // This overload takes no argument for the start position's source, so it is set on the request
  // afterwards.
  if (request != nullptr) request->eStartPos = PowerMoveEffect::EArgs::ValueWithSource;
}

void MatchThreeGame::PlayTransitionSprite(const TileCoordinate& cell, float delay) {
  if (MatchFXController* fx = Effects(fxController))
    fx->CreateSpriteEffectParticle(EFxEffectType::Transition, static_cast<float>(cell.x()), static_cast<float>(cell.y()),
                                   0.0f, delay, Engine::Color::white(), true);
}

void MatchThreeGame::ShakeBoardCamera(float duration, int32_t vibrato, float elasticity, float delay, float offset) {
  MatchThreeCamera* camera = MatchThreeCamera::Instance();
  if (camera == nullptr || camera->orthoCam.get() == nullptr) return;
  // A new shake is dropped while the camera's transform is being tweened, so shakes do not stack.
  // The test covers any tween on that transform, not just an earlier shake.
  if (Tweening::DOTween::IsTweening(camera->orthoCam->transform())) return;
  camera->Shake(duration, vibrato, elasticity, delay, offset);
}

void MatchThreeGame::CountAdvertBooster() { ++watch_video_pre_boosters; }

// This is the bonus for one unit of the remaining limit. ShowRewardsPanel multiplies it by what is
// left, and a value of zero or less adds nothing there.
int32_t MatchThreeGame::FinaleCollectBonus() const { return CollectBonusValue; }

bool MatchThreeGame::IsValidEventInLevel(EventSystem::TQVEventType eventType) const {
  return LevelHelper::IsValidEventInLevel(eventType);
}

// False means either that the event type has no counter or that its counter did not take the
// piece. The caller cannot tell the two apart.
bool MatchThreeGame::AddObjectiveItem(EventSystem::TQVEventType eventType, const PuzzlePiece& piece) {
  EventSystem::ITQVObjectiveCounter* counter = EventSystem::TQVObjectiveEvents::Counter(eventType);
  return counter != nullptr && counter->AddObjectiveItem(piece);
}

void MatchThreeGame::ObjectiveItemCreated(EUIObjectiveTypes objective, int32_t count) {
  EventSystem::ITQVQuestCounter* quests = EventSystem::TQVObjectiveEvents::Quests();
  if (quests == nullptr) return;
  quests->ObjectiveItemCreated(objective, count);
  // The board reports its spell books only as RainbowBomb items.
  if (objective == EUIObjectiveTypes::RainbowBomb) quests->CreatedSpellbook(count);
}

// The types come from the piece and not from the block in the cell, so this works even when that
// block has already gone or changed. The count is fixed at one.
void MatchThreeGame::CreateScoredBlock(const PuzzlePiece& piece, const TileCoordinate& cell, float delay) {
  const EventSystem::ITQVObjectiveCounter* rail =
      EventSystem::TQVObjectiveEvents::Counter(EventSystem::TQVEventType::CollectObjective);
  if (rail == nullptr || !rail->IsObjectiveType(piece.blockType, piece.colorType, 0)) return;
  CreateScoredBlock(cell, piece.blockType, piece.colorType, delay, 1);
}

// Reads the types from the block that stands in the cell, so call it before the block is removed:
// with an empty cell nothing is shown. Unlike the overload that takes a piece, it also checks that
// the event is valid in this level, and it passes the count on.
void MatchThreeGame::TryCreateScoredBlock(const TileCoordinate& cell, float delay, int32_t count) {
  if (!LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective)) return;
  const EventSystem::ITQVObjectiveCounter* rail =
      EventSystem::TQVObjectiveEvents::Counter(EventSystem::TQVEventType::CollectObjective);
  const MatchThreeBlock* block = board ? board->GetBlock(cell) : nullptr;
  if (rail == nullptr || block == nullptr || !rail->IsObjectiveType(block->blockType(), block->ColorType(), 0)) return;
  CreateScoredBlock(cell, block->blockType(), block->ColorType(), delay, count);
}

void MatchThreeGame::CreateScoredBlock(const TileCoordinate& cell, EBlockType blockType, EColorType colorType, float delay,
                                       int32_t count) {
  // Asks for the level's own controller and does not fall back to the shared instance as the other
  // hooks do.
  if (!fxController) return;
  PowerMoveEffect* effect = FX().AddParticleEffect(ParticleEffectType::ParticleEffect_ScoredBlock, cell, delay);
  if (effect == nullptr) return;
  // The request was made from a cell alone, so the types of the scored block have to be filled in
  // here.
  effect->blockType = blockType;
  effect->colorType = colorType;
  effect->eColor = PowerMoveEffect::EArgs::None;
  effect->number = count;
}

// Before the handler exists no booster counts as clicked, and touches passed to OnBoosterTouch are
// ignored.
bool MatchThreeGame::IsBoosterClicked() const { return boosterHandler && boosterHandler->IsBoosterClicked(); }

void MatchThreeGame::OnBoosterTouch(const TileCoordinate& cell) {
  if (boosterHandler) boosterHandler->OnTouch(cell);
}

// The swap booster is the one with the type Brawnick.
bool MatchThreeGame::IsSwapBoosterActive() const {
  return boosterHandler && boosterHandler->IsActivated(BoosterType::Brawnick);
}

}  // namespace Harrowind::TQV::MatchThree
