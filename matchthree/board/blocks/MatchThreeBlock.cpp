/*
 * Keeps a mid-layer tile's piece, optional front piece, cell flags and view in step, and answers
 * the board's questions from them. Piece changes arrive through the OnUpdated methods, which call
 * the base first, then raise the wall flag if needed and refresh the view. The queries combine the
 * properties of both pieces with the flags cleared, wall, gap and reserved, and some also read the
 * board's cover or back grid. Initial binds the tile to a board and cell, and Create then gives it
 * a fresh piece. A reserved tile ignores later SetBlockType calls.
 */
#include "matchthree/board/blocks/MatchThreeBlock.h"

#include <algorithm>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/IBoardHandler.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/MatchThreeBlockConfig.h"
#include "matchthree/board/views/MatchThreeTile.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// Null means either no piece or a piece without a property row. Callers handle both alike, so each
// of them must test the result.
const TileData::Data* PropertyOf(const std::shared_ptr<WrapPuzzlePiece>& piece) {
  return piece ? piece->property() : nullptr;
}
// The type is turned into a layer first and that layer into the drawing number. A tile without a
// controller, or a controller without an owner, is skipped.
void SortView(BlockAnimationController* controller, int32_t objectLayer, EBlockType type) {
  if (controller == nullptr) return;
  if (TileController* view = controller->Owner())
    view->UpdateLayerSortOrder(objectLayer, MatchBlockHelper::GetSortOrder(MatchBlockHelper::FindSortOrder(type)));
}
}  // namespace

// Gives the tile usable materials before its first piece. If the settings are not assigned yet,
// the names stay empty until ApplyLook fills them.
void MatchThreeBlock::Awake() {
  if (MatchThreeTile* look = tileSetting()) {
    currentDefaultMat = look->DefaultMat;
    currentShineMat = look->ShineMat;
  }
}

IMatchThreeGame* MatchThreeBlock::matchGame() const { return board.get() ? board->Game() : nullptr; }

MatchThreeTile* MatchThreeBlock::tileSetting() const {
  return puzzleSetting ? puzzleSetting->tileSetting.get() : nullptr;
}

MatchThreeBlockConfig* MatchThreeBlock::Setting() const {
  return puzzleSetting ? puzzleSetting->BlockConfig.get() : nullptr;
}

bool MatchThreeBlock::IsGridType() const {
  // Without a list there is nothing to keep yet: a cell given its kinds after Create still counts.
  if (!hasGridList_) return false;
  // The list is searched only while no answer is stored; later calls reuse it.
  if (!_grid) _grid = _gridData.Has(EGridType::Wall) || _gridData.Has(EGridType::Gap);
  return *_grid;
}

bool MatchThreeBlock::IsDestroyable() const { return MatchBlockHelper::IsDestroyable(*this); }
bool MatchThreeBlock::IsDestroyableByPowerTile() const { return MatchBlockHelper::IsDestroyableByPowerTile(*this); }

// The stronger of the two layers counts, and a missing front piece counts as 0. With a base
// priority of 2, a front priority of 5 gives 5 and no front piece gives 2.
int32_t MatchThreeBlock::Priority() const {
  const TileData::Data* fore = PropertyOf(PieceFore);
  return std::max<int32_t>(MatchBaseBlock::Priority(), fore ? fore->priority : 0);
}

// The front piece hides the mid piece by type alone. Its number is not looked at, so a front piece
// worn down to 0 still answers here.
EBlockType MatchThreeBlock::blockTypeHierachy() const {
  const EBlockType fore = ForeType();
  return fore != EBlockType::None ? fore : MatchBaseBlock::blockTypeHierachy();
}

void MatchThreeBlock::ResetBlock() { MatchBaseBlock::ResetBlock(); }

void MatchThreeBlock::HideGameObject() {
  if (topController) topController->TerminateTiles();
  MatchBaseBlock::HideGameObject();
}

