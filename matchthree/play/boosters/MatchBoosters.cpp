/*
 * Turns booster requests into board changes, level updates and spent charges. The hammer and line
 * boosters toggle target selection in OnUpdate, take a cell in OnTouched and clear it in OnEnd;
 * the others start straight from OnUpdate. Starting a booster generally means putting the board in
 * the BoosterAnim state, activating it through the shared handler and consuming a charge, but
 * where the charge is spent differs from one booster to the next. The board is held through a
 * reference that may be empty, so methods fetch it again and test it before use.
 */
#include "matchthree/play/boosters/MatchBoosters.h"

#include <memory>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/boosters/BoosterTargets.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/camera/MatchThreeCamera.h"
#include "matchthree/play/effects/FxTemplates.h"
#include "matchthree/play/resources/MatchThreeGameResources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/Format.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace Harrowind::TQV::MatchThree {

namespace {

using PE = ParticleEffectType;

void ShakeBoard() {
  // The last argument adds nothing to the punch, so the camera is knocked by its base 0.2 units on
  // both axes for one second.
  if (MatchThreeCamera* camera = MatchThreeCamera::Instance()) camera->Shake(1.0f, 10, 1.0f, 0.0f, 0.0f);
}

// The impact at the cell, and the first block-break clip when a plain tile stands there.
void PlayStrike(MatchThreeBoard& board, const TileCoordinate& cell) {
  MatchFXController* fx = MatchFXController::Instance();
  if (fx == nullptr) return;
  fx->AddParticleEffect(PE::ParticleEffect_Impact, cell, 0.0f);
  const MatchThreeBlock* block = board.GetBlock(cell);
  // A tile with a fore type or a back block does not count as plain, so it gets the impact
  // particle without this sound.
  const bool plain = block != nullptr && block->blockType() == EBlockType::RegularTile &&
                     block->ForeType() == EBlockType::None && board.GetBackBlock(cell) == nullptr;
  if (plain && fx->Res) MatchFXController::PlayAudio(fx->Res->BlockBreakClip(0), 0.0f, 1.0f);
}

// Without a spread objective the result is null, which callers pass on as "nothing to spread".
std::shared_ptr<WrapPuzzlePiece> SpreadPiece(const std::optional<EBlockType>& spread) {
  return spread ? std::make_shared<WrapPuzzlePiece>(*spread, EColorType::None, 0) : nullptr;
}

// The spread piece travels in the key itself, as SecondaryPiece of the derived key type; with no
// spread a plain key for the cell is enough.
std::shared_ptr<KeyId> StrikeKey(const TileCoordinate& cell, const std::optional<EBlockType>& spread) {
  if (!spread) return KeyId::NewKey(cell);
  auto key = std::make_shared<KeyIdRelevantBlocks>(cell);
  key->SecondaryPiece = SpreadPiece(spread);
  return key;
}

void PendingStrike(MatchThreeBoard& board, const TileCoordinate& cell, const std::shared_ptr<KeyId>& key) {
  // The hammer and the random strikes share these arguments, so they differ only in the key they
  // hand over.
  board.PendingClearBlock(cell, key, 0.0f, EBlockType::PowerTileHorizontal, EColorType::None,
                          PE::ParticleEffect_Destroyed, false);
}

}  // namespace

void RegisterBoosterTemplates() {
  // The hammer calls this on each touch, so the early return keeps the template from being
  // registered again.
  if (Engine::Templates::Has(MatchHammerBooster::IconTemplate)) return;
  Engine::Templates::Register(MatchHammerBooster::IconTemplate, [] {
    Engine::GameObject* icon = Engine::GameObject::Create("Icon_Hammer");
    auto* renderer = icon->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite("Block_Hammer");
    // Ten above the effects' order, so the hammer is drawn over sprites that use FxSortingOrder
    // itself.
    renderer->sortingOrder = FxSortingOrder + 10;
    icon->transform()->SetLocalScale({1.4f, 1.4f, 1.0f});
    return icon;
  });
}

// ---- hammer

MatchHammerBooster::MatchHammerBooster(MatchBoosterHandler& owner, MatchThreeBoard& on)
    : BaseMatchBooster(owner, on, BoosterType::Tinkerby) {}

void MatchHammerBooster::OnUpdate() { ToggleTargetSelection(PurchaseBoosterType::Tinkerby); }

