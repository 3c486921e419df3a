// The well frame: fills, edges, caps and corners by the shape of the playable area, and where a
// piece sits in its cell.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "matchthree/mechanics/well/SceneObjectHelper.h"
#include "matchthree/mechanics/well/WellPatternSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/testing/NamedSprite.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Engine::Testing::NamedSprite;

// Every texture named after its role, so that piece names tell which role was placed.
WellPatternSet NamedSet(bool caps) {
  WellPatternSet set;
  set.useCaps = caps;
  set.tileFill = NamedSprite("fill");
  set.tileInnerNW = NamedSprite("innerNW");
  set.tileInnerNE = NamedSprite("innerNE");
  set.tileInnerSW = NamedSprite("innerSW");
  set.tileInnerSE = NamedSprite("innerSE");
  set.tileOuterNW = NamedSprite("outerNW");
  set.tileOuterNE = NamedSprite("outerNE");
  set.tileOuterSW = NamedSprite("outerSW");
  set.tileOuterSE = NamedSprite("outerSE");
  // Long edges run the fill's full length at half its thickness, which gives the 1 by 0.5 scale
  // checked further down.
  set.tileBottomLong = NamedSprite("bottom", 100, 50);
  set.tileTopLong = NamedSprite("top", 100, 50);
  set.tileLeftLong = NamedSprite("left", 50, 100);
  set.tileRightLong = NamedSprite("right", 50, 100);
  // The eight caps share one name, so tests can count them together but not tell them apart by
  // texture.
  for (auto* cap : {&set.tileBottomShortW, &set.tileBottomShortE, &set.tileTopShortW, &set.tileTopShortE,
                    &set.tileLeftShortN, &set.tileLeftShortS, &set.tileRightShortN, &set.tileRightShortS})
    *cap = NamedSprite("cap");
  return set;
}

// How many pieces of each texture the frame holds.
std::map<std::string, int> Count(const Grid2D<WellCell>& cells) {
  std::map<std::string, int> count;
  for (int x = 0; x < cells.Width(); ++x)
    for (int y = 0; y < cells.Height(); ++y)
      for (const auto& tile : cells(x, y).tiles) {
        const std::string& name = tile->name;
        // MakePiece names a piece by anchor and texture, as in "UpperCenter : top"; skipping the
        // three characters of the separator leaves "top".
        ++count[name.substr(name.find(" : ") + 3)];
      }
  return count;
}

int Sum(const std::map<std::string, int>& count, std::initializer_list<const char*> names) {
  int total = 0;
  // A texture that was not placed has no entry, and at() would throw on it, so it is counted as 0.
  for (const char* n : names) total += count.contains(n) ? count.at(n) : 0;
  return total;
}

TEST(WellPatternSet, AFullRectangleHasEdgesAndOuterCornersOnly) {
  Engine::HeadlessRuntime runtime;
  auto* panel = Engine::GameObject::Create("Well");
  for (bool caps : {true, false}) {
    const auto cells = NamedSet(caps).Create(panel->transform(), 3, 2, {-1, -1, 10},
                                             [](int x, int y) { return x >= 0 && y >= 0 && x < 3 && y < 2; });
    // Three columns and two rows, plus the ring on both sides.
    ASSERT_EQ(cells.Width(), 5);
    ASSERT_EQ(cells.Height(), 4);
    const auto count = Count(cells);
    EXPECT_EQ(count.at("fill"), 6);
    EXPECT_EQ(count.at("top"), 3);  // on the ring row below the board, facing up
    EXPECT_EQ(count.at("bottom"), 3);
    EXPECT_EQ(count.at("left"), 2);
    EXPECT_EQ(count.at("right"), 2);
    // The four corner cells of the ring touch the board by a diagonal alone.
    EXPECT_EQ(Sum(count, {"outerNW", "outerNE", "outerSW", "outerSE"}), 4);
    EXPECT_EQ(Sum(count, {"innerNW", "innerNE", "innerSW", "innerSE"}), 0);
    // Ten ring cells lie beside the board, 3 + 3 + 2 + 2. They have one playable side each, so
    // both its ends take a cap: 10 * 2 = 20.
    EXPECT_EQ(Sum(count, {"cap"}), caps ? 20 : 0);
    // Index (1, 1) is board cell (0, 0), because of the ring.
    EXPECT_TRUE(cells(1, 1).isFilled);
  }
  // Start 10 plus the default offset of -0.2. The panel was used for both passes, so this also
  // shows that its position is set anew and not added to.
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().z, 9.8f);
}