// Both material names are chosen before the view is updated, because SetSelected and the Tinkerby
// marks later switch between them without knowing the type. Types outside the recolour list get
// white, which removes the tint left by a previous piece.
void MatchThreeBlock::ApplyLook(EBlockType type, EColorType color) {
  if (MatchThreeTile* look = tileSetting()) {
    const bool vibrant = MatchBlockHelper::IsUseVibrantMat(type);
    currentDefaultMat = vibrant ? look->VibrantMat : look->DefaultMat;
    currentShineMat = vibrant ? look->ShineMatVibrant : look->ShineMat;
  }
  if (blockController)
    blockController->UpdateMaterial(MatchBlockHelper::IsUseShinyMat(type) ? currentShineMat : currentDefaultMat, "",
                                    std::nullopt);
  tileRecolor = MatchBlockHelper::IsTileNeedsRecolor(type) ? GetMaterialRecolor(color) : Engine::Color::white();
  if (Engine::SpriteRenderer* r = blockController ? blockController->tile() : nullptr) r->color = tileRecolor;
  if (MatchThreeBlockConfig* config = Setting())
    idleTimer = config->idleTimerMin + Engine::Random::value() * config->idleTimerVariance;
}

void MatchThreeBlock::OnUpdatedPiece(const PuzzlePiece& value) {
  // The base call has to come first and leave PieceBase set, as the view update below dereferences
  // it.
  MatchBaseBlock::OnUpdatedPiece(value);
  CheckWallTypeBlock(PieceBase.get());
  if (blockController) blockController->UpdatePuzzlePiece(*PieceBase);
  SortView(blockController.get(), gameObject()->layer, value.blockType);
  ApplyLook(value.blockType, value.colorType);
  // Cells that belong to no linked group, and a missing cell, yield null from the cast and are
  // skipped.
  if (auto* group = dynamic_cast<BlockObjectLinked*>(tilePos())) group->OnUpdatedBlock(value.blockType);
}

void MatchThreeBlock::OnUpdatedColor(EColorType value) {
  MatchBaseBlock::OnUpdatedColor(value);
  if (blockController && PieceBase) blockController->UpdatePuzzlePiece(*PieceBase);
  // The new colour is passed on directly, and a tile without a piece is drawn as type None.
  ApplyLook(PieceBase ? PieceBase->piece().blockType : EBlockType::None, value);
}

void MatchThreeBlock::OnUpdatedBlock(EBlockType value) {
  MatchBaseBlock::OnUpdatedBlock(value);
  CheckWallTypeBlock(PieceBase.get());
  // The drawing order is only renewed when the view reports that it took the new type.
  if (blockController && blockController->UpdateBlockType(value, false))
    SortView(blockController.get(), gameObject()->layer, value);
  if (auto* group = dynamic_cast<BlockObjectLinked*>(tilePos())) group->OnUpdatedBlock(value);
}

void MatchThreeBlock::SetBlockType(EBlockType type, EColorType color) {
  if (isReservedAlter || !PieceBase) return;
  // The count has to be taken before the change, since it reports the piece that is about to
  // disappear.
  if (boardHandler) boardHandler->IncClearBlockCount(PieceBase->value(), tilePos(), true);
  ChangePiece(type, color);
}

// Besides a reserved tile this also refuses one that is already altering, and it adds nothing to
// the clear count.
void MatchThreeBlock::SetBlockType(EBlockType type) {
  if (isReservedAlter || IsAlterBlock()) return;
  MatchBaseBlock::SetBlockType(type);
}

// A cleared tile is empty when either its piece or its view has type None. The view can be emptied
// while the piece still holds its old type. Walls and gaps are never empty, so nothing is dropped
// into them on this answer.
bool MatchThreeBlock::IsEmpty() const {
  if (!cleared() || wall || gap) return false;
  return blockType() == EBlockType::None || (blockController && blockController->ownerBlockType == EBlockType::None);
}

// Wider than IsEmpty: a cleared tile is held whatever its type, and so is a reserved one.
bool MatchThreeBlock::IsHold() const { return cleared() || wall || gap || IsReserved(); }

// The tile is touchable only on an idle board outside the finale, and then only if the level also
// accepts its cell. The checks on board and game come first because the later ones use both.
bool MatchThreeBlock::IsTouchEnable() const {
  MatchThreeBoard* b = board.get();
  IMatchThreeGame* game = matchGame();
  if (b == nullptr || game == nullptr || b->Current() != MatchThreeState::Idle) return false;
  if (game->finaleState() != 0) return false;
  if (cleared() || wall || gap || IsReserved()) return false;
  return tilePos() != nullptr && game->CanUseTile(*tilePos());
}

