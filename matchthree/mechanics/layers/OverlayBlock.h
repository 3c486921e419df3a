#pragma once
// What the back-layer and cover-layer blocks share: a block on its own object that draws its kind
// through its own animation controller, keeps an overlay piece beside its piece (colourless for
// kinds without colour, its number following the block's), and answers the wall, swap and shuffle
// questions from its kind. BackBlock and CoverBlock add how a hit and a clear change them.
#include <cstdint>
#include <memory>
#include <string>

#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class OverlayBlock : public MatchBaseBlock {
 public:
  // Set on the component; not used at run time.
  Engine::Ref<Engine::GameObject> backOverlay;
  PuzzlePiece _pieceOverlay;
  // Set on the component: whether the block stands for a grid cell.
  bool isGridType = false;
  float baseScale = 1.0f;

  bool Initialize(MatchThreeBoard* owner, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece) override;
  bool Initialize(MatchThreeBoard* owner, std::shared_ptr<BlockObject> pos, const PuzzlePiece& piece, ELayerZ layerZ);

  bool IsGridType() const override { return isGridType; }
  void UpdateSprite() override;
  void OnUpdateNumber(int32_t value) override;
  void OnUpdatedBlock(EBlockType value) override;
  void OnUpdatedColor(EColorType value) override;
  void OnUpdatedPiece(const PuzzlePiece& value) override;

  virtual bool IsWallType() const;
  virtual bool IsSwapType() const;
  virtual bool IsAllowedBeShuffled() const;

  void ScaleTo(float scale);
  // "layer [x, y] kind".
  std::string ToString() const;

 protected:
  // Drops the number of the piece and of its overlay by one.
  void DropNumber();
  // Becomes kind None after the delay, as a delayed hit task, or at once.
  void BecomeNoneAfter(float delayTime);
};

// Uses the block's own animation controller, found on its object when not yet known, and gives it
// the board's tile asset when it has none.
void BindOwnView(MatchBaseBlock& block, const MatchThreeBoard* owner);

}  // namespace Harrowind::TQV::MatchThree
