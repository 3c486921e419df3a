/*
 * Builds a board's two decorations as scene objects from a grid size, a start point and a cell
 * test. The well path sweeps the grid and a one-cell border, picks for each cell either a fill or
 * the rim pieces its neighbours call for, and turns each pick into a scaled and shifted child of
 * the panel. The unmask path makes its own parent and puts a piece on each cell that passes the
 * test. Both take their objects from one factory step, which falls back to a plain object. The
 * methods only read the setting, so its textures must be in place before building.
 */
#include "matchthree/board/board/BoardPieceSetting.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV {
namespace {
// The four side tests split an anchor into a vertical and a horizontal part: a corner such as
// UpperLeft answers to two of them and is shifted on both axes, an edge centre answers to one, and
// MiddleCenter to none.
bool IsUpper(MatchThree::Anchor a) {
  return a == MatchThree::Anchor::UpperLeft || a == MatchThree::Anchor::UpperCenter ||
         a == MatchThree::Anchor::UpperRight;
}
bool IsLower(MatchThree::Anchor a) {
  return a == MatchThree::Anchor::LowerLeft || a == MatchThree::Anchor::LowerCenter ||
         a == MatchThree::Anchor::LowerRight;
}
bool IsLeft(MatchThree::Anchor a) {
  return a == MatchThree::Anchor::UpperLeft || a == MatchThree::Anchor::MiddleLeft ||
         a == MatchThree::Anchor::LowerLeft;
}
bool IsRight(MatchThree::Anchor a) {
  return a == MatchThree::Anchor::UpperRight || a == MatchThree::Anchor::MiddleRight ||
         a == MatchThree::Anchor::LowerRight;
}
}  // namespace

Engine::GameObject* BoardPieceSetting::MakePiece(const std::string& name) const {
  Engine::GameObject* piece = nullptr;
  // A null result from the template still falls through to the plain object below, so callers can
  // use the piece without a check of their own.
  if (!puzzleWellPiece.empty() && Engine::Templates::Has(puzzleWellPiece))
    piece = Engine::Object::Instantiate(puzzleWellPiece);
  if (piece == nullptr) piece = Engine::GameObject::Create(name);
  piece->name = name;
  // A renderer that the template brings is kept; one is added only where it is missing, because
  // createWellPiece sets its texture on that component.
  if (piece->GetComponent<Engine::SpriteRenderer>() == nullptr) piece->AddComponent<Engine::SpriteRenderer>();
  return piece;
}

void BoardPieceSetting::CreatePuzzleWell(Engine::GameObject& panel, int32_t gridX, int32_t gridY,
                                         const Vector3& gridStartPoint, const IsTile& isPuzzleWellTile) const {
  // The pieces carry the grid's start themselves; the panel adds only the offset and the depth, so
  // each fill lies under its cell rather than a start's width beside it.
  panel.transform()->SetLocalPosition({puzzelWellOffset.x, puzzelWellOffset.y, gridStartPoint.z + puzzelWellOffset.z});
  // Rim pieces are made in the empty cell beside a well cell, so the sweep runs one cell past the
  // grid on each side: a 1 by 1 grid visits -1 to 1 on both axes, nine cells. The neighbour tests
  // reach one cell further still, down to -2 and up to gridX + 1, so the cell test is asked well
  // outside the grid.
  for (int32_t i = -1; i <= gridX; ++i)
    for (int32_t j = -1; j <= gridY; ++j)
      CreateWellBlock(i, j, panel, gridStartPoint.x + static_cast<float>(i), gridStartPoint.y + static_cast<float>(j),
                      isPuzzleWellTile);
}

Engine::GameObject* BoardPieceSetting::CreateWellBlock(int32_t i, int32_t j, Engine::GameObject& parent, float x,
                                                       float y, const IsTile& isWellTile) const {
  // A well cell gets one fill and no rim. The parity of i + j picks the texture: (1,1) takes
  // PuzzleWellFill, (1,0) takes PuzzleWellFill2.
  if (isWellTile(i, j))
    return createWellPiece(parent, x, y, (i + j) % 2 == 0 ? PuzzleWellFill : PuzzleWellFill2, Anchor::MiddleCenter,
                           false);
  const bool up = isWellTile(i, j + 1);
  const bool down = isWellTile(i, j - 1);
  const bool right = isWellTile(i + 1, j);
  const bool left = isWellTile(i - 1, j);
  const bool upRight = isWellTile(i + 1, j + 1);
  const bool upLeft = isWellTile(i - 1, j + 1);
  const bool downRight = isWellTile(i + 1, j - 1);
  const bool downLeft = isWellTile(i - 1, j - 1);
  struct Row {
    bool holds;
    const Texture& texture;
    Anchor anchor;
  };
  // Several rows can hold for one cell. Each side that touches a well gets a long edge; each end
  // of that side gets an inner corner if the adjoining side touches a well too, and a short edge
  // if not. Wells above and to the left give two long edges, InnerNW, a top short at the right end
  // and a left short at the lower end. An outer corner needs a well on the diagonal while both
  // sides next to it are free.
  const Row rows[] = {
      {up, PuzzleWellTopLong, Anchor::UpperCenter},
      {down, PuzzleWellBottomLong, Anchor::LowerCenter},
      {right, PuzzleWellRightLong, Anchor::MiddleRight},
      {left, PuzzleWellLeftLong, Anchor::MiddleLeft},
      {up && right, PuzzleWellInnerNE, Anchor::UpperRight},
      {up && left, PuzzleWellInnerNW, Anchor::UpperLeft},
      {down && right, PuzzleWellInnerSE, Anchor::LowerRight},
      {down && left, PuzzleWellInnerSW, Anchor::LowerLeft},
      {up && !right, PuzzleWellTopShort, Anchor::UpperRight},
      {up && !left, PuzzleWellTopShort, Anchor::UpperLeft},
      {right && !up, PuzzleWellRightShort, Anchor::UpperRight},
      {right && !down, PuzzleWellRightShort, Anchor::LowerRight},
      {down && !right, PuzzleWellBottomShort, Anchor::LowerRight},
      {down && !left, PuzzleWellBottomShort, Anchor::LowerLeft},
      {left && !down, PuzzleWellLeftShort, Anchor::LowerLeft},
      {left && !up, PuzzleWellLeftShort, Anchor::UpperLeft},
      {upRight && !up && !right, PuzzleWellOuterSW, Anchor::UpperRight},
      {upLeft && !up && !left, PuzzleWellOuterSE, Anchor::UpperLeft},
      {downRight && !down && !right, PuzzleWellOuterNW, Anchor::LowerRight},
      {downLeft && !down && !left, PuzzleWellOuterNE, Anchor::LowerLeft},
  };
  // The order of the table decides which piece the caller gets back when several rows hold.
  Engine::GameObject* last = nullptr;
  for (const Row& row : rows)
    if (row.holds) last = createWellPiece(parent, x, y, row.texture, row.anchor, true);
  return last;
}

