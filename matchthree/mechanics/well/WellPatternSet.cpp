/*
 * Builds the frame by walking the board and a ring one cell wide around it, asking of the cells
 * whether they and their neighbours are playable. A playable cell gets a fill; any other gets the
 * pieces that a rule table picks from its eight neighbours. MakePiece sizes and places a piece
 * within its cell, Attach hangs it on the cell's holder, and the holder then goes under the panel.
 * Frame pieces thus lie in unplayable cells, pushed towards the playable ones, and a cell with no
 * playable neighbour gets no holder.
 */
#include "matchthree/mechanics/well/WellPatternSet.h"

#include "matchthree/board/blocks/BlockEnums.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// Numbered row by row from the top, three to a row, which MakePiece relies on: comparisons give
// the row and the remainder by 3 the column. LowerRight is 8, so 8 >= 6 puts it at the bottom and
// 8 % 3 == 2 at the right. The values must also match Anchor, to which they are cast for the name.
constexpr int32_t UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
                  LowerLeft = 6, LowerCenter = 7, LowerRight = 8;
}  // namespace

void WellCell::Attach(WellPart part, Engine::GameObject* piece) {
  if (piece == nullptr) return;
  tiles.emplace_back(piece);
  if (part == WellPart::Fill) isFilled = true;
  // The holder is made with the first piece and named after id, so id must be set before any
  // Attach.
  if (!holder) {
    auto* made = Engine::GameObject::Create(System::Format("+Cell::[{0},{1}]", id.x, id.y));
    made->AddComponent<TileController>();
    holder = made;
  }
  piece->transform()->SetParent(holder->transform(), false);
}

void WellCell::SetParent(Engine::Transform* parent) {
  // A cell without pieces has no holder to place, which is also why Create builds the cell first.
  if (!holder) return;
  Engine::Transform* t = holder->transform();
  t->SetParent(parent, false);
  // One cell is one unit, so the ring to the left of the board lies at x = -1.
  t->SetLocalPosition({static_cast<float>(id.x), static_cast<float>(id.y), 0.0f});
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
}

Grid2D<WellCell> WellPatternSet::Create(Engine::Transform* panel, int32_t gridX, int32_t gridY,
                                        Vector3 gridStartPoint, const IsCheckTile& isCheckTile) const {
  if (panel != nullptr) panel->SetLocalPosition(gridStartPoint + Offset);
  // The ring adds a cell on both sides: a 3 by 2 board gives 5 by 4, with column -1 stored at
  // index 0 and column 3 at index 4.
  Grid2D<WellCell> cells(gridX + 2, gridY + 2);
  for (int32_t i = -1; i <= gridX; ++i) {
    for (int32_t j = -1; j <= gridY; ++j) {
      WellCell& cell = cells(i + 1, j + 1);
      BuildCell(cell, i, j, isCheckTile);
      cell.SetParent(panel);
    }
  }
  return cells;
}

void WellPatternSet::BuildCell(WellCell& cell, int32_t i, int32_t j, const IsCheckTile& isCheckTile) const {
  cell.id = {i, j};
  if (isCheckTile(i, j)) {
    cell.Attach(WellPart::Fill, MakePiece(tileFill, MiddleCenter, false));
    return;
  }
  // North is j + 1, so rows count upwards.
  const bool n = isCheckTile(i, j + 1), s = isCheckTile(i, j - 1), e = isCheckTile(i + 1, j), w = isCheckTile(i - 1, j);
  const bool ne = isCheckTile(i + 1, j + 1), nw = isCheckTile(i - 1, j + 1);
  const bool se = isCheckTile(i + 1, j - 1), sw = isCheckTile(i - 1, j - 1);
  struct Row {
    bool when;
    WellPart part;
    const Texture& texture;
    int32_t anchor;
  };
  // The rows are independent and several can match. An edge needs a playable side, an inner corner
  // two adjoining ones, and a cap a playable side whose adjoining side is not. An outer corner
  // needs a playable diagonal with both sides beside it unplayable. Its texture is named for the
  // frame's corner: the cell below and left of the board sees it to the north-east and takes
  // tileOuterSW, anchored UpperRight.
  const Row rows[] = {
      {n, WellPart::n, tileTopLong, UpperCenter},
      {s, WellPart::s, tileBottomLong, LowerCenter},
      {e, WellPart::e, tileRightLong, MiddleRight},
      {w, WellPart::w, tileLeftLong, MiddleLeft},
      {n && e, WellPart::n_and_e, tileInnerNE, UpperRight},
      {n && w, WellPart::n_and_w, tileInnerNW, UpperLeft},
      {s && e, WellPart::s_and_e, tileInnerSE, LowerRight},
      {s && w, WellPart::s_and_w, tileInnerSW, LowerLeft},
      {useCaps && n && !e, WellPart::n_not_e, tileTopShortE, UpperRight},
      {useCaps && n && !w, WellPart::n_not_w, tileTopShortW, UpperLeft},
      {useCaps && e && !n, WellPart::e_not_n, tileRightShortN, UpperRight},
      {useCaps && e && !s, WellPart::e_not_s, tileRightShortS, LowerRight},
      {useCaps && s && !e, WellPart::s_not_e, tileBottomShortE, LowerRight},
      {useCaps && s && !w, WellPart::s_not_w, tileBottomShortW, LowerLeft},
      {useCaps && w && !s, WellPart::w_not_s, tileLeftShortS, LowerLeft},
      {useCaps && w && !n, WellPart::w_not_n, tileLeftShortN, UpperLeft},
      {!n && !e && ne, WellPart::not_n_not_e_and_ne, tileOuterSW, UpperRight},
      {!n && !w && nw, WellPart::not_n_not_w_and_nw, tileOuterSE, UpperLeft},
      {!e && !s && se, WellPart::not_s_not_e_and_se, tileOuterNW, LowerRight},
      {!w && !s && sw, WellPart::not_s_not_w_and_sw, tileOuterNE, LowerLeft},
  };
  for (const Row& row : rows)
    if (row.when) cell.Attach(row.part, MakePiece(row.texture, row.anchor, true));
}