bool MatchThreeBlock::IsMatchable() const { return !IsNotAllowedUseToMatch(); }
bool MatchThreeBlock::IsNotAllowedUseToMatch() const { return MatchBlockHelper::IsCannotUseToMatch(*this); }

// Both layers must agree to a swap. A missing front piece does not object, but a missing mid
// property refuses.
bool MatchThreeBlock::IsSwapType() const {
  const TileData::Data* mid = PropertyOf(PieceBase);
  if (mid == nullptr || !mid->IsSwapType()) return false;
  const TileData::Data* fore = PropertyOf(PieceFore);
  return fore == nullptr || fore->IsSwapType();
}

bool MatchThreeBlock::IsSwappable() const {
  // The cheap flags stand before the two checks that look at the board and the obstacle, so a
  // cleared or reserved tile never gets that far.
  return !cleared() && !wall && !gap && !IsReserved() && IsSwapType() && !IsCovered() && !IsHeldByObstacle();
}

bool MatchThreeBlock::IsHeldByObstacle() const {
  // The head of an obstacle carries the real type and therefore answers false here; its own
  // properties decide whether it may move.
  if (blockType() != EBlockType::Invisible) return false;
  BlockObject* cell = tilePos();
  const std::shared_ptr<BlockObject> head = cell != nullptr ? cell->Owner() : nullptr;
  const auto* obstacle = head != nullptr ? head->Cast<BlockObjectLinked>() : nullptr;
  if (obstacle == nullptr) return false;
  // The head's kind is looked up by type, and only wall kinds hold their cells. The Invisible
  // cells of other groups stay free to move.
  const WrapPuzzlePiece::Property kind = WrapPuzzlePiece::FindProperty(obstacle->blockType());
  return kind != nullptr && kind->IsWallType();
}

bool MatchThreeBlock::IsCovered() const {
  MatchThreeBoard* b = board.get();
  // Most boards have no covers at all: their grid is not read.
  if (b == nullptr || !b->grids.MayHoldCover() || tilePos() == nullptr) return false;
  MatchBaseBlock* cover = b->GetCoverBlock(*tilePos());
  // A cover block whose type has become None no longer covers the cell.
  return cover != nullptr && cover->blockType() != EBlockType::None;
}

// A tile that is altering already counts as the power tile it is turning into.
bool MatchThreeBlock::IsPowerTile() const {
  return MatchBlockHelper::IsPowerTile(blockType()) || (IsAlterBlock() && MatchBlockHelper::IsPowerTile(alterBlockType));
}

bool MatchThreeBlock::IsAimTile() const {
  const TileData::Data* mid = PropertyOf(PieceBase);
  return mid != nullptr && mid->aim != 0;
}

bool MatchThreeBlock::IsCanDamageNextTo() const {
  const TileData::Data* mid = PropertyOf(PieceBase);
  return mid != nullptr && mid->IsCanDamageNextTo();
}

bool MatchThreeBlock::IsCanDamageFromNextTo() const {
  // The front piece decides alone once it exists: if it has no property, the answer is false and
  // the mid piece is not consulted.
  const TileData::Data* property = PieceFore ? PropertyOf(PieceFore) : PropertyOf(PieceBase);
  return property != nullptr && property->IsCanDamageFromNextTo() && !isReservedAlter;
}

// One shielding layer is enough, in contrast to swapping and shuffling, where a single layer can
// refuse.
bool MatchThreeBlock::IsShieldNormalDamage() const {
  const TileData::Data* mid = PropertyOf(PieceBase);
  const TileData::Data* fore = PropertyOf(PieceFore);
  return (mid != nullptr && mid->IsShieldNormalDamage()) || (fore != nullptr && fore->IsShieldNormalDamage());
}

// Read from the pieces at the moment of the call. The wall flag is separate and can be set by the
// cell's grid kinds as well.
bool MatchThreeBlock::IsWallType() const {
  const TileData::Data* mid = PropertyOf(PieceBase);
  const TileData::Data* fore = PropertyOf(PieceFore);
  return (mid != nullptr && mid->IsWallType()) || (fore != nullptr && fore->IsWallType());
}