TEST(WellPatternSet, AHoleGetsFourEdgesAndFourInnerCorners) {
  Engine::HeadlessRuntime runtime;
  auto* panel = Engine::GameObject::Create("Well");
  const auto cells = NamedSet(true).Create(panel->transform(), 3, 3, {}, [](int x, int y) {
    return x >= 0 && y >= 0 && x < 3 && y < 3 && !(x == 1 && y == 1);
  });
  // Board cell (1, 1), the hole, shifted by one for the ring.
  const WellCell& hole = cells(2, 2);
  EXPECT_FALSE(hole.isFilled);
  // A multiset, so a piece placed twice would show up as a count of 2.
  std::multiset<std::string> names;
  for (const auto& tile : hole.tiles) names.insert(tile->name);
  EXPECT_EQ(names.count("UpperCenter : top"), 1u);
  EXPECT_EQ(names.count("LowerCenter : bottom"), 1u);
  EXPECT_EQ(names.count("MiddleRight : right"), 1u);
  EXPECT_EQ(names.count("MiddleLeft : left"), 1u);
  for (const char* inner : {"UpperRight : innerNE", "UpperLeft : innerNW", "LowerRight : innerSE", "LowerLeft : innerSW"})
    EXPECT_EQ(names.count(inner), 1u) << inner;
  // Four edges and four inner corners. Caps are switched on, but they need an unplayable side next
  // to a playable one, and here the four sides are playable; outer corners fail for the same
  // reason.
  EXPECT_EQ(hole.tiles.size(), 8u);
  ASSERT_TRUE(hole.holder);
  // The name carries board coordinates, not the shifted index.
  EXPECT_EQ(hole.holder->name, "+Cell::[1,1]");
  EXPECT_FLOAT_EQ(hole.holder->transform()->localPosition().x, 1.0f);
}

TEST(WellPatternSet, PiecesSitFlushAgainstTheirSide) {
  Engine::HeadlessRuntime runtime;
  auto* panel = Engine::GameObject::Create("Well");
  // Caps are off, so the cell below the board holds its edge and nothing else.
  const auto cells = NamedSet(false).Create(panel->transform(), 1, 1, {}, [](int x, int y) { return x == 0 && y == 0; });
  // The cell below the board holds the top edge, half the fill's height, pushed up.
  const auto& below = cells(1, 0).tiles;
  ASSERT_EQ(below.size(), 1u);
  const Engine::Transform* edge = below[0]->transform();
  // At height 0.5 the centre moves up by 0.5 - 0.25 = 0.25, which puts the top of the piece at
  // 0.5, the border with the playable cell.
  EXPECT_FLOAT_EQ(edge->localPosition().y, 0.25f);
  EXPECT_FLOAT_EQ(edge->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(edge->localScale().y, 0.5f);
  const Engine::Transform* fill = cells(1, 1).tiles[0]->transform();
  // The frame edge keeps z at 0, while the fill is set apart from it by 0.1.
  EXPECT_FLOAT_EQ(fill->localPosition().z, 0.1f);
  // Ring cells with no playable neighbour stay empty.
  EXPECT_TRUE(cells(0, 0).tiles.size() == 1u);  // the outer corner below left
  EXPECT_FALSE(cells(1, 1).holder.get() == nullptr);
}

TEST(SceneObjectHelper, MissingRenderersAreIgnored) {
  EXPECT_EQ(SceneObjectHelper::GetSortOrder(nullptr), 0);
  // The fallback colour is white, so its alpha is 1.
  EXPECT_FLOAT_EQ(SceneObjectHelper::GetColor(nullptr).a, 1.0f);
  EXPECT_EQ(SceneObjectHelper::GetSprite(nullptr), nullptr);
  SceneObjectHelper::SetAlpha(nullptr, 0.5f);
  SceneObjectHelper::RecursivelyChangeLayer(nullptr, 3);

  Engine::HeadlessRuntime runtime;
  auto* root = Engine::GameObject::Create("Root");
  auto* child = Engine::GameObject::Create("Child", root->transform());
  auto* renderer = child->AddComponent<Engine::SpriteRenderer>();
  SceneObjectHelper::RecursivelyChangeLayer(root, 5);
  // The layer was set through the root, so this proves that the change reaches children.
  EXPECT_EQ(child->layer, 5);
  SceneObjectHelper::SetColor(renderer, Engine::Color::red());
  SceneObjectHelper::SetAlpha(renderer, 0.25f);
  // Red survives the later alpha change, which touches a alone.
  EXPECT_FLOAT_EQ(renderer->color.r, 1.0f);
  EXPECT_FLOAT_EQ(renderer->color.a, 0.25f);
  SceneObjectHelper::SetSortOrder(renderer, 4);
  EXPECT_EQ(SceneObjectHelper::GetSortOrder(renderer), 4);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
