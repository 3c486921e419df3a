#pragma once
// The builder of a board's two decorations from copies of one piece template: the puzzle well (a
// checkered fill under the well cells with a rim of long and short edges and inner and outer
// corners around them) and the unmask (one piece on every unmask cell). The board asks it for both
// when it builds a level; the cell tests come from the board.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "matchthree/board/blocks/BlockEnums.h"
#include "matchthree/board/cells/CellVectors.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/ui/Sprite.h"

namespace Harrowind::TQV {

class BoardPieceSetting {
 public:
  // The shipped frame: a checkered fill with a rim, from the well pictures of the sprite catalogue.
  static std::shared_ptr<BoardPieceSetting> WellPictures();

  using Texture = std::shared_ptr<const Engine::Sprite>;
  using IsTile = std::function<bool(int32_t, int32_t)>;
  using Anchor = MatchThree::Anchor;
  using Vector3 = MatchThree::Vector3;

  // The template name of one piece; without one a piece is a plain object with a sprite renderer.
  std::string puzzleWellPiece;
  std::string puzzleWellOuterShader;
  Texture PuzzleWellFill, PuzzleWellFill2;
  Texture PuzzleWellInnerNW, PuzzleWellInnerNE, PuzzleWellInnerSW, PuzzleWellInnerSE;
  Texture PuzzleWellOuterNW, PuzzleWellOuterNE, PuzzleWellOuterSW, PuzzleWellOuterSE;
  Texture PuzzleWellBottomLong, PuzzleWellTopLong, PuzzleWellLeftLong, PuzzleWellRightLong;
  Texture PuzzleWellBottomShort, PuzzleWellTopShort, PuzzleWellLeftShort, PuzzleWellRightShort;
  std::string UnmaskMaterial;
  Vector3 puzzelWellOffset{0.0f, 0.0f, -0.2f};

  // Fills the panel; isPuzzleWellTile must answer false outside the grid.
  void CreatePuzzleWell(Engine::GameObject& panel, int32_t gridX, int32_t gridY, const Vector3& gridStartPoint,
                        const IsTile& isPuzzleWellTile) const;
  // The pieces of one cell; the last piece made, or null.
  Engine::GameObject* CreateWellBlock(int32_t i, int32_t j, Engine::GameObject& puzzleWellParent, float x, float y,
                                      const IsTile& isPuzzleWellTile) const;
  Engine::GameObject* createWellPiece(Engine::GameObject& puzzleWellParent, float x, float y, const Texture& texture,
                                      Anchor anchor, bool isOuter) const;
  // A new object "Unmask" holding one piece per unmask cell.
  Engine::GameObject* CreateUnmask(int32_t gridX, int32_t gridY, const Vector3& gridStartPoint,
                                   const IsTile& isUnmaskTile) const;
  Engine::GameObject* createUnmaskBlock(Engine::GameObject& unmaskParent, int32_t x, int32_t y) const;

 private:
  Engine::GameObject* MakePiece(const std::string& name) const;
};

}  // namespace Harrowind::TQV
