// Building the board from a loaded level: the objects of every layer, the frame meshes, the exit
// markers, the level's tuning and the reset for a retry.
#include <algorithm>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/board/IGridMarker.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/TilemapController.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "matchthree/mechanics/hints/LevelHintHandler.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/swap/BlockSwapController.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/mechanics/fences/FenceDamage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Templates.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// Gives null for an empty name or a template that is not registered, so callers have to test the
// result before using it. A null parent is allowed and is passed on as a null transform.
Engine::GameObject* MakeFromTemplate(const std::string& name, Engine::GameObject* parent) {
  if (name.empty() || !Engine::Templates::Has(name)) return nullptr;
  return Engine::Object::Instantiate(name, parent ? parent->transform() : nullptr);
}

// Takes the reference itself, not a copy, so the board's own field is null afterwards and a later
// build can tell that the parent has to be made again. An empty reference passes through
// unchanged.
void DestroyParent(Engine::Ref<Engine::GameObject>& parent) {
  if (Engine::GameObject* object = parent.get()) Engine::Object::Destroy(object);
  parent = nullptr;
}

// The pool keeps room for this many free swap controllers.
constexpr int32_t kSwapPoolSize = 10;

// With no setting the distance comes from a default-constructed one, so the default value is
// written in a single place. The constructor passes null; Create passes the board's Setting.
int32_t TravelDistance(const MatchThreeGameSetting* setting) {
  return setting ? setting->travelDistance : MatchThreeGameSetting{}.travelDistance;
}

std::unique_ptr<LevelHintHandler> NewHintHandler(const MatchThreeGameSetting* setting) {
  return setting ? std::make_unique<LevelHintHandler>(*setting) : std::make_unique<LevelHintHandler>();
}
}  // namespace

// The handlers, and the controllers made by the swap pool, keep working on this very board, so it
// must stay at one address. The travel controller and the hint handler start on default settings:
// Create replaces the first and ApplyLoadedLevel the second once Setting can be used.
// ApplyLoadedLevel also renews the generator and the damage handler, while the power-tile handler
// made here is replaced by neither.
MatchThreeBoard::MatchThreeBoard()
    : clearHandler(std::make_unique<BlockDamageHandler>(*this)),
      powrTileHandler(std::make_unique<PowerTileHandler>(*this)),
      blockGenerator(std::make_unique<BoardGenerator>(*this)),
      travelController(std::make_unique<BlockTravelController>(*this, TravelDistance(nullptr))),
      hintHandler(NewHintHandler(nullptr)),
      swapPool([this] { return std::make_shared<BlockSwapController>(*this); }, kSwapPoolSize) {
  // The board plays the spawn effect of every piece its spawners place.
  BlockSpawnedLisntener += [this](const PuzzlePiece& piece, const TileCoordinate& cell, float delay) {
    OnSpawnedBlock(piece, cell, delay);
  };
}

// Defaulted here, where the handler headers are included, because a unique_ptr needs the complete
// type to delete what it owns.
MatchThreeBoard::~MatchThreeBoard() = default;

// Makes the parent on first use and returns the same one afterwards, so the name counts only for
// the call that creates it. Once the reference has been nulled, the next call creates a new
// object.
Engine::GameObject* MatchThreeBoard::NamedParent(Engine::Ref<Engine::GameObject>& parent, const char* name) {
  if (parent.get() == nullptr) parent = Engine::GameObject::Create(name, transform());
  return parent.get();
}

Engine::GameObject* MatchThreeBoard::LayerRoot(ELayerZ layer) {
  // A reference into LayerRoots, so the object created below is stored there and found by the next
  // request for the same layer.
  Engine::Ref<Engine::GameObject>& root = LayerRoots[layer];
  if (root.get() == nullptr) root = Engine::GameObject::Create(System::Format("_Blocks_{0}", layer), transform());
  return root.get();
}