Engine::GameObject* WellPatternSet::MakePiece(const Texture& texture, int32_t anchor, bool outer) const {
  (void)outer;
  Engine::GameObject* piece = pieceTemplate.build ? Engine::Object::Instantiate(pieceTemplate) : nullptr;
  if (piece == nullptr) {
    piece = Engine::GameObject::Create("WellPiece");
    piece->AddComponent<Engine::SpriteRenderer>();
  }
  const std::string textureName = texture ? texture->name : std::string();
  piece->name = System::Format("{0} : {1}", System::Enum::ToString(static_cast<Anchor>(anchor)), textureName);
  const float fillW = tileFill ? tileFill->rect.width : 1.0f;
  const float fillH = tileFill ? tileFill->rect.height : 1.0f;
  // Size relative to the fill: a 100 by 50 edge over a 100 by 100 fill becomes 1 by 0.5. A missing
  // texture or a fill without width counts as 1.
  const float w = texture && fillW > 0.0f ? texture->rect.width / fillW : 1.0f;
  const float h = texture && fillH > 0.0f ? texture->rect.height / fillH : 1.0f;
  float x = 0.0f;
  float y = 0.0f;
  // Moves the piece until its outer side meets the cell's border: at height 0.5 the offset is 0.5
  // - 0.25 = 0.25. Padding pushes it further out, and middle anchors stay at 0.
  if (anchor <= UpperRight) y = (0.5f - 0.5f * h) + Padding.y;
  if (anchor >= LowerLeft) y = -((0.5f - 0.5f * h) + Padding.y);
  if (anchor % 3 == 0) x = -((0.5f - 0.5f * w) + Padding.x);
  if (anchor % 3 == 2) x = (0.5f - 0.5f * w) + Padding.x;
  Engine::Transform* t = piece->transform();
  // The fill gets a z of its own, 0.1 away from the frame pieces, on top of whatever z the
  // template had.
  const float depth = t->localPosition().z + (anchor == MiddleCenter ? 0.1f : 0.0f);
  t->SetLocalPosition({x, y, depth});
  t->SetLocalScale({w, h, 0.0f});
  if (auto* renderer = piece->GetComponent<Engine::SpriteRenderer>()) {
    renderer->sprite = texture;
    // One texture unit per cell, whatever the picture's own size.
    renderer->drawMode = Engine::SpriteDrawMode::Sliced;
    renderer->size = {1.0f, 1.0f};
  }
  return piece;
}

WellPatternSet WellPatternSet::Default() {
  WellPatternSet set;
  auto find = [](const char* name) { return Engine::SpriteCatalog::Find(name); };
  set.tileFill = find("Well_Fill");
  // Opposite edges share a sprite, and so do the corners and caps, so those pieces differ in their
  // anchors and not in their pictures.
  set.tileBottomLong = set.tileTopLong = find("Well_EdgeH");
  set.tileLeftLong = set.tileRightLong = find("Well_EdgeV");
  for (Texture* corner : {&set.tileInnerNW, &set.tileInnerNE, &set.tileInnerSW, &set.tileInnerSE, &set.tileOuterNW,
                          &set.tileOuterNE, &set.tileOuterSW, &set.tileOuterSE})
    *corner = find("Well_Corner");
  for (Texture* cap : {&set.tileBottomShortW, &set.tileBottomShortE, &set.tileTopShortW, &set.tileTopShortE,
                       &set.tileLeftShortN, &set.tileLeftShortS, &set.tileRightShortN, &set.tileRightShortS})
    *cap = find("Well_Corner");
  return set;
}

}  // namespace Harrowind::TQV::MatchThree
