/*
 * Answers come from three places: the catalogue's type sets, the kind lists written out below, and
 * the live flags and pieces of a block. The block checks are built on the type checks and differ
 * mainly in which layer they ask first, so the order of their early returns is part of the rule.
 * Objective look-ups share one table for the whole process, filled on first use and kept until
 * ResetObjectiveTable. Effect look-ups scan their sheet on each call. The placement functions near
 * the end turn a piece's tag and size into position, scale, rotation and flip, and write them to
 * engine objects.
 */
#include "matchthree/board/blocks/MatchBlockHelper.h"

#include <algorithm>
#include <initializer_list>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/Debug.h"
#include "matchthree/mechanics/groups/GroupBlockFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "tuning/sheets/DataTable.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Catalogue = Levels::PuzzleBlockSettings;
using T = EBlockType;

bool In(EBlockType t, std::initializer_list<EBlockType> list) {
  return std::find(list.begin(), list.end(), t) != list.end();
}

// Built on first call, so it does not depend on the start-up order of other statics. Filling and
// clearing take no lock, so callers have to stay on one thread.
std::map<int32_t, Objectives::Data>& ObjectiveTable() {
  static std::map<int32_t, Objectives::Data> table;
  return table;
}
// Kept apart from the table because an empty table may also mean that the sheet had no rows;
// without the flag, each look-up would fetch it again.
bool& ObjectiveTableFilled() {
  static bool filled = false;
  return filled;
}

// The coloured log cars stand in one run of the enum; the match check asks this of every cell.
static_assert(static_cast<int>(T::LogcarPurple) - static_cast<int>(T::LogcarRed) == 5 &&
              static_cast<int>(T::LogcarBlue) == static_cast<int>(T::LogcarRed) + 1 &&
              static_cast<int>(T::LogcarGreen) == static_cast<int>(T::LogcarRed) + 2 &&
              static_cast<int>(T::LogcarWhite) == static_cast<int>(T::LogcarRed) + 3 &&
              static_cast<int>(T::LogcarYellow) == static_cast<int>(T::LogcarRed) + 4);
// The range test holds only while the six cars stay together. Another kind inserted between red
// and purple shifts the offsets and stops the build at the assertion above.
bool IsLogcarColored(EBlockType t) { return t >= T::LogcarRed && t <= T::LogcarPurple; }

}  // namespace

// These nine only forward, so a kind is moved to another layer or group in the catalogue, not
// here.
bool MatchBlockHelper::IsHiddenType(EBlockType t) { return Catalogue::IsHiddenType(t); }
bool MatchBlockHelper::IsBackType(EBlockType t) { return Catalogue::IsBackType(t); }
bool MatchBlockHelper::IsFrontType(EBlockType t) { return Catalogue::IsFrontType(t); }
bool MatchBlockHelper::IsCoverType(EBlockType t) { return Catalogue::IsCoverType(t); }
bool MatchBlockHelper::IsChildType(EBlockType t) { return Catalogue::IsChildType(t); }
bool MatchBlockHelper::IsMidType(EBlockType t) { return Catalogue::IsMidType(t); }
bool MatchBlockHelper::IsGroupType(EBlockType t) { return Catalogue::IsGroupType(t); }
bool MatchBlockHelper::IsTileType(EBlockType t) { return Catalogue::IsTileType(t); }
bool MatchBlockHelper::IsColorType(EBlockType t) { return Catalogue::IsColorType(t); }

// The first match wins, so a kind in two sets gets the earlier layer. Mid is the fallback and is
// not checked with IsMidType, so a kind in none of the five sets lands there too.
EBlockLayer MatchBlockHelper::FindBlockLayer(EBlockType t) {
  if (IsHiddenType(t)) return EBlockLayer::Hidden;
  if (IsBackType(t)) return EBlockLayer::Back;
  if (IsFrontType(t)) return EBlockLayer::Top;
  if (IsCoverType(t)) return EBlockLayer::Cover;
  if (IsChildType(t)) return EBlockLayer::Child;
  return EBlockLayer::Mid;
}