// Shared by the back, cover and child blocks, which differ only in template and parent. The result
// is null when the template is absent or its object carries no MatchBaseBlock, and the callers
// hand that null on unchanged.
MatchBaseBlock* MatchThreeBoard::CreateLayerBlock(const std::string& templateName, Engine::GameObject* parent,
                                                  ELayerZ layer, const TileCoordinate& tile,
                                                  const PuzzlePiece& piece) {
  Engine::GameObject* object = MakeFromTemplate(templateName, parent);
  if (object == nullptr) return nullptr;
  // This is the engine's object layer, taken over from the board; the ELayerZ argument affects
  // only the depth and the block itself.
  object->layer = gameObject()->layer;
  const Vector3 start = gridStartPoint();
  // Cells are one unit apart and layers a tenth of a unit. With a start point of (-4, -4, 0), tile
  // (2, 5) on a layer of value 3 stands at (-2, 1, 0.3).
  object->transform()->SetLocalPosition({start.x + static_cast<float>(tile.x()), start.y + static_cast<float>(tile.y()),
                                         start.z + 0.1f * static_cast<float>(static_cast<int32_t>(layer))});
  auto* block = object->GetComponent<MatchBaseBlock>();
  if (block == nullptr) return nullptr;
  // The layer is set before Initialize, so that it is already known while the block sets itself
  // up.
  block->SetLayer(layer);
  block->Initialize(this, std::make_shared<BlockObject>(tile.x(), tile.y()), piece);
  return block;
}

MatchBaseBlock* MatchThreeBoard::CreateBackBlock(ELayerZ layer, const TileCoordinate& tile, const PuzzlePiece& piece) {
  return CreateLayerBlock(Res.backBlock, LayerRoot(layer), layer, tile, piece);
}

MatchBaseBlock* MatchThreeBoard::CreateCoverBlock(ELayerZ layer, const TileCoordinate& tile, const PuzzlePiece& piece) {
  return CreateLayerBlock(Res.coverBlock, NamedParent(coverParent, "_CoverBlocks"), layer, tile, piece);
}

MatchBaseBlock* MatchThreeBoard::CreateChildBlock(ELayerZ layer, const TileCoordinate& tile, const PuzzlePiece& piece) {
  return CreateLayerBlock(Res.childBlock, NamedParent(childParent, "_ChildBlocks"), layer, tile, piece);
}

void MatchThreeBoard::Initialize(Engine::Component* game) {
  // Once a game is attached, further calls do nothing: the first game stays and the states are not
  // registered a second time.
  if (matchGame.get() != nullptr) return;
  matchGame = game;
  RegisterStates();
  ChangeListener = [this](MatchThreeState state) { OnChangeMatchThreeState(state); };
}

// A null level leaves the board as it was and still returns true, so the result does not tell
// whether a level was built. Otherwise the grids are resized first, because the tile map, the fall
// state and CreateBaseBlocks all work from gridX and gridY. Handlers, meshes and markers follow
// later, in ApplyLoadedLevel.
bool MatchThreeBoard::Create(const std::shared_ptr<LevelData>& level) {
  if (!level) return true;
  ResizeGrids(level->gridInfo.properties.Width(), level->gridInfo.properties.Height());
  if (TilemapController* map = tileMap.get()) map->Initialize({gridX, gridY}, {});
  activeLevel = level;
  scoreData_ = gameObject()->GetComponent<ScoreData>();
  refill.StartFall(gridX);
  // Rebuilt because the constructor could only use the default distance; from here on the board's
  // Setting decides, if there is one.
  travelController = std::make_unique<BlockTravelController>(*this, TravelDistance(Setting.get()));
  turn.ResetInactivityTimer(Setting ? Setting->inactivityTimerTotal : 15.0f);
  CreateBaseBlocks(*level);
  return true;
}