// Judges the pieces, the cover and the obstacle only. Cleared, wall, gap and reserved are not read
// here, so callers that care about them have to ask IsHold.
bool MatchThreeBlock::IsAllowedBeShuffled() const {
  const TileData::Data* mid = PropertyOf(PieceBase);
  if (mid == nullptr || !mid->IsCanBeShuffled()) return false;
  const TileData::Data* fore = PropertyOf(PieceFore);
  if (fore != nullptr && !fore->IsCanBeShuffled()) return false;
  return !IsCovered() && !IsHeldByObstacle();
}

// The number has to be above zero: Ice at 1 blocks, Ice at 0 does not, although ForeType still
// reports Ice.
bool MatchThreeBlock::IsValidTopBlocker() const {
  return PieceFore && PieceFore->piece().blockType != EBlockType::None && PieceFore->piece().number > 0;
}

bool MatchThreeBlock::IsLoggartTarget() const { return MatchBlockHelper::IsLoggartTarget(*this); }
bool MatchThreeBlock::IsRootExpandable() const { return MatchBlockHelper::IsRootExpandable(*this); }

EBlockType MatchThreeBlock::ForeType() const { return PieceFore ? PieceFore->piece().blockType : EBlockType::None; }

// Read from the board by the tile's current cell, so the answer changes when the tile moves to
// another one.
EBlockType MatchThreeBlock::BackType() const {
  MatchThreeBoard* b = board.get();
  if (b == nullptr || tilePos() == nullptr) return EBlockType::None;
  MatchBaseBlock* back = b->GetBackBlock(*tilePos());
  return back ? back->blockType() : EBlockType::None;
}

// Reading also writes. With taps at 3.0 and 3.2 seconds the second call returns 3.0, and the first
// call ever returns 0, so call it once per tap.
float MatchThreeBlock::timeClick() {
  const float previous = _timeClick;
  _timeClick = Engine::Time::time();
  return previous;
}

namespace {
const std::string kNoMaterialKey;
}  // namespace

// The flag changes even without a view. Deselecting during a pulse leaves the material alone so
// that the pulse keeps its look.
void MatchThreeBlock::SetSelected(bool value) {
  _selected = value;
  if (blockController) {
    if (value) {
      blockController->UpdateMaterial(currentShineMat, "_ShineAmount", 0.3f);
    } else if (!pulsing) {
      // Every tile is deselected at each match check: no key is built for it.
      blockController->UpdateMaterial(currentDefaultMat, kNoMaterialKey, std::nullopt);
    }
    if (TileController* view = blockController->Owner()) view->MatchupChidrenMaterialColor();
    // Written after the material and the child colours, so the tile ends with its own tint.
    if (Engine::SpriteRenderer* r = blockController->tile()) r->color = tileRecolor;
  }
}

bool MatchThreeBlock::IsCanSelectForBooster() const {
  IMatchThreeGame* game = matchGame();
  return game != nullptr && IsCanSelectForBooster(game->boosterClickType());
}

// Other booster types answer false even for a destroyable tile.
bool MatchThreeBlock::IsCanSelectForBooster(BoosterType type) const {
  const bool aims = type == BoosterType::Tinkerby || type == BoosterType::Loggart || type == BoosterType::NibblordCake;
  return aims && IsDestroyable();
}

// Two tiles without a colour are not a match, although their colours are equal. The answer is the
// same from either side.
bool MatchThreeBlock::IsMatchCandidate(const MatchThreeBlock& other) const {
  return ColorType() != EColorType::None && other.ColorType() != EColorType::None && IsMatchable() &&
         other.IsMatchable() && ColorType() == other.ColorType();
}

Engine::Color MatchThreeBlock::GetMaterialRecolor() const {
  return GetMaterialRecolor(PieceBase ? PieceBase->piece().colorType : EColorType::None);
}

Engine::Color MatchThreeBlock::GetMaterialRecolor(EColorType color) const {
  MatchThreeBlockConfig* config = Setting();
  // Relies on the order of the enumerators: a colour after Gem is looked up as None. A colour
  // absent from the map gives white, which leaves the sprite untinted.
  if (color > EColorType::Gem) color = EColorType::None;
  if (config == nullptr) return Engine::Color::white();
  const auto& map = config->colorMap();
  const auto it = map.find(color);
  return it != map.end() ? it->second : Engine::Color::white();
}