// Keeps the order of FindBlockLayer but has no child case: a child kind has the layer Child and
// yet is drawn at Block depth.
ELayerZ MatchBlockHelper::FindSortOrder(EBlockType t) {
  if (IsHiddenType(t)) return ELayerZ::HiddenGrid;
  if (IsBackType(t)) return ELayerZ::BackGrid;
  if (IsFrontType(t)) return ELayerZ::Fore;
  if (IsCoverType(t)) return ELayerZ::CoverGrid;
  return ELayerZ::Block;
}

// Covers (6) are drawn above the fore layer (5), and both above blocks (2). HiddenGrid has no case
// and gets 0, below the back grid at 1.
int32_t MatchBlockHelper::GetSortOrder(ELayerZ layer) {
  switch (layer) {
    case ELayerZ::ScoreParticle:
    case ELayerZ::FrontParticle:
      return 8;
    case ELayerZ::Fore:
      return 5;
    case ELayerZ::FakeMesh:
    case ELayerZ::Unmask:
      return 7;
    case ELayerZ::Block:
      return 2;
    case ELayerZ::BackGrid:
      return 1;
    case ELayerZ::CoverGrid:
      return 6;
    default:
      return 0;
  }
}

bool MatchBlockHelper::IsBombTile(EBlockType t) {
  return In(t, {T::PowerTileHorizontal, T::PowerTileVertical, T::PowerTileGiftbox, T::PowerTileGiftboxDelay, T::TNT,
                T::PowerTileHomingBomb, T::PowerTileSmallBomb, T::PowerTileBigBomb});
}

// Each bomb is a power tile, but the spellbooks and the rainbow bomb are power tiles without being
// bombs.
bool MatchBlockHelper::IsPowerTile(EBlockType t) {
  return IsBombTile(t) || In(t, {T::PowerTileSpellbook, T::PowerTileSpellbookDelay, T::PowerTileRainbowBomb});
}

bool MatchBlockHelper::IsMinNumberOneType(EBlockType t) {
  return In(t, {T::Flytrap, T::CropBlueberry, T::CropStrawberry, T::CropCarrot, T::CropPotato, T::Rubble, T::Ice, T::Nut,
                T::Pie, T::Typewriter, T::RedRubble, T::StoneTile, T::Lock, T::StoneDiamond, T::BullseyeTarget,
                T::WoodPlaner, T::MetalForge, T::Clamshell});
}

bool MatchBlockHelper::IsUseVibrantMat(EBlockType t) {
  return In(t, {T::PowerTileGiftbox, T::PowerTileGiftboxDelay, T::HourGlass});
}
// Not the same list as for the tile itself: HourGlass is only in that one and Firework only in
// this one.
bool MatchBlockHelper::IsEffectUseVibrantMat(EBlockType t) {
  return In(t, {T::PowerTileGiftbox, T::PowerTileGiftboxDelay, T::Firework});
}
bool MatchBlockHelper::IsUseShinyMat(EBlockType t) { return In(t, {T::PowerTileGiftboxDelay, T::PowerTileSpellbookDelay}); }
// Tied to the vibrant list, so a kind added there is recoloured as well.
bool MatchBlockHelper::IsTileNeedsRecolor(EBlockType t) { return IsUseVibrantMat(t); }

// Ranks TNT below the gift boxes and those below the spellbooks. 0 does not mean "not a power
// tile": the horizontal and vertical tiles get it too.
int32_t MatchBlockHelper::GetPowerTileLevelValue(EBlockType t) {
  if (In(t, {T::PowerTileGiftbox, T::PowerTileGiftboxDelay})) return 2;
  if (In(t, {T::PowerTileSpellbook, T::PowerTileSpellbookDelay})) return 3;
  if (t == T::TNT) return 1;
  return 0;
}

bool MatchBlockHelper::IsCannotUseToMatch(const MatchThreeBlock& block) {
  // Asked of every tile by each refill and match check: the cover is looked up only for a tile
  // that is otherwise still in play.
  if (block.cleared() || block.gap || block.falling || block.IsCovered()) return true;
  if (block.ColorType() == EColorType::None) return true;
  return PieceRefusesMatch(block, block.blockType());
}

// Takes kind, colour and cover on trust and reads only the flags and the piece from the block, so
// the values must be current. Its checks have to stay in step with the overload above.
bool MatchBlockHelper::IsCannotUseToMatch(const MatchThreeBlock& block, EBlockType type, EColorType color,
                                          bool covered) {
  if (block.cleared() || block.gap || block.falling || covered) return true;
  if (color == EColorType::None) return true;
  return PieceRefusesMatch(block, type);
}

