// The level board drawn through the offscreen renderer with the game's pictures: every regular
// colour, each power tile and a row of obstacles placed on the first level's settled board. No
// play piece writes its name, each is drawn from its own picture, and the regular colours differ
// in silhouette as well as colour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/testing/LevelSceneStart.h"
#include "app/testing/WatchingDevice.h"
#include "app/LevelScene.h"
#include "app/PlaceholderScenes.h"
#include "app/testing/SettledLevelBoard.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/system/EnumNames.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;

using Testing::WatchingDevice;

// SDL surfaces must be released through SDL_FreeSurface, not delete, so the unique_ptrs in
// OpaqueMask carry this deleter. unique_ptr skips it for null, so a failed load needs no extra
// care.
struct SurfaceCloser {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Where a picture is opaque, drawn at 64x64.
std::vector<bool> OpaqueMask(const std::string& svg) {
  // An empty mask stands for failure, whether the file did not open or the SVG did not load. The
  // caller's size check turns that into a failed test.
  std::vector<bool> mask;
  SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
  if (rw == nullptr) return mask;
  // The loader leaves the stream open, so it is closed by hand on the next line, before the null
  // check, and the failing path releases it too.
  std::unique_ptr<SDL_Surface, SurfaceCloser> loaded(IMG_LoadSizedSVG_RW(rw, 64, 64));
  SDL_RWclose(rw);
  if (!loaded) return mask;
  // In this format each pixel is one 32-bit value with alpha in its top byte, which is what the
  // shift by 24 below reads.
  std::unique_ptr<SDL_Surface, SurfaceCloser> s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  for (int y = 0; y < s->h; ++y) {
    // The pitch is in bytes and may be larger than the width times four, so the row's start is
    // found on a byte pointer and cast to pixels afterwards.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    // Alpha 128 counts as opaque and 127 does not, which puts every half-transparent edge pixel on
    // one side. Pixels go in row by row, so equal indices in two masks of the same size mean the
    // same spot.
    for (int x = 0; x < s->w; ++x) mask.push_back((row[x] >> 24) > 127);
  }
  return mask;
}

// A block type and the colour it is placed with; EColorType::None for pieces that carry no colour.
struct Piece {
  EBlockType type;
  EColorType color;
};

// Joins the enum texts into the name a sprite is looked up by: a blue RegularTile gives
// "Block_RegularTile_Blue" when coloured is true, and a PowerTileHorizontal without colour gives
// "Block_PowerTileHorizontal". The caller decides whether the colour belongs in the name.
std::string SpriteName(const Piece& p, bool coloured) {
  std::string name = "Block_" + System::Enum::ToString(p.type);
  if (coloured) name += "_" + System::Enum::ToString(p.color);
  return name;
}

// The member order matters: the device wraps the canvas's own device and start receives the
// device's address, so the canvas has to be built first and destroyed last.
class BoardPicturesTest : public ::testing::Test {
 protected:
  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  WatchingDevice device{*canvas.device()};
  Engine::HeadlessRuntime runtime;
  LevelSceneStart start{&device};
};

// Retypes blocks already on the settled board, draws two frames, then checks what the device noted
// while drawing: the texts written and the pictures used. The silhouette comparison at the end
// reads the picture files directly and needs no drawing.
TEST_F(BoardPicturesTest, TheBoardDrawsEveryPieceFromItsOwnPicture) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* settled = SettledBoard(runtime);
  ASSERT_NE(settled, nullptr);
  M3::MatchThreeBoard& board = *settled;
  // Each list below has seven pieces, one for each column from 0 to 6, so a board of another width
  // would not fit them.
  ASSERT_EQ(board.gridX, 7);

