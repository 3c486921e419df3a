#pragma once
// The board's backdrop: a fill under every playable cell and a frame of edges, inner and outer
// corners and short caps around the playable area, whatever its shape, built cell by cell from
// copies of one piece template. Textures are sprites; their sizes against the fill's size decide
// each piece's scale and how far it is pushed to its anchored side.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/Grid2D.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

DW_ENUM(WellPart, int32_t, Fill, n, s, e, w, n_and_e, n_and_w, s_and_e, s_and_w, n_not_e, n_not_w, e_not_n, e_not_s,
        s_not_e, s_not_w, w_not_s, w_not_n, not_n_not_e_and_ne, not_n_not_w_and_nw, not_s_not_e_and_se,
        not_s_not_w_and_sw)

class WellCell {
 public:
  Vector2Int id;
  Engine::Ref<Engine::GameObject> holder;
  std::vector<Engine::Ref<Engine::GameObject>> tiles;
  bool isFilled = false;

  void Attach(WellPart part, Engine::GameObject* piece);
  void SetParent(Engine::Transform* parent);
};

class WellPatternSet {
 public:
  using Texture = std::shared_ptr<const Engine::Sprite>;
  using IsCheckTile = std::function<bool(int32_t, int32_t)>;

  // Without a template, a piece is a plain object with a sprite renderer.
  Engine::Template pieceTemplate;
  std::string tileOuterShader;
  std::string UnmaskMaterial;
  Texture tileFill;
  Texture tileInnerNW, tileInnerNE, tileInnerSW, tileInnerSE;
  Texture tileOuterNW, tileOuterNE, tileOuterSW, tileOuterSE;
  Texture tileBottomLong, tileTopLong, tileLeftLong, tileRightLong;
  bool useCaps = true;
  Texture tileBottomShortW, tileBottomShortE, tileTopShortW, tileTopShortE;
  Texture tileLeftShortN, tileLeftShortS, tileRightShortN, tileRightShortS;
  Vector3 Offset{0.0f, 0.0f, -0.2f};
  Vector3 Padding{0.0f, 0.0f, 0.0f};

  // The frame of a board of gridX by gridY under the panel; isCheckTile must answer false
  // outside the board. The result is indexed (column + 1, row + 1).
  Grid2D<WellCell> Create(Engine::Transform* panel, int32_t gridX, int32_t gridY, Vector3 gridStartPoint,
                          const IsCheckTile& isCheckTile) const;

  // The sprite-named pieces of the shipped look (data/Sprites/Blocks.json).
  static WellPatternSet Default();

 private:
  void BuildCell(WellCell& cell, int32_t i, int32_t j, const IsCheckTile& isCheckTile) const;
  Engine::GameObject* MakePiece(const Texture& texture, int32_t anchor, bool outer) const;
};

}  // namespace Harrowind::TQV::MatchThree