// The order of the layers matters. The back layer comes before the hidden groups, since
// CreateHiddenGroups looks at which cells still lack a back block. The grid types are copied
// before ApplyLoadedLevel asks for them when it builds the well, the unmask and the exit markers.
void MatchThreeBoard::CreateBaseBlocks(const LevelData& levelData) {
  const LevelBocks& layers = levelData.gridData;
  const auto layerPiece = [&](EBlockLayer layer, int32_t x, int32_t y) { return layers.GetBlock(layer, x, y); };

  Engine::Debug::Log("[Grid] Back Grid -- ");
  for (int32_t x = 0; x < gridX; ++x)
    for (int32_t y = 0; y < gridY; ++y)
      if (layers.GetBlockType(EBlockLayer::Back, x, y) != EBlockType::None)
        AssignBlockToArray(EBlockLayer::Back, x, y,
                           CreateBackBlock(ELayerZ::BackGrid, TileCoordinate(x, y), layerPiece(EBlockLayer::Back, x, y)));

  Engine::Debug::Log("[Grid] property Grid -- ");
  const auto& properties = levelData.gridInfo.properties;
  for (int32_t x = 0; x < gridX; ++x)
    for (int32_t y = 0; y < gridY; ++y) grids.SetGridTypes(x, y, properties(x, y).gTypes);

  Engine::Debug::Log("[Grid] Cover Grid -- ");
  for (const CloudsNode& node : levelData.cloudsData.cloudsBlocks) {
    // Clouds come as a list with their own coordinates, not from a scan of the grid, so a node
    // outside this board has to be skipped before it is used as an index.
    if (!isRangeGrid(node.x(), node.y())) continue;
    grids.SetCover(node.x(), node.y(), CreateCoverBlock(ELayerZ::CoverGrid, node, node.piece));
  }

  CreateHiddenGroups(levelData);

  Engine::Debug::Log("[Grid] Create Mid grids -- ");
  Engine::GameObject* middle = NamedParent(middleParent, "_MiddleBlocks");
  const Vector3 start = gridStartPoint();
  // Each cell gets a block here without a look at the level's mid layer. If the template or its
  // MatchThreeBlock is absent, the cell stays without one, so users of the mid grid have to expect
  // null.
  for (int32_t x = 0; x < gridX; ++x) {
    for (int32_t y = 0; y < gridY; ++y) {
      Engine::GameObject* object = MakeFromTemplate(Res.block, middle);
      auto* block = object ? object->GetComponent<MatchThreeBlock>() : nullptr;
      if (block == nullptr) continue;
      object->transform()->SetPosition({start.x + static_cast<float>(x), start.y + static_cast<float>(y), start.z});
      object->transform()->SetLocalRotation(0.0f);
      // Stored before Initial runs, so the block can already be found by its coordinates while it
      // is being set up.
      grids.SetBlock(x, y, block);
      block->Initial(matchGame.get(), this, std::make_shared<BlockObject>(x, y), gameObject()->layer);
    }
  }

  Engine::Debug::Log("[Grid] Fence Grid -- ");
  NamedParent(fenceParent, "FenceBlocks");
  // Fences of an earlier build go first, as the list is appended to below. The board adds clones
  // of the level's fences, and a fence with no links is left out.
  grids.ClearFenceBlocks();
  for (const auto& fence : levelData.fenceData.fenceBlocks)
    if (fence && fence->LinkedCount() > 0) grids.AddFenceBlock(fence->CloneBlock());
  // Finds a fence by its cell with a plain search of the list. The result is null when no fence
  // was added for that cell, for example because it had no links of its own.
  const auto fenceAt = [&](const TileCoordinate& cell) -> std::shared_ptr<FenceBlock> {
    for (const auto& fence : FenceBlocks)
      if (fence->x() == cell.x() && fence->y() == cell.y()) return fence;
    return nullptr;
  };
  // A second pass, because a line may name a fence that stands later in the list: if the first
  // fence links to the third, the third must already have been added for fenceAt to find it.
  for (const auto& fence : FenceBlocks) {
    for (FenceLine& line : fence->list) {
      line.Item1.parent = fenceAt(line.Item1);
      line.Item2.parent = fenceAt(line.Item2);
    }
    grids.SetFence(fence->x(), fence->y(), fence);
    // Views are attached only after this fence's own lines have their parents and the grid holds
    // it. Fences further down the list are not linked yet at this point.
    InitializeFence(fence);
  }
}

