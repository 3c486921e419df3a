// The well and unmask builders: which pieces each cell gets, their textures, anchors and sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "matchthree/board/board/BoardPieceSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/testing/NamedSprite.h"

namespace Harrowind::TQV {
namespace {

using Engine::Testing::NamedSprite;

// Gives every texture slot its own name, so a piece drawn from the wrong slot shows up in the
// comparison. TopLong alone is given an explicit size, half as high as wide, for the test of
// scaling and alignment.
BoardPieceSetting NamedSetting() {
  BoardPieceSetting s;
  s.PuzzleWellFill = NamedSprite("Fill");
  s.PuzzleWellFill2 = NamedSprite("Fill2");
  s.PuzzleWellInnerNW = NamedSprite("InnerNW");
  s.PuzzleWellInnerNE = NamedSprite("InnerNE");
  s.PuzzleWellInnerSW = NamedSprite("InnerSW");
  s.PuzzleWellInnerSE = NamedSprite("InnerSE");
  s.PuzzleWellOuterNW = NamedSprite("OuterNW");
  s.PuzzleWellOuterNE = NamedSprite("OuterNE");
  s.PuzzleWellOuterSW = NamedSprite("OuterSW");
  s.PuzzleWellOuterSE = NamedSprite("OuterSE");
  s.PuzzleWellBottomLong = NamedSprite("BottomLong");
  s.PuzzleWellTopLong = NamedSprite("TopLong", 100.0f, 50.0f);
  s.PuzzleWellLeftLong = NamedSprite("LeftLong");
  s.PuzzleWellRightLong = NamedSprite("RightLong");
  s.PuzzleWellBottomShort = NamedSprite("BottomShort");
  s.PuzzleWellTopShort = NamedSprite("TopShort");
  s.PuzzleWellLeftShort = NamedSprite("LeftShort");
  s.PuzzleWellRightShort = NamedSprite("RightShort");
  return s;
}

// "anchor : texture" of every piece under the object.
std::multiset<std::string> Pieces(const Engine::GameObject& parent) {
  // A multiset keeps duplicates, so a piece made twice by mistake fails the comparison instead of
  // merging with its twin.
  std::multiset<std::string> found;
  for (Engine::Transform* child : parent.transform()->children()) {
    const std::string& name = child->gameObject()->name;
    // createWellPiece names a piece "+Block::[x,y] / anchor : texture"; the cut drops the position
    // and the separator. It relies on every child having a name of that form.
    found.insert(name.substr(name.find(" / ") + 3));
  }
  return found;
}

// The set is captured by value, so the returned test stays valid after the argument is gone. Any
// cell not listed answers false, negative ones included, which the sweep past the grid's edge
// needs.
BoardPieceSetting::IsTile Cells(std::set<std::pair<int32_t, int32_t>> cells) {
  return [cells](int32_t x, int32_t y) { return cells.contains({x, y}); };
}

TEST(BoardPieceSetting, OneWellCellGetsAFullRim) {
  Engine::HeadlessRuntime runtime;
  const BoardPieceSetting setting = NamedSetting();
  auto* panel = Engine::GameObject::Create("PuzzleWell");
  setting.CreatePuzzleWell(*panel, 1, 1, {-1.0f, -1.0f, 10.0f}, Cells({{0, 0}}));
  // The nine visited cells give 1 fill, 4 side cells with a long edge and two shorts each (12),
  // and 4 diagonal cells with one outer corner each: 1 + 12 + 4 = 17.
  EXPECT_EQ(panel->transform()->childCount(), 17);
  const Engine::Vector3 at = panel->transform()->localPosition();
  // The start's depth of 10 plus the default offset of -0.2.
  EXPECT_FLOAT_EQ(at.z, 9.8f);
}

TEST(BoardPieceSetting, NeighbourCellsGetTheirEdges) {
  Engine::HeadlessRuntime runtime;
  const BoardPieceSetting setting = NamedSetting();
  struct Case {
    const char* name;
    std::set<std::pair<int32_t, int32_t>> wells;
    std::pair<int32_t, int32_t> cell;
    std::multiset<std::string> pieces;
  };
  // In the first case the cell (0,1) has a well below it and another at its lower right. The
  // second adds no outer corner, because the side below is already taken; both ends of the long
  // edge get a short one, as neither left nor right is a well.
  const std::vector<Case> cases = {
      {"above a pair", {{0, 0}, {1, 0}}, {0, 1},
       {"LowerCenter : BottomLong", "LowerRight : BottomShort", "LowerLeft : BottomShort"}},
      {"right of a pair", {{0, 0}, {1, 0}}, {2, 0},
       {"MiddleLeft : LeftLong", "LowerLeft : LeftShort", "UpperLeft : LeftShort"}},
      {"between diagonal wells", {{0, 0}, {1, 1}}, {1, 0},
       {"UpperCenter : TopLong", "MiddleLeft : LeftLong", "UpperLeft : InnerNW", "UpperRight : TopShort",
        "LowerLeft : LeftShort"}},
      {"even fill", {{1, 1}}, {1, 1}, {"MiddleCenter : Fill"}},
      {"odd fill", {{1, 0}}, {1, 0}, {"MiddleCenter : Fill2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new parent for each case keeps the pieces of one case out of the next one's count.
    auto* parent = Engine::GameObject::Create("Cell");
    // The position can be zero throughout, since Pieces drops the coordinates from the names.
    setting.CreateWellBlock(c.cell.first, c.cell.second, *parent, 0.0f, 0.0f, Cells(c.wells));
    EXPECT_EQ(Pieces(*parent), c.pieces);
  }
}

TEST(BoardPieceSetting, SmallTexturesSitFlushWithTheirSide) {
  Engine::HeadlessRuntime runtime;
  const BoardPieceSetting setting = NamedSetting();
  auto* parent = Engine::GameObject::Create("Cell");
  Engine::GameObject* piece =
      setting.createWellPiece(*parent, 2.0f, 3.0f, setting.PuzzleWellTopLong, BoardPieceSetting::Anchor::UpperCenter, true);
  const Engine::Vector3 at = piece->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.x, 2.0f);
  // The piece is half a cell high, so it rises by 0.5 - 0.25 from y = 3; x stays, as UpperCenter
  // has no horizontal side.
  EXPECT_FLOAT_EQ(at.y, 3.25f);
  const Engine::Vector3 scale = piece->transform()->localScale();
  EXPECT_FLOAT_EQ(scale.x, 1.0f);
  EXPECT_FLOAT_EQ(scale.y, 0.5f);
  EXPECT_FLOAT_EQ(scale.z, 0.0f);
  EXPECT_EQ(piece->GetComponent<Engine::SpriteRenderer>()->spriteName(), "TopLong");
}

TEST(BoardPieceSetting, UnmaskPiecesStandOnTheirCells) {
  Engine::HeadlessRuntime runtime;
  const BoardPieceSetting setting = NamedSetting();
  Engine::GameObject* none = setting.CreateUnmask(3, 3, {-1.0f, -1.0f, 10.0f}, Cells({}));
  EXPECT_EQ(none->name, "Unmask");
  EXPECT_EQ(none->transform()->childCount(), 0);
  // The cell (5,5) passes the test but lies outside the 3 by 3 grid, so the loop never asks for it
  // and one piece remains.
  Engine::GameObject* one = setting.CreateUnmask(3, 3, {-1.0f, -1.0f, 10.0f}, Cells({{2, 1}, {5, 5}}));
  ASSERT_EQ(one->transform()->childCount(), 1);
  Engine::Transform* piece = one->transform()->GetChild(0);
  EXPECT_EQ(piece->gameObject()->name, "Unmask [2,1]");
  EXPECT_FLOAT_EQ(piece->localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(piece->localPosition().y, 0.0f);
}

}  // namespace
}  // namespace Harrowind::TQV