// Only the animation starts here; the charge is spent later, in Strike. The steps before the
// strike last 0.5 + 0.2 + 0.2 + 0.1 = 1.0 second, and the way back takes another 0.5, so the whole
// sequence runs for 1.5 seconds.
void MatchHammerBooster::OnTouched(const TileCoordinate& target) {
  Engine::Debug::Log(System::Format("Calling Hammer Booster {0} {1},{2}", type, target.x(), target.y()));
  // Stays true for the whole swing and is cleared by the sequence's last callback, not by Strike.
  handler.booster_running = true;
  RegisterBoosterTemplates();
  Engine::GameObject* made = Engine::Object::Instantiate(IconTemplate, nullptr);
  icon_ = made;
  // The icon stands 1.5 units left of the cell and one below it. For cell (4, 3) it starts at
  // (2.5, -10), rises to (2.5, 2) and returns to its start.
  const float hx = static_cast<float>(target.x()) - 1.5f;
  const Engine::Vector3 away{hx, -10.0f, 0.0f};
  made->transform()->SetLocalPosition(away);
  // The callbacks outlive this call, so they hold references and test them when they run: the icon
  // or the board may be gone by then.
  Engine::Ref<Engine::GameObject> kept(made);
  MatchBoosterHandler* owner = &handler;
  Engine::Ref<MatchThreeBoard> on = board;
  auto swing = Tweening::DOTween::Sequence();
  swing.Append(Tweening::DOLocalMove(made->transform(), {hx, static_cast<float>(target.y()) - 1.0f, 0.0f}, 0.5f)
                   .SetEase(Tweening::Ease::OutBack));
  swing.AppendInterval(0.2f);
  swing.Append(Tweening::DOLocalRotate(made->transform(), {0.0f, 0.0f, 45.0f}, 0.2f));
  swing.Append(Tweening::DOLocalRotate(made->transform(), {0.0f, 0.0f, 0.0f}, 0.1f));
  swing.AppendCallback([this, target, on] {
    if (on.get() != nullptr) Strike(target);
  });
  swing.Append(Tweening::DOLocalMove(made->transform(), away, 0.5f).SetEase(Tweening::Ease::InBack));
  swing.AppendCallback([owner, kept, on] {
    if (Engine::GameObject* gone = kept.get()) Engine::Object::Destroy(gone);
    if (on.get() != nullptr) owner->booster_running = false;
  });
}

void MatchHammerBooster::Strike(const TileCoordinate& target) {
  MatchThreeBoard* on = board.get();
  if (on == nullptr) return;
  on->ChangeState(MatchThreeState::BoosterAnim, false);
  // The target is stored before Activate, so whatever activation sets off already finds the cell
  // in the level.
  level().SetBoosterTarget(target);
  handler.Activate(type);
  ConsumeBooster();
  ShakeBoard();
}

// Returns false only when there is no board; true means the clear was requested, even if the cell
// holds no block.
bool MatchHammerBooster::OnEnd(const TileCoordinate& target) {
  MatchThreeBoard* on = board.get();
  if (on == nullptr) return false;
  // PlayStrike looks at the block on the cell to choose its sound, so it has to run before the
  // clear is requested.
  PlayStrike(*on, target);
  PendingStrike(*on, target, StrikeKey(target, FindSpreadObjective()));
  return true;
}

// ---- swap

MatchSwapBooster::MatchSwapBooster(MatchBoosterHandler& owner, MatchThreeBoard& on)
    : BaseMatchBooster(owner, on, BoosterType::Brawnick) {}

void MatchSwapBooster::OnUpdate() {
  if (!HasStock(PurchaseBoosterType::Brawnick, 1, false)) return;
  // _Count stands for "no booster picked". With none picked this call starts the swap, with the
  // swap picked it cancels it, and with another booster picked it does nothing.
  if (handler.BoosterClickType() == BoosterType::_Count) {
    // A refused activation leaves both the picked type and the board's state as they were.
    if (!handler.Activate(type)) return;
    handler.SetBoosterClickType(type);
    if (MatchThreeBoard* on = board.get()) on->ChangeState(MatchThreeState::BoosterAnim, false);
  } else if (handler.BoosterClickType() == type) {
    handler.ShowBoostersUI();
    handler.OnCancel();
    handler.Deactivate(type, true);
  }
}

// The swap pays here rather than at the start, so a cancelled one keeps its charge. The level's
// round flag is reset in both cases.
void MatchSwapBooster::OnDeactivated(bool cancelled) {
  IsActivated = false;
  if (!cancelled) ConsumeBooster();
  level().ResetRootClearedThisRound();
}

// ---- row and column

MatchLineBooster::MatchLineBooster(MatchBoosterHandler& owner, MatchThreeBoard& on, BoosterType kind)
    : BaseMatchBooster(owner, on, kind) {}