  const std::vector<Piece> regular = {{EBlockType::RegularTile, EColorType::Blue},   {EBlockType::RegularTile, EColorType::Green},
                                      {EBlockType::RegularTile, EColorType::Purple}, {EBlockType::RegularTile, EColorType::Red},
                                      {EBlockType::RegularTile, EColorType::White},  {EBlockType::RegularTile, EColorType::Yellow},
                                      {EBlockType::RegularTile, EColorType::Gem}};
  // The giftbox is the one power tile here placed with a colour, and its picture name includes
  // that colour, so the check further down treats it apart.
  const std::vector<Piece> power = {{EBlockType::PowerTileHorizontal, EColorType::None},
                                    {EBlockType::PowerTileVertical, EColorType::None},
                                    {EBlockType::PowerTileGiftbox, EColorType::Red},
                                    {EBlockType::PowerTileHomingBomb, EColorType::None},
                                    {EBlockType::PowerTileSmallBomb, EColorType::None},
                                    {EBlockType::PowerTileBigBomb, EColorType::None},
                                    {EBlockType::PowerTileRainbowBomb, EColorType::None}};
  // The spellbook only fills up this row: it is a power tile and is left out of the obstacle count
  // below.
  const std::vector<Piece> obstacles = {{EBlockType::PowerTileSpellbook, EColorType::None},
                                        {EBlockType::Nut, EColorType::None},
                                        {EBlockType::Ladybug, EColorType::None},
                                        {EBlockType::Cupcake, EColorType::None},
                                        {EBlockType::Statue, EColorType::None},
                                        {EBlockType::Coin, EColorType::None},
                                        {EBlockType::ChestBox, EColorType::None}};
  const std::vector<Piece> coloured = {{EBlockType::Basket, EColorType::Blue},    {EBlockType::HourGlass, EColorType::Yellow},
                                       {EBlockType::Flowers, EColorType::Purple}, {EBlockType::TNT, EColorType::Red},
                                       {EBlockType::Firework, EColorType::Green}, {EBlockType::HoneyComb, EColorType::White},
                                       {EBlockType::MusicalNote, EColorType::Gem}};
  // An ASSERT inside a lambda returns from the lambda alone. A missing block therefore ends its
  // row and marks the test failed, but the rows after it are still placed.
  const auto place = [&](int32_t row, const std::vector<Piece>& pieces) {
    for (int32_t x = 0; x < static_cast<int32_t>(pieces.size()); ++x) {
      M3::MatchThreeBlock* block = board.GetBlock(x, row);
      ASSERT_NE(block, nullptr);
      block->SetBlockType(pieces[static_cast<size_t>(x)].type, pieces[static_cast<size_t>(x)].color);
    }
  };
  // Row 4 is not touched and keeps the tiles it was dealt.
  place(6, regular);
  place(5, power);
  place(3, obstacles);
  place(2, coloured);
  // The changed pieces have to be drawn before the screenshot and the device's lists can show
  // them.
  runtime.RunFrames(2);

  // The picture is always written to the temporary folder and removed again; a copy stays behind
  // only when DW_SHOT_DIR is set and not empty.
  const std::string shot = (std::filesystem::temp_directory_path() / "dwimbles_board_pictures.png").string();
  ASSERT_TRUE(device.SaveScreenshot(shot));
  if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0') {
    std::filesystem::copy_file(shot, std::filesystem::path(keep) / "board.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::remove(shot);

  // Two checks for each text, since a piece without a catalogue entry could still write its name:
  // the first catches names the catalogue knows, the second any text that starts with "Block_".
  // With position 0, rfind looks at the start of the text only.
  for (const std::string& text : device.texts) {
    EXPECT_FALSE(Engine::SpriteCatalog::Contains(text)) << "a piece wrote its name: " << text;
    EXPECT_NE(text.rfind("Block_", 0), 0u) << text;
  }
  const auto drawn = [&](const std::string& sprite) { return device.pictures.contains(sprite + ".svg"); };
  for (const Piece& p : regular) EXPECT_TRUE(drawn(SpriteName(p, true))) << SpriteName(p, true);
  for (const Piece& p : power) {
    const bool byColour = p.type == EBlockType::PowerTileGiftbox;
    EXPECT_TRUE(drawn(SpriteName(p, byColour))) << SpriteName(p, byColour);
  }
  // Counts the pieces drawn from both obstacle rows. The conditional applies to the whole &&
  // expression, so a piece adds 1 only if it was drawn and is not the spellbook.
  int obstacleKinds = 0;
  for (const auto* row : {&obstacles, &coloured}) {
    for (const Piece& p : *row) {
      const bool byColour = p.color != EColorType::None;
      EXPECT_TRUE(drawn(SpriteName(p, byColour))) << SpriteName(p, byColour);
      obstacleKinds += drawn(SpriteName(p, byColour)) && p.type != EBlockType::PowerTileSpellbook ? 1 : 0;
    }
  }
  // With everything drawn the count is 13: six from the first row, without the spellbook, and
  // seven from the coloured one.
  EXPECT_GE(obstacleKinds, 5);

  // The six colours and the gem each have a silhouette of their own: their opaque masks differ in
  // a tenth of the picture or more.
  std::vector<std::vector<bool>> masks;
  for (const Piece& p : regular) {
    const auto sprite = Engine::SpriteCatalog::Find(SpriteName(p, true));
    masks.push_back(OpaqueMask((std::filesystem::path(Engine::Application::dataPath()) / sprite->texturePath).string()));
    // This has to stop the test: the loops below index two masks with one counter, which is valid
    // only when both have 4096 entries.
    ASSERT_EQ(masks.back().size(), 64u * 64u) << sprite->texturePath;
  }
  // Starting b at a + 1 compares each pair once and no mask with itself: seven masks make 21
  // pairs.
  for (size_t a = 0; a < masks.size(); ++a) {
    for (size_t b = a + 1; b < masks.size(); ++b) {
      int differ = 0;
      for (size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i] ? 1 : 0;
      // Integer division makes the limit 409, so at least 410 of the 4096 pixels must differ.
      // Masks hold no colour, so one shape in two colours would differ in 0 pixels and fail.
      EXPECT_GT(differ, 64 * 64 / 10) << SpriteName(regular[a], true) << " and " << SpriteName(regular[b], true);
    }
  }
}

// A rocket fired in the middle row: on screen that row's tiles are gone while the rows below it,
// which nothing falls into, stand as they were.
TEST_F(BoardPicturesTest, AFiredRocketClearsItsRowOnScreen) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* settled = SettledBoard(runtime);
  ASSERT_NE(settled, nullptr);
  M3::MatchThreeBoard& board = *settled;
  Engine::Camera* camera = Engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const int32_t row = 3;
  // Screen points count y from the bottom while the canvas counts from the top, so y is flipped:
  // on a screen 960 high, 200 becomes 760. The point follows the block the cell holds at the time
  // of the call, so the cell must hold one.
  const auto centre = [&](int32_t x, int32_t y) {
    const Engine::Vector3 s = camera->WorldToScreenPoint(board.GetBlock(x, y)->transform()->position());
    return Engine::Vector2{s.x, static_cast<float>(Engine::Screen::height()) - s.y};
  };
  const auto shot = [&] {
    std::vector<Engine::Color32> pixels;
    for (int32_t y = 0; y < board.gridY; ++y)
      for (int32_t x = 0; x < board.gridX; ++x) pixels.push_back(canvas.PixelAt(centre(x, y)));
    return pixels;
  };
  // The three channel differences are added up: 7 in each channel makes 21 and counts as the same,
  // 8 in each makes 24 and counts as changed.
  const auto same = [](Engine::Color32 a, Engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
  };
  // The rocket is put in and drawn before the first shot, so the two shots differ by what the
  // clear does and not by the placing.
  board.GetBlock(3, row)->SetBlockType(EBlockType::PowerTileHorizontal, EColorType::None);
  runtime.RunFrames(2);
  const std::vector<Engine::Color32> before = shot();