// Works in two passes. The first makes the group object of each cell and its view; the second
// starts from each anchor and adds the objects of the cells it covers. They cannot be merged,
// because an anchor reaches cells the first scan may not have visited yet.
void MatchThreeBoard::CreateHiddenGroups(const LevelData& levelData) {
  const LevelBocks& layers = levelData.gridData;
  Engine::Debug::Log("[Grid] Create hidden group grids ---------- ");
  for (int32_t x = 0; x < gridX; ++x) {
    for (int32_t y = 0; y < gridY; ++y) {
      const PuzzlePiece hiddenPiece = layers.GetBlock(EBlockLayer::Hidden, x, y);
      auto group = MatchBlockHelper::CreateGroupBlock(x, y, hiddenPiece);
      // Handed over before the type is checked, so a cell without a hidden piece also passes its
      // group object on; only the view and the owner are skipped for it.
      AddHiddenBlock(group);
      if (!group || hiddenPiece.blockType == EBlockType::None) continue;
      Engine::Debug::Log(System::Format("Create hidden block : {0}", hiddenPiece.blockType));
      MatchBaseBlock* back = CreateBackBlock(ELayerZ::HiddenGrid, *group, hiddenPiece);
      // The group is given a pointer to itself as owner, which AttemptDamageNextTo later tests for
      // expiry. This happens before the null check on the view, so a group whose view could not be
      // made still has its owner.
      group->SetOwner(group);
      if (back == nullptr) continue;
      group->Attach(back);
      if (group->colorType() != EColorType::None) {
        Engine::Debug::Log(System::Format("[Hiddlen] color block {0},{1}", group->blockType(), group->colorType()));
        back->SetColorTypeValue(group->colorType());
      }
    }
  }
  for (int32_t y = 0; y < gridY; ++y) {
    for (int32_t x = 0; x < gridX; ++x) {
      const auto& anchor = HiddenGrid(x, y);
      if (!anchor) continue;
      const PuzzlePiece piece = anchor->piece();
      const auto property = WrapPuzzlePiece::FindProperty(piece.blockType);
      // Only a group type that is not exclusive spreads over several cells. A height below 1 is
      // rejected here, and a width below 1 simply gives the inner loop nothing to do.
      if (!property || !property->IsGroupType() || property->IsExclusive() || piece.size.y < 1) continue;
      for (int32_t r = 0; r < piece.size.y; ++r) {
        for (int32_t c = 0; c < piece.size.x; ++c) {
          // The anchor is the cell with the lowest x and the highest y; the group extends towards
          // larger x and smaller y. An anchor at (2, 4) with size 2 by 3 covers x 2 to 3 and y 4
          // to 2, and r = 2, c = 1 gives (3, 2).
          const int32_t cx = x + c;
          const int32_t cy = y - r;
          // A group that reaches past the edge loses only the cells outside; the error is logged
          // and the remaining cells are still linked.
          if (!isRangeGrid(cx, cy)) {
            Engine::Debug::LogError(System::Format("index Out Of Range [{0},{1}]", cx, cy));
            continue;
          }
          Engine::Debug::Log(System::Format("Create hidden group : {0} add ref {1}", anchor->ToString(),
                                       TileCoordinate(cx, cy).ToString()));
          // At r = 0 and c = 0 the cell is the anchor's own, so the anchor is among the objects
          // added to it.
          if (HiddenGrid(cx, cy)) anchor->Add(HiddenGrid(cx, cy));
          // A buried object needs something on top of it. Where the level drew no back block, one
          // is made from the type its property names as company, or from StoneTile when it names
          // none. Cells that already have a back block keep it.
          if (GetBackBlock(cx, cy) == nullptr && property->IsBuried()) {
            const EBlockType buried = property->company == EBlockType::None ? EBlockType::StoneTile : property->company;
            const PuzzlePiece company(buried, 1, EColorType::None, ETagType::None, 0, 0);
            AssignBlockToArray(EBlockLayer::Back, cx, cy, CreateBackBlock(ELayerZ::BackGrid, TileCoordinate(cx, cy), company));
          }
        }
      }
    }
  }
}

// Expects fenceParent to exist, which CreateBaseBlocks sees to beforehand; without it the object
// gets no parent. The fence initializes itself before the views are attached to the new object.
void MatchThreeBoard::InitializeFence(const std::shared_ptr<FenceBlock>& block) {
  if (!block) return;
  Engine::GameObject* object = Engine::GameObject::Create("", fenceParent.get() ? fenceParent->transform() : nullptr);
  // On its cell, where the cell's tile stands.
  const Vector3 start = gridStartPoint();
  object->transform()->SetPosition({start.x + static_cast<float>(block->x()), start.y + static_cast<float>(block->y()), 0.0f});
  block->Initialize();
  FenceDamage::AttachViews(*this, *block, object->transform());
}