void MatchThreeBlock::Initial(Engine::Component* game, MatchThreeBoard* owner, std::shared_ptr<BlockObject> cell,
                              int32_t objectLayer) {
  ClearDestroyAnimationLister();
  SetTerminatedListener(owner);
  gameObject()->layer = objectLayer;
  // The block asks the level controller through its board, which is bound to the same one.
  (void)game;
  board = owner;
  SetBlockObject(std::move(cell));
  // The callback holds an engine reference and not a bare pointer, so it can find the block gone
  // and return null.
  Engine::Ref<MatchBaseBlock> self(this);
  for (BlockAnimationController* controller : {blockController.get(), topController.get()}) {
    if (controller == nullptr) continue;
    controller->gameObject()->layer = objectLayer;
    // A handler that is already installed is kept, so binding the tile again does not replace it.
    if (!controller->onTriggerEvent) {
      controller->onTriggerEvent = [self](const TileEffects::Data* row, BlockAnimationController* c) {
        MatchBaseBlock* block = self.get();
        return block ? block->OnTileTriggerEvent(row, c) : nullptr;
      };
    }
  }
  if (blockController) blockController->layer = ELayerZ::Block;
  if (topController) topController->layer = ELayerZ::Fore;
}

// The order matters. The grid list is dropped first because ClearFlags refuses to work on a grid
// cell. The piece comes after the flags, since a wall-type piece raises the wall flag and
// ClearFlags would lower it again. A null cell leaves the tile where it is.
bool MatchThreeBlock::Create(const PuzzlePiece& piece, std::shared_ptr<BlockObject> cell) {
  _gridData.Reset();
  hasGridList_ = false;
  ClearFlags(false, true);
  SetPuzzlePiece(piece);
  if (cell) SetBlockObject(std::move(cell));
  return true;
}

// On a wall or gap cell this logs an error and changes nothing. Otherwise a gap is always dropped,
// while a wall goes only when the caller asks for it. The first argument becomes the reserved
// mark.
void MatchThreeBlock::ClearFlags(bool isTransformed, bool isClearWall) {
  if (IsGridType()) {
    Engine::Debug::LogError(System::Format("[ MatchThreeBlock ] fatal error : the block got broken : wall:{0}, gap:{1}",
                                      wall ? "True" : "False", gap ? "True" : "False"));
    return;
  }
  if (isClearWall) wall = false;
  gap = false;
  isReservedAlter = isTransformed;
  SetClearedValue(false);
  ignorePowerCharge = false;
}

// Works on cleared tiles only. The cleared flag is lowered before the change starts, and true
// means that the change was requested.
bool MatchThreeBlock::Revive(EBlockType type, EColorType color, float timer) {
  if (!cleared()) return false;
  SetClearedValue(false);
  AlterBlock(type, color, timer);
  return true;
}

// The level is zeroed here and the colour in the overload below, so nothing of an earlier
// reservation survives in the next one. Both also undo a clear, because the tile stays on the
// board to become the next piece.
void MatchThreeBlock::SetNextBlockType(EBlockType type, EColorType color, EPowerTileEffectType effect) {
  _nextBlockType = type;
  _nextColorType = color;
  _nextBlockLevel = 0;
  _nextEffectType = effect;
  SetClearedValue(false);
  isReservedAlter = true;
}

void MatchThreeBlock::SetNextBlockType(EBlockType type, int32_t level, EPowerTileEffectType effect) {
  _nextBlockType = type;
  _nextColorType = EColorType::None;
  _nextBlockLevel = level;
  _nextEffectType = effect;
  SetClearedValue(false);
  isReservedAlter = true;
}

// Puts the tile into the state of a finished clear without playing one. The stored fade level and
// the sprite's alpha are set to zero together so that they agree.
void MatchThreeBlock::SetInitialCleared() {
  wall = false;
  gap = false;
  _selected = false;
  mouseOver = false;
  waitToFallTime = 0.0f;
  SetTargetBy(nullptr);
  SetClearedValue(true);
  fadeLevel = 0.0f;
  if (Engine::SpriteRenderer* r = blockController ? blockController->tile() : nullptr) r->color.a = 0.0f;
}

void MatchThreeBlock::SetDisabled(bool flag) {
  isDisabled = flag;
  // Only disabling starts an animation; enabling just lowers the flag.
  if (flag && blockController) blockController->UpdateAnimation(BlockAniType::Disabled);
}

void MatchThreeBlock::SetAsTinkerbyTarget() {
  isTinkerbyTarget = true;
  if (blockController) blockController->UpdateMaterial(currentShineMat, "", std::nullopt);
}