bool MatchBlockHelper::PieceRefusesMatch(const MatchThreeBlock& block, EBlockType type) {
  // During a timed alteration blockType() already gives the new kind while PieceBase still holds
  // the old piece, so type and property can describe different kinds here.
  const TileData::Data* property = block.PieceBase ? block.PieceBase->property() : nullptr;
  // A block without a piece, or whose kind has no property row, refuses to match.
  if (property == nullptr || !property->IsDestroyable()) return true;
  // Only a wall with nothing on it refuses here; a wall that carries a piece goes on to the next
  // check.
  if (block.wall && type == T::None) return true;
  return IsLogcarColored(type);
}

bool MatchBlockHelper::IsBlocker(const MatchThreeBlock& block) {
  // An altering block is judged by the kind it is turning into, so it passes even without a
  // PieceBase.
  if (!block.IsAlterBlock() && !block.PieceBase) return false;
  const EBlockType t = block.blockType();
  if (t == T::None || t == T::RegularTile) return false;
  return !block.IsGridType() && !block.IsPowerTile();
}

bool MatchBlockHelper::IsDelayedBlock(const MatchThreeBlock& block) {
  // A fired task stays in timedTasks until the per-frame step drops it, so a block can still read
  // as delayed just after its last task ran.
  return block.delayedClear || block.delayedClearBlockAnim || block.delayedTakeDamage || block.IsAlterBlock() ||
         block.IsTargetted() || !block.timedTasks.empty();
}

bool MatchBlockHelper::IsDestroyed(const MatchThreeBlock& block) {
  // True from the moment a clear or damage is queued, before the block reaches its Destroyed
  // state.
  return block.cleared() || block.delayedClear || block.delayedTakeDamage;
}

bool MatchBlockHelper::IsDestroyable(const MatchThreeBlock& block) {
  // A fore piece shields the mid layer: cover or a fore number above 0 decides the answer, and the
  // mid tile's flags and kind are not asked.
  if (block.ForeType() != T::None) {
    if (block.IsCovered()) return true;
    return block.PieceFore && block.PieceFore->piece().number > 0;
  }
  if (block.cleared() || block.isDisabled || block.gap || block.falling) return false;
  if (block.wall && block.blockType() == T::None) return false;
  return Catalogue::IsHittableType(block.blockType());
}

bool MatchBlockHelper::IsDestroyableByPowerTile(const MatchThreeBlock& block) {
  // Cover is asked before the fore layer, so a covered cell can be hit whatever lies under the
  // cover.
  if (block.IsCovered()) return true;
  if (block.ForeType() != T::None) return block.PieceFore && block.PieceFore->piece().number > 0;
  // With no mid piece the hit goes through to the back layer. This must come before IsDestroyable,
  // which looks at the mid kind and not at the back one.
  if (block.blockType() == T::None && block.BackType() != T::None) return true;
  return IsDestroyable(block) &&
         !In(block.blockType(), {T::PowerTileGiftboxDelay, T::PowerTileSpellbookDelay, T::PowerTileRainbowBomb});
}

// Both sides have to agree: the block must accept damage from a neighbour, and the destroyer's
// kind must be one that deals it. A destroyer without a property row deals none.
bool MatchBlockHelper::IsDamagableNextTo(const MatchThreeBlock& block, EBlockType destroyerType) {
  // For a TNT block the real destroyer is ignored, and TNT's own property row decides.
  if (block.blockType() == T::TNT) destroyerType = T::TNT;
  if (!block.IsCanDamageNextTo()) return false;
  const auto destroyer = WrapPuzzlePiece::FindProperty(destroyerType);
  return destroyer != nullptr && destroyer->IsCanDamageNextTo();
}

bool MatchBlockHelper::IsLoggartTarget(const MatchThreeBlock& block) { return IsLoggartTargetType(block.blockType()); }

bool MatchBlockHelper::IsLoggartTargetType(EBlockType type) {
  return In(type, {T::Flytrap, T::Flood, T::Ants, T::Nut, T::StoneDiamond, T::OrrelleMirror});
}