// Runs after Create and rebuilds what depends on the level's rules. It copes with a missing level:
// there are then no victory drops and the charge multiplier is 1. onApplyLoadedLevel comes last,
// so its listeners find the new handlers and the reset charge in place.
void MatchThreeBoard::ApplyLoadedLevel() {
  Engine::Debug::Log("[ MatchThreeBoard ] ApplyLoadedLevel");
  CreatePuzzleWell();
  CreateUnmask();
  CreateGridEffects();
  std::vector<PuzzlePiece> victoryDrops;
  refill.ClearSpores();
  if (activeLevel) {
    // A colour on a type that has none is removed before UpdateColorLevels reads the rates. The
    // loop works by reference, so the level object itself is changed.
    for (PuzzleRate& rate : activeLevel->rates)
      if (!Levels::PuzzleBlockSettings::IsColorType(rate.piece.blockType)) rate.piece.colorType = EColorType::None;
    activeLevel->UpdateColorLevels();
    for (const VictoryCondition& condition : activeLevel->victoryConditions) victoryDrops.push_back(condition.piece);
  }
  refill.SetVictoryDropPieces(std::move(victoryDrops));
  turn.SetChargePoints(0);
  // The multiplier never drops below 1: a ratio of 0.5 gives 1, a ratio of 1.5 stays 1.5, and a
  // missing level counts as 0 and gives 1.
  turn.SetChargeMultiplier(std::max(activeLevel ? activeLevel->setting.extPowChargeRatio : 0.0f, 1.0f));
  blockGenerator = std::make_unique<BoardGenerator>(*this);
  CreateMatchLogicHandler();
  hintHandler = NewHintHandler(Setting.get());
  // As with the generator above, a new object replaces the old one, so whatever the previous
  // handler still held is gone with it.
  clearHandler = std::make_unique<BlockDamageHandler>(*this);
  RaningbowBombChargeListener(0.0f);
  const IMatchThreeGame* game = Game();
  // Listeners get 0 as the starting count when the level has a leaderboard, and -1 when it has
  // none or when there is no game.
  SpellbookCollectListener(game != nullptr && game->IsLevelEnabledLeaderboard() ? 0 : -1);
  onApplyLoadedLevel();
}

// The old well is destroyed first, so applying a level again does not stack meshes. Without a
// board setting the new parent stays empty.
void MatchThreeBoard::CreatePuzzleWell() {
  DestroyParent(puzzleWellParent);
  puzzleWellParent = Engine::GameObject::Create("PuzzleWell", transform());
  if (Res.boardSetting)
    Res.boardSetting->CreatePuzzleWell(*puzzleWellParent.get(), gridX, gridY, gridStartPoint(),
                                       [this](int32_t x, int32_t y) { return isPuzzleWellTile(x, y); });
}

// Unlike the well, nothing is made when there is no board setting, and unmaskParent then stays
// null.
void MatchThreeBoard::CreateUnmask() {
  DestroyParent(unmaskParent);
  if (!Res.boardSetting) return;
  Engine::GameObject* unmask = Res.boardSetting->CreateUnmask(
      gridX, gridY, gridStartPoint(), [this](int32_t x, int32_t y) { return isUnmaskTile(x, y); });
  unmask->transform()->SetParent(transform(), false);
  unmaskParent = unmask;
}

// Rebuilds the markers from the grid types, so those must already be set. The list is emptied
// along with the old parent, because its entries stand for that parent's children.
void MatchThreeBoard::CreateGridEffects() {
  if (gridPropParent.get() != nullptr) {
    PropEffects.clear();
    DestroyParent(gridPropParent);
  }
  const Vector3 start = gridStartPoint();
  gridPropParent = Engine::GameObject::Create("GridProperties", transform());
  gridPropParent->transform()->SetPosition({0.0f, 0.0f, start.z - 6.0f});
  for (int32_t x = 0; x < gridX; ++x) {
    for (int32_t y = 0; y < gridY; ++y) {
      if (!HasGridType(x, y, EGridType::Exit)) continue;
      Engine::GameObject* marker = MakeFromTemplate(Res.gridBlock, gridPropParent.get());
      if (marker == nullptr) continue;
      marker->transform()->SetPosition(
          {start.x + static_cast<float>(x), start.y + static_cast<float>(y), start.z - 6.0f});
      // The marker receives the cell's whole set of types, not just Exit, so GetGridGameObjects
      // can ask it about the others. A marker without this component is still listed, and is
      // passed over there.
      if (auto* grid = marker->GetComponent<IGridMarker>()) grid->SetGridTypes(propertiesGrid(x, y).gTypes);
      PropEffects.emplace_back(marker);
    }
  }
}

// A cell off the board has no type at all, so callers may ask about neighbours without a range
// check of their own, but they must not read false as "the cell is there and free".
bool MatchThreeBoard::HasGridType(int32_t x, int32_t y, EGridType type) const {
  return propertiesGrid.Contains(x, y) && propertiesGrid(x, y).Has(type);
}