void MatchThreeBlock::ClearTinkerbyTarget() {
  // Without this return, clearing an unmarked tile would replace the shine of a selected one with
  // the default material.
  if (!isTinkerbyTarget) return;
  isTinkerbyTarget = false;
  if (blockController) blockController->UpdateMaterial(currentDefaultMat, "", std::nullopt);
}

// The list and the flags are separate: with updateState false only the list changes. A kind is
// stored once, however often it is added.
void MatchThreeBlock::AddGridType(EGridType type, bool updateState) {
  hasGridList_ = true;
  if (!_gridData.Has(type)) _gridData.gTypes.push_back(type);
  if (updateState) {
    if (type == EGridType::Wall) wall = true;
    if (type == EGridType::Gap) gap = true;
  }
}

// The flag is lowered even if the list does not hold the kind. The result tells only whether the
// list did.
bool MatchThreeBlock::RemoveGridType(EGridType type, bool updateState) {
  hasGridList_ = true;
  if (updateState) {
    if (type == EGridType::Wall) wall = false;
    if (type == EGridType::Gap) gap = false;
  }
  const auto it = std::find(_gridData.gTypes.begin(), _gridData.gTypes.end(), type);
  if (it == _gridData.gTypes.end()) return false;
  _gridData.gTypes.erase(it);
  return true;
}

// The list is replaced as a whole, but flags are only raised here: a tile with wall set that is
// given only Gap has both flags afterwards.
void MatchThreeBlock::SetFlagsForSpecialGrid(const std::vector<EGridType>& types) {
  _gridData.gTypes = types;
  hasGridList_ = true;
  for (EGridType t : types) {
    if (t == EGridType::Wall) wall = true;
    if (t == EGridType::Gap) gap = true;
  }
  if (!isDebug || !gridObject || !puzzleSetting) return;
  for (EGridType t : types) {
    auto* marker = Engine::GameObject::Create(System::Enum::ToString(t), gridObject->transform());
    marker->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    const auto index = static_cast<size_t>(t);
    // Sprites exist for the first three kinds at the most, and the list may be shorter, so both
    // bounds are tested. A marker beyond them is still created, without a sprite.
    if (index <= 2 && index < puzzleSetting->GridSprites.size())
      marker->AddComponent<Engine::SpriteRenderer>()->sprite = puzzleSetting->GridSprites[index];
  }
}

// Only ever raises the flag. A false result leaves an existing wall standing, so changing to
// another piece does not open the cell by itself.
bool MatchThreeBlock::CheckWallTypeBlock(const WrapPuzzlePiece* piece) {
  if (piece == nullptr || piece->property() == nullptr || !piece->property()->IsWallType()) return false;
  wall = true;
  return true;
}

// A None piece, or one that is no front type, removes the present front piece. If there is none,
// the view is left untouched.
void MatchThreeBlock::OnUpdatedForePiece(const PuzzlePiece& piece) {
  if (piece.blockType != EBlockType::None && MatchBlockHelper::IsFrontType(piece.blockType)) {
    if (PieceFore) {
      // The existing object is updated in place, so holders of the shared pointer see the new
      // piece.
      PieceFore->UpdatePiece(piece);
    } else {
      PieceFore = std::make_shared<WrapPuzzlePiece>(piece);
    }
    if (topController) {
      topController->gameObject()->SetActive(true);
      topController->UpdatePuzzlePiece(*PieceFore);
      // The front view uses the default material chosen for the mid piece; it has no choice of its
      // own.
      topController->UpdateMaterial(currentDefaultMat, "", std::nullopt);
      SortView(topController.get(), gameObject()->layer, piece.blockType);
    }
  } else if (PieceFore && PieceFore->piece().blockType != EBlockType::None) {
    // The wrapper is emptied but kept for the next front piece. A non-null PieceFore is therefore
    // no proof of a front piece; ask ForeType.
    PieceFore->Clear();
    if (topController) {
      topController->UpdateBlockType(EBlockType::None, false);
      topController->gameObject()->SetActive(false);
    }
  }
  // Runs for both outcomes. A wall-type front piece closes the cell, and removing it does not
  // lower the flag.
  CheckWallTypeBlock(PieceFore.get());
}

}  // namespace Harrowind::TQV::MatchThree