bool MatchBlockHelper::IsRootExpandable(const MatchThreeBlock& block) {
  return !block.gap && !block.wall && block.IsDestroyable();
}

// An exit stops counting once it is cleared.
bool MatchBlockHelper::IsExitType(const MatchThreeBlock& block) {
  return !block.gap && !block.wall && !block.cleared() && Catalogue::IsExitType(block.blockType());
}

// Kind 12, colour 3, number 5 gives 12000 + 300 + 5 = 12305. Keys stay distinct only while the
// colour is below 10 and the number is from 0 to 99: number 100 in colour 3 would equal number 0
// in colour 4, both 12400.
int32_t MatchBlockHelper::HashKey(EBlockType etype, EColorType ecolor, int32_t number) {
  return static_cast<int32_t>(etype) * 1000 + static_cast<int32_t>(ecolor) * 100 + number;
}

bool MatchBlockHelper::TryGetObjectiveTypeData(Objectives::Data& row, EBlockType etype, EColorType ecolor,
                                               int32_t number) {
  auto& table = ObjectiveTable();
  if (!ObjectiveTableFilled()) {
    // Set before the fetch, so a fetch that yields nothing is not tried again until
    // ResetObjectiveTable.
    ObjectiveTableFilled() = true;
    if (auto rows = DataTable::FetchAll<Objectives::Data>()) {
      // Rows are stored under number 0. emplace keeps the first row when two share a kind and a
      // colour.
      for (const Objectives::Data& r : *rows) table.emplace(HashKey(r.blockType, r.colorType, 0), r);
    }
  }
  const auto it = table.find(HashKey(etype, ecolor, number));
  if (it == table.end()) return false;
  // The row is copied out, so it stays valid after a reset. On a miss the caller's row is left
  // untouched.
  row = it->second;
  return true;
}

EUIObjectiveTypes MatchBlockHelper::GetObjectiveType(EBlockType etype, EColorType ecolor, int32_t number) {
  Objectives::Data row;
  return TryGetObjectiveTypeData(row, etype, ecolor, number) ? row.objectiveType : EUIObjectiveTypes::None;
}

EUIObjectiveTypes MatchBlockHelper::GetObjectiveType(const PuzzlePiece& piece, int32_t number) {
  // Only -1 stands for the piece's own number; 0 is passed on as a real number.
  return GetObjectiveType(piece.blockType, piece.colorType, number == -1 ? piece.number : number);
}

void MatchBlockHelper::ResetObjectiveTable() {
  // Table and flag are reset together: with the flag left set, the emptied table would never be
  // filled again.
  ObjectiveTable().clear();
  ObjectiveTableFilled() = false;
}

std::shared_ptr<const TileEffects::Data> MatchBlockHelper::FindBlockEffect(TileEffectTriggerType triggerType,
                                                                           bool isColored, EBlockType blockType,
                                                                           int32_t number, EColorType colorType) {
  const auto* table = DataTable::GetTable<TileEffects::Data>();
  if (table == nullptr) return nullptr;
  for (const auto& [key, row] : table->Entries()) {
    if (row->triggerType != triggerType || row->blockType != blockType) continue;
    // Coloured kinds compare the colour and ignore the number. Others take their own number or a
    // row with 0, which fits any number: at number 2, rows with 2 and 0 fit and 1 does not. The
    // first fitting row in table order wins, so an exact number has no priority over 0.
    if (isColored ? row->colorType == colorType : (row->number == number || row->number == 0)) return row;
  }
  return nullptr;
}

std::shared_ptr<const TileEffects::Data> MatchBlockHelper::FindBlockEffect(TileEffectTriggerType triggerType,
                                                                           const MatchBaseBlock& block) {
  const TileData::Data* property = block.PieceBase ? block.PieceBase->property() : nullptr;
  const bool colored = property != nullptr && property->Colored > 0;
  // Without a piece the block counts as uncoloured with number 0, so only rows with number 0 can
  // fit.
  const int32_t number = block.PieceBase ? block.PieceBase->piece().number : 0;
  return FindBlockEffect(triggerType, colored, block.blockType(), number, block.ColorType());
}