void MatchLineBooster::OnUpdate() {
  // Any type other than Loggart is treated as the column booster, here and in OnEnd, so the
  // constructor must be given one of those two kinds.
  ToggleTargetSelection(type == BoosterType::Loggart ? PurchaseBoosterType::Loggart : PurchaseBoosterType::NibblordCake);
}

// There is no swing to wait for, so the charge is spent on the touch itself. Without a board the
// method returns first and nothing is spent.
void MatchLineBooster::OnTouched(const TileCoordinate& target) {
  MatchThreeBoard* on = board.get();
  if (on == nullptr) return;
  on->ChangeState(MatchThreeState::BoosterAnim, false);
  level().SetBoosterTarget(target);
  handler.Activate(type);
  handler.PlayBoosterSoundClip(type);
  ConsumeBooster();
}

bool MatchLineBooster::OnEnd(const TileCoordinate& target) {
  MatchThreeBoard* on = board.get();
  if (on == nullptr) return false;
  auto key = std::make_shared<KeyIdPowerTile>(SpreadPiece(FindSpreadObjective()));
  key->coords = target;
  key->effectType =
      type == BoosterType::Loggart ? EPowerTileEffectType::RowBooster : EPowerTileEffectType::ColumnBooster;
  // No tile on the board sets this clear off, hence the None. If the target cell has no block, the
  // target type and colour keep the key's defaults.
  key->currBlock = EBlockType::None;
  if (const MatchThreeBlock* block = on->GetBlock(target)) {
    key->targetBlock = block->blockType();
    key->targetColor = block->ColorType();
  }
  on->ExecutePowerTile(key);
  // The line clear is executed within this call, whereas the hammer only leaves a pending one.
  on->ExecuteClearBlocks();
  return true;
}

// ---- extra moves and extra time

MatchLimitBooster::MatchLimitBooster(MatchBoosterHandler& owner, MatchThreeBoard& on, BoosterType kind)
    : BaseMatchBooster(owner, on, kind) {}

void MatchLimitBooster::OnUpdate() {
  const bool moves = type == BoosterType::ExtraLivesBooster;
  const int32_t amount = moves ? MatchBoosterHandler::nibblordBoosterMoves : MatchBoosterHandler::nibblordBoosterTime;
  if (!HasStock(moves ? PurchaseBoosterType::ExtraLives : PurchaseBoosterType::NibblordPie, amount, moves)) return;
  ConsumeBooster();
  // Must be read before the award below changes the limit. A player with 0 left gets the
  // consecutive fails lowered; one with 3 left does not.
  if (level().RemainingLimit() == 0) level().LowerConsecutiveFails();
  level().AwardBoostLimit(amount);
  handler.Activate(type);
  // A missing board skips only the state change; the charge and the award have already gone
  // through.
  if (MatchThreeBoard* on = board.get()) on->ChangeState(MatchThreeState::BoosterAnim, false);
}

// ---- three random strikes

MatchRandom3Booster::MatchRandom3Booster(MatchBoosterHandler& owner, MatchThreeBoard& on)
    : BaseMatchBooster(owner, on, BoosterType::Random3Booster) {}

void MatchRandom3Booster::OnUpdate() {
  MatchThreeBoard* on = board.get();
  // Targets are looked for before stock is checked or a charge consumed, so a board with nothing
  // to hit costs the player nothing.
  if (on == nullptr || !CheckForLoggartTargets(*on)) {
    Engine::Debug::Log("[ MatchRandom3Booster ] no target on the board");
    return;
  }
  if (!HasStock(PurchaseBoosterType::X7Moves2Hammers, 1, false)) return;
  ConsumeBooster();
  // One charge covers three strikes; OnEnd deals with a single cell per call.
  level().SetRandom3Count(3);
  handler.Activate(type);
  on->ChangeState(MatchThreeState::BoosterAnim, false);
}

bool MatchRandom3Booster::OnEnd(const TileCoordinate& target) {
  MatchThreeBoard* on = board.get();
  if (on == nullptr) return false;
  PlayStrike(*on, target);
  // Uses a plain key even when the level has a spread objective, unlike the hammer.
  PendingStrike(*on, target, KeyId::NewKey(target));
  return true;
}

MatchShuffleBooster::MatchShuffleBooster(MatchBoosterHandler& owner, MatchThreeBoard& on)
    : BaseMatchBooster(owner, on, BoosterType::ShuffleBooster) {}

}  // namespace Harrowind::TQV::MatchThree
