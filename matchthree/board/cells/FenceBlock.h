#pragma once
// A fence cell: the cell, its piece and the fence lines that touch it. A line between cells A and
// B is held by both cells as two equal lines; only the copy on the line's master side carries the
// line's view. A line breaks when one damage key has hit both of its cells; the board plays the
// break and counts the fence (the fence cell's rule is here, its effects are the board's).
#include <memory>
#include <optional>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class FenceBlock;
class TileController;

// One end of a fence line; parent is the fence cell standing on this end's cell, once linked.
class FenceNode : public TileCoordinate {
 public:
  // Blank, so a node read from bytes (which carry no child colours) reads as one from JSON.
  PuzzlePiece piece = PuzzlePiece::BlankPiece();
  std::weak_ptr<FenceBlock> parent;

  FenceNode() = default;
  FenceNode(int32_t x, int32_t y) : TileCoordinate(x, y) {}
  FenceNode(int32_t x, int32_t y, const PuzzlePiece& nodePiece) : TileCoordinate(x, y), piece(nodePiece) {}

  // A copy without a parent.
  FenceNode CloneNode() const { return FenceNode(x(), y(), piece); }
  std::unique_ptr<TileCoordinate> Clone() const override { return std::make_unique<FenceNode>(CloneNode()); }
  Json GetJSON() const;
  // Nothing for a null obj; "x" and "y" default to 0.
  static std::optional<FenceNode> Create(const Json& obj);
  int32_t Marshal(ByteList& builder) const override;
  int32_t Unmarshal(ByteSpan bytes, int32_t idx) override;
};

class FenceLine {
 public:
  FenceNode Item1;
  FenceNode Item2;
  // The line's view; only on the copy it was attached to.
  Engine::Ref<TileController> tile;

  FenceLine() = default;
  FenceLine(FenceNode item1, FenceNode item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

  FenceLine Clone() const { return FenceLine(Item1.CloneNode(), Item2.CloneNode()); }
  // Both ends have a parent.
  bool IsValid() const { return !Item1.parent.expired() && !Item2.parent.expired(); }
  bool Contains(const TileCoordinate* p1, const TileCoordinate* p2) const;
  bool Contains(const TileCoordinate* p) const;
  // Valid, and the same key hit both end cells last.
  bool IsDamaged(int32_t key) const;
  // Breaks the line: its view (this copy's, else either parent's copy's), taken off every copy;
  // the line leaves both parents.
  Engine::Ref<TileController> TakeDamage(const TileCoordinate* src);
  // Removes the line from both parents, src's side first (the first end's when src is none).
  void Destroy(const TileCoordinate* src);
  // Equal when both ends stand on equal cells; pieces do not count.
  bool operator==(const FenceLine& other) const { return Item1 == other.Item1 && Item2 == other.Item2; }
};

class FenceBlock : public TileCoordinate {
 public:
  PuzzlePiece blockData;
  std::vector<FenceLine> list;
  // The id of the last damage key that hit this cell; -1 for none.
  int32_t lastKeyId = -1;

  FenceBlock(int32_t x, int32_t y) : TileCoordinate(x, y) {}
  FenceBlock(int32_t x, int32_t y, const PuzzlePiece& piece) : TileCoordinate(x, y), blockData(piece) {}

  int32_t LinkedCount() const { return static_cast<int32_t>(list.size()); }
  void Add(const FenceLine& line) { list.push_back(line); }
  bool Contains(const TileCoordinate* p1, const TileCoordinate* p2) const;
  // A line's first end lies on this cell with the tag (the line's master side).
  bool HasMasterTag(ETagType tag) const;
  // The board's fence cell: piece Fence, number 0, no colour, no tag.
  void Initialize();
  // True, recording the key, when it differs from the last one.
  bool TryTarget(int32_t key);
  // A power tile's hit: the views of the lines it broke (those whose two cells the key has both
  // hit), the lines gone from both cells; nothing when it broke none.
  std::optional<std::vector<Engine::Ref<TileController>>> TakeDamage(DamageType type, int32_t key);
  // Removes every line equal to the one given (all lines for none); the views they held.
  std::vector<Engine::Ref<TileController>> Destroy(const FenceLine* line);
  // A new cell with the same cell and piece and a clone of every line (ends without parents).
  std::shared_ptr<FenceBlock> CloneBlock() const;
  std::unique_ptr<TileCoordinate> Clone() const override;

  // {"x", "y", "pair": [{"item1", "item2"}]}; the cell's own piece is not part of it.
  Json GetJSON() const;
  static std::shared_ptr<FenceBlock> Create(const Json& json);
  int32_t Marshal(ByteList& builder) const override;
  int32_t Unmarshal(ByteSpan bytes, int32_t idx) override;
};

}  // namespace Harrowind::TQV::MatchThree