std::shared_ptr<BlockObjectLinked> MatchBlockHelper::CreateGroupBlock(int32_t i, int32_t j, const PuzzlePiece& piece) {
  return GroupBlockFactory::Create(i, j, piece);
}

// Left and right swap sides, Leftward giving the right edge, while up and down keep theirs. Tags
// without a direction give the centre.
Anchor MatchBlockHelper::ToAnchor(ETagType tag) {
  switch (tag) {
    case ETagType::Leftward:
      return Anchor::MiddleRight;
    case ETagType::Upward:
      return Anchor::UpperCenter;
    case ETagType::Rightward:
      return Anchor::MiddleLeft;
    case ETagType::Downward:
      return Anchor::LowerCenter;
    default:
      return Anchor::MiddleCenter;
  }
}

void MatchBlockHelper::Resize(Engine::Transform* placement, Anchor anchor, Vector2 size) {
  if (placement == nullptr) return;
  // The depth is read first and written back, so resizing does not move the object in front of or
  // behind others.
  const float depth = placement->localPosition().z;
  switch (anchor) {
    // The top and bottom anchors also shift along x, not y. A size of 3 by 1 gives x = -1.5 and a
    // scale of 3.51 by 1.17.
    case Anchor::UpperCenter:
    case Anchor::MiddleRight:
    case Anchor::LowerCenter:
      placement->SetLocalPosition({-0.5f * size.x, 0.0f, depth});
      placement->SetLocalScale({1.17f * size.x, 1.17f * size.y, 1.17f});
      break;
    case Anchor::MiddleLeft:
      placement->SetLocalPosition({0.5f * size.x, 0.0f, depth});
      placement->SetLocalScale({1.17f * size.x, 1.17f * size.y, 1.17f});
      break;
    // The centre anchor ignores the size; anchors without a case leave the transform as it was.
    case Anchor::MiddleCenter:
      placement->SetLocalPosition({0.0f, 0.0f, depth});
      placement->SetLocalScale({1.17f, 1.17f, 1.17f});
      break;
    default:
      break;
  }
}

std::optional<Vector3> MatchBlockHelper::GetCenterPosition(const PuzzlePiece& value, float depthZ) {
  // Depends on the order of the enum: a tag placed after Reverse has no centre, and the caller
  // keeps the old position.
  if (value.tagType > ETagType::Reverse) return std::nullopt;
  // Half the distance between the first and last cell, with y going negative: 3 by 2 gives (1,
  // -0.5). A size of 0 or 1 gives no offset.
  return Vector3{static_cast<float>(std::max(value.size.x - 1, 0)) * 0.5f,
                 static_cast<float>(std::max(value.size.y - 1, 0)) * -0.5f, depthZ};
}

// Leftward has no case and stays at 0, with Rightward half a turn away. Reverse also gets 0,
// because it is shown by flipping the sprite.
float MatchBlockHelper::GetCenterRotation(const PuzzlePiece& value) {
  switch (value.tagType) {
    case ETagType::Horizontal:
    case ETagType::Downward:
      return 90.0f;
    case ETagType::Upward:
      return -90.0f;
    case ETagType::Rightward:
      return 180.0f;
    default:
      return 0.0f;
  }
}

void MatchBlockHelper::UpdateGroupCenterPsosition(Engine::GameObject* object, const PuzzlePiece& value, float depthZ,
                                                  std::optional<Vector3> unitScale) {
  if (object == nullptr || object->transform() == nullptr) return;
  Engine::Transform* t = object->transform();
  // An empty piece, or one without a centre, keeps its position, but scale, flip and rotation
  // below are still applied.
  if (value.blockType != T::None)
    if (auto position = GetCenterPosition(value, depthZ)) t->SetLocalPosition(*position);
  if (unitScale) t->SetLocalScale(*unitScale);
  // Written for each tag, so an object used again loses the flip of its earlier piece.
  if (auto* renderer = object->GetComponent<Engine::SpriteRenderer>()) renderer->flipX = value.tagType == ETagType::Reverse;
  t->SetLocalRotation(GetCenterRotation(value));
}

bool MatchBlockHelper::IsDebug(const std::string& text, const std::string& filter) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // "Clear A" passes the filter "Clear" but not "A".
  if (text.rfind(filter, 0) != 0) return false;
  Engine::Debug::Log("[DEBUG] " + text);
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