Engine::GameObject* BoardPieceSetting::createWellPiece(Engine::GameObject& parent, float x, float y,
                                                       const Texture& texture, Anchor anchor, bool isOuter) const {
  Engine::GameObject* piece =
      MakePiece(System::Format("+Block::[{0},{1}] / {2} : {3}", x + 1.0f, y + 1.0f, anchor,
                               texture ? texture->name : std::string()));
  // Sizes are measured against the fill; a missing texture counts as the fill's size.
  const bool measured = texture && PuzzleWellFill && PuzzleWellFill->rect.width > 0.0f &&
                        PuzzleWellFill->rect.height > 0.0f;
  const float w = measured ? texture->rect.width / PuzzleWellFill->rect.width : 1.0f;
  const float h = measured ? texture->rect.height / PuzzleWellFill->rect.height : 1.0f;
  // Half a cell less half the piece moves a small piece until it is flush with its side. With h =
  // 0.5 and an upper anchor, y grows by 0.5 - 0.25 = 0.25, which puts the top edge at the cell's
  // own top; at h = 1 the shift is zero.
  if (IsUpper(anchor)) y += 0.5f - h / 2.0f;
  if (IsLower(anchor)) y -= 0.5f - h / 2.0f;
  if (IsLeft(anchor)) x -= 0.5f - w / 2.0f;
  if (IsRight(anchor)) x += 0.5f - w / 2.0f;
  // The depth the piece came with is read before it changes parent and written back with the new x
  // and y, so a template's own z survives.
  const float z = piece->transform()->localPosition().z;
  piece->transform()->SetParent(parent.transform(), false);
  piece->transform()->SetLocalPosition({x, y, z});
  piece->transform()->SetLocalScale({w, h, 0.0f});
  if (auto* renderer = piece->GetComponent<Engine::SpriteRenderer>()) renderer->sprite = texture;
  (void)isOuter;  // the outer shader is the drawing back end's matter
  return piece;
}

Engine::GameObject* BoardPieceSetting::CreateUnmask(int32_t gridX, int32_t gridY, const Vector3& gridStartPoint,
                                                    const IsTile& isUnmaskTile) const {
  // The parent is made and returned even if no cell passes the test; it then has no children.
  Engine::GameObject* unmask = Engine::GameObject::Create("Unmask");
  unmask->transform()->SetLocalPosition(gridStartPoint);
  for (int32_t x = 0; x < gridX; ++x)
    for (int32_t y = 0; y < gridY; ++y)
      if (isUnmaskTile(x, y)) createUnmaskBlock(*unmask, x, y);
  return unmask;
}

Engine::GameObject* BoardPieceSetting::createUnmaskBlock(Engine::GameObject& unmaskParent, int32_t x, int32_t y) const {
  Engine::GameObject* piece = MakePiece(System::Format("Unmask [{0},{1}]", x, y));
  piece->transform()->SetParent(unmaskParent.transform(), false);
  piece->transform()->SetLocalPosition({static_cast<float>(x - 1), static_cast<float>(y - 1), 0.0f});
  return piece;
}

std::shared_ptr<BoardPieceSetting> BoardPieceSetting::WellPictures() {
  auto setting = std::make_shared<BoardPieceSetting>();
  auto find = [](const char* name) { return Engine::SpriteCatalog::Find(name); };
  setting->PuzzleWellFill = setting->PuzzleWellFill2 = find("Well_Fill");
  setting->PuzzleWellBottomLong = setting->PuzzleWellTopLong = find("Well_EdgeH");
  setting->PuzzleWellLeftLong = setting->PuzzleWellRightLong = find("Well_EdgeV");
  // One picture serves the eight corners and the four short edges, so on the board only the anchor
  // tells them apart. The list holds pointers so that the loop writes the setting's own members.
  for (auto* corner : {&setting->PuzzleWellInnerNW, &setting->PuzzleWellInnerNE, &setting->PuzzleWellInnerSW,
                       &setting->PuzzleWellInnerSE, &setting->PuzzleWellOuterNW, &setting->PuzzleWellOuterNE,
                       &setting->PuzzleWellOuterSW, &setting->PuzzleWellOuterSE, &setting->PuzzleWellBottomShort,
                       &setting->PuzzleWellTopShort, &setting->PuzzleWellLeftShort, &setting->PuzzleWellRightShort})
    *corner = find("Well_Corner");
  return setting;
}

}  // namespace Harrowind::TQV
