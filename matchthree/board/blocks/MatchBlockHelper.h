#pragma once
// The classification rules of block types and board blocks: which layer and drawing order a type
// belongs to, whether it is a bomb or a power tile, whether a mid-layer block can be matched, hit
// or destroyed, which objective a piece counts for, which tile-effect row a block fires, and which
// group object a multi-cell piece becomes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "matchthree/board/blocks/BlockEnums.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/engine/EngineFwd.h"
#include "tuning/sheets/Objectives.h"
#include "tuning/sheets/TileEffects.h"

namespace Harrowind::TQV::MatchThree {

class BlockObjectLinked;
class MatchBaseBlock;
class MatchThreeBlock;

class MatchBlockHelper {
 public:
  // Makes the group object of a multi-cell piece; the board mechanics install it.

  static bool IsHiddenType(EBlockType t);
  static bool IsBackType(EBlockType t);
  static bool IsFrontType(EBlockType t);
  static bool IsCoverType(EBlockType t);
  static bool IsChildType(EBlockType t);
  static bool IsMidType(EBlockType t);
  static bool IsGroupType(EBlockType t);
  static bool IsTileType(EBlockType t);
  static bool IsColorType(EBlockType t);

  static EBlockLayer FindBlockLayer(EBlockType t);
  static ELayerZ FindSortOrder(EBlockType t);
  static int32_t GetSortOrder(ELayerZ layer);
  static Vector3 GetVector3(ELayerZ layer) { return {0.0f, 0.0f, static_cast<float>(layer) * 0.1f}; }

  static bool IsBombTile(EBlockType t);
  static bool IsPowerTile(EBlockType t);
  static bool IsMinNumberOneType(EBlockType t);
  static bool IsUseVibrantMat(EBlockType t);
  static bool IsEffectUseVibrantMat(EBlockType t);
  static bool IsUseShinyMat(EBlockType t);
  static bool IsTileNeedsRecolor(EBlockType t);
  static int32_t GetPowerTileLevelValue(EBlockType t);

  static bool IsCannotUseToMatch(const MatchThreeBlock& block);
  // The same, with the block's kind, colour and cover read already (a board reader has them).
  static bool IsCannotUseToMatch(const MatchThreeBlock& block, EBlockType type, EColorType color, bool covered);
  // What IsCannotUseToMatch asks of the piece once the block's state flags, cover and colour have
  // let it match: its kind may refuse (not destroyable, a wall without a piece, a log car).
  static bool PieceRefusesMatch(const MatchThreeBlock& block, EBlockType type);
  static bool IsBlocker(const MatchThreeBlock& block);
  static bool IsDelayedBlock(const MatchThreeBlock& block);
  static bool IsDestroyed(const MatchThreeBlock& block);
  static bool IsDestroyable(const MatchThreeBlock& block);
  static bool IsDestroyableByPowerTile(const MatchThreeBlock& block);
  static bool IsDamagableNextTo(const MatchThreeBlock& block, EBlockType destroyerType);
  static bool IsLoggartTarget(const MatchThreeBlock& block);
  static bool IsLoggartTargetType(EBlockType type);
  static bool IsRootExpandable(const MatchThreeBlock& block);
  static bool IsExitType(const MatchThreeBlock& block);

  static int32_t HashKey(EBlockType etype, EColorType ecolor, int32_t number);
  static bool TryGetObjectiveTypeData(Objectives::Data& row, EBlockType etype, EColorType ecolor, int32_t number);
  static EUIObjectiveTypes GetObjectiveType(EBlockType etype, EColorType ecolor, int32_t number);
  static EUIObjectiveTypes GetObjectiveType(const PuzzlePiece& piece, int32_t number);
  // Forgets the objective table, so that the next look-up reads the sheet again.
  static void ResetObjectiveTable();

  static std::shared_ptr<const TileEffects::Data> FindBlockEffect(TileEffectTriggerType triggerType, bool isColored,
                                                                  EBlockType blockType, int32_t number,
                                                                  EColorType colorType);
  static std::shared_ptr<const TileEffects::Data> FindBlockEffect(TileEffectTriggerType triggerType,
                                                                  const MatchBaseBlock& block);

  static std::shared_ptr<BlockObjectLinked> CreateGroupBlock(int32_t i, int32_t j, const PuzzlePiece& piece);

  static Anchor ToAnchor(ETagType tag);
  static void Resize(Engine::Transform* placement, Anchor anchor, Vector2 size);
  static std::optional<Vector3> GetCenterPosition(const PuzzlePiece& value, float depthZ);
  // Degrees about the depth axis.
  static float GetCenterRotation(const PuzzlePiece& value);
  static void UpdateGroupCenterPsosition(Engine::GameObject* object, const PuzzlePiece& value, float depthZ,
                                         std::optional<Vector3> unitScale);

  static bool IsDebug(const std::string& text, const std::string& filter);
};

}  // namespace Harrowind::TQV::MatchThree