bool MatchThreeBoard::isPuzzleWellTile(int32_t x, int32_t y) const {
  // The range check is needed because HasGridType answers false off the board, which the two
  // negations would turn into true.
  return isRangeGrid(x, y) && !HasGridType(x, y, EGridType::Wall) && !HasGridType(x, y, EGridType::Gap);
}

// Accepts a wall cell with an open corner: one horizontal and one vertical neighbour that are not
// walls. On a 5 by 5 board, a wall at (2, 2) with no wall at (3, 2) and (2, 3) passes, unless (2,
// 1) is a spawner.
bool MatchThreeBoard::isUnmaskTile(int32_t x, int32_t y) const {
  const auto W = [this](int32_t a, int32_t b) { return HasGridType(a, b, EGridType::Wall); };
  if (!W(x, y)) return false;
  // The limits come before each neighbour test, since a cell off the board would otherwise count
  // as open. Towards smaller coordinates they stop at 1, so column 0 and row 0 never serve as the
  // open side.
  const bool corner = (x + 1 < gridX && y + 1 < gridY && !W(x + 1, y) && !W(x, y + 1)) ||
                      (x - 1 >= 1 && y + 1 < gridY && !W(x - 1, y) && !W(x, y + 1)) ||
                      (x + 1 < gridX && y - 1 >= 1 && !W(x + 1, y) && !W(x, y - 1)) ||
                      (x - 1 >= 1 && y - 1 >= 1 && !W(x - 1, y) && !W(x, y - 1));
  // Cells with y of 0 or 1 are ruled out here whatever their corners look like.
  if (!corner || y - 1 < 1) return false;
  return !HasGridType(x, y - 1, EGridType::Spawner);
}

void MatchThreeBoard::ResetBoard() {
  ResetAll();
  ResetBlocks();
}

// Keeps the mid and back blocks and puts them back into their starting state instead of creating
// them again; the child blocks are taken out of the grid. The mid pass gives each block a fresh
// cell object that matches its grid slot.
void MatchThreeBoard::ResetBlocks() {
  turn.RewindReservedTargets();
  // Cleaned in a pass of its own, before the loops below release and replace any cell object.
  for (MatchThreeBlock* block : BlockGridAll())
    if (block->tilePos()) block->tilePos()->Clean(true);
  for (int32_t x = 0; x < ChildGrid.Width(); ++x) {
    for (int32_t y = 0; y < ChildGrid.Height(); ++y) {
      // The child is reset before its slot is cleared, as the grid no longer leads to it
      // afterwards.
      if (MatchBaseBlock* child = ChildGrid(x, y).get()) child->ResetBlock();
      grids.SetChild(x, y, nullptr);
    }
  }
  const Vector3 start = gridStartPoint();
  for (int32_t x = 0; x < BlockGrid.Width(); ++x) {
    for (int32_t y = 0; y < BlockGrid.Height(); ++y) {
      MatchThreeBlock* block = BlockGrid(x, y).get();
      if (block == nullptr) continue;
      // A block may have been moved or turned during play, so it is set back on the cell of the
      // slot that holds it.
      block->transform()->SetPosition({start.x + static_cast<float>(x), start.y + static_cast<float>(y), start.z});
      block->transform()->SetLocalRotation(0.0f);
      block->ResetBlock();
      // The old cell object is released while the block still refers to it; the next line puts the
      // new one in its place.
      if (block->tilePos()) block->tilePos()->Release();
      block->SetBlockObject(std::make_shared<BlockObject>(x, y));
      // Reached only for cells that have a mid block, because the loop has already moved on from
      // the others.
      if (MatchBaseBlock* back = GetBackBlock(x, y)) back->ResetBlock();
    }
  }
  refill.ClearFalling();
}

// Searches the markers made by CreateGridEffects. Those exist only on exit cells, so another type
// is found only where an exit cell carries it too. The pointers are not owned by the caller and
// end with the next rebuild of the markers.
std::vector<Engine::GameObject*> MatchThreeBoard::GetGridGameObjects(EGridType gtype) const {
  std::vector<Engine::GameObject*> found;
  for (const auto& marker : PropEffects) {
    Engine::GameObject* object = marker.get();
    // The list holds references, so a marker that no longer exists shows up as null and is passed
    // over.
    if (object == nullptr) continue;
    const auto* grid = object->GetComponent<IGridMarker>();
    if (grid != nullptr && grid->hasGrid(gtype)) found.push_back(object);
  }
  return found;
}

}  // namespace Harrowind::TQV::MatchThree