  // The clear is asked for on the rocket's own cell, with a key made from that cell, and
  // ExecuteClearBlocks then follows.
  const M3::TileCoordinate cell(3, row);
  board.clearHandler->PendingClearBlock(cell, M3::KeyId::NewKey(cell), 0.0f, EBlockType::RegularTile, EColorType::None,
                                        ParticleEffectType::ParticleEffect_Destroyed, false);
  board.ExecuteClearBlocks();
  // As after a match: the board fades what was hit, then lets the tiles above fall.
  board.ChangeState(MatchThreeState::FadeBlocks);
  // The row has faded once the board lets the tiles above fall.
  ASSERT_TRUE(runtime.RunUntil([&] { return board.Current() == MatchThreeState::Falling; }, 240));
  const std::vector<Engine::Color32> after = shot();
  if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0')
    device.SaveScreenshot((std::filesystem::path(keep) / "rocket.png").string());

  // "Below" is the side the tiles fall towards, lower on the screen.
  const bool upIsHigher = centre(0, row + 1).y < centre(0, row).y;
  // Only the rocket's row and the rows below it are judged; the rows above are due to fall, so
  // their pixels are not compared.
  int changed = 0;
  for (int32_t y = 0; y < board.gridY; ++y) {
    // The canvas's y grows downwards, so a smaller y lies higher. If row 4 is drawn above row 3,
    // the rows below are 0 to 2; otherwise they are those after 3.
    const bool below = upIsHigher ? y < row : y > row;
    for (int32_t x = 0; x < board.gridX; ++x) {
      // The same order in which shot() stored the pixels: with seven columns, cell (3, 3) is at
      // 24.
      const size_t i = static_cast<size_t>(y * board.gridX + x);
      if (y == row) changed += same(before[i], after[i]) ? 0 : 1;
      if (below) {
        EXPECT_TRUE(same(before[i], after[i])) << "a tile below the row moved at " << x << ", " << y;
      }
    }
  }
  // One cell may still show a similar colour at its sampled point: on seven columns, six changes
  // are enough.
  EXPECT_GE(changed, board.gridX - 1);
}

}  // namespace
}  // namespace Dwimbles
