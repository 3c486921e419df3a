// A board of every block kind in the catalogue, on its well: each cell draws its kind's look, and
// the SDL device renders the board offscreen. DW_BOARD_SNAPSHOT names where the picture is kept.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "testing/board/BoardTestRig.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/mechanics/well/WellPatternSet.h"
#include "platform/engine/Debug.h"
#include "platform/engine/render/RecordingGraphicsDevice.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The grid has 12 * 8 = 96 cells, and the first test asserts that the pieces fit before it looks
// at them; a catalogue that outgrows this needs a larger board.
constexpr int Width = 12;
constexpr int Height = 8;

// Every kind once (coloured kinds in one of their colours), then more regular-tile colours.
std::vector<PuzzlePiece> EveryKind() {
  std::vector<PuzzlePiece> pieces;
  // Value 0 is left out and Count is only the end mark, so a kind added before Count joins the
  // board without a change here.
  for (int t = 1; t < static_cast<int>(EBlockType::Count); ++t) {
    const auto type = static_cast<EBlockType>(t);
    // The remainder spreads the coloured kinds over the colour values 0 to 6; kind 9, for example,
    // gets colour 2. Kinds without colour must stay None.
    const EColorType color =
        Levels::PuzzleBlockSettings::IsColorType(type) ? static_cast<EColorType>(t % 7) : EColorType::None;
    pieces.emplace_back(type, 1, color, ETagType::None, 0, 0);
  }
  // These looks must differ from the one the loop gave the regular tile, because the first test
  // expects as many sprite names as pieces.
  for (EColorType c : {EColorType::Blue, EColorType::Purple, EColorType::Yellow})
    pieces.emplace_back(EBlockType::RegularTile, 0, c, ETagType::None, 0, 0);
  return pieces;
}

// The board with every kind, its well and a camera that frames it.
class KindsBoard {
 public:
  BoardTestRig rig{Width, Height};
  std::vector<PuzzlePiece> pieces = EveryKind();

  explicit KindsBoard(Vector2 screen) {
    Engine::Screen::SetResolution(static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y));
    const Vector3 start = rig.board->Setting->gridStartPoint;
    for (size_t i = 0; i < pieces.size(); ++i) {
      MatchThreeBlock* block = At(i);
      block->SetPuzzlePiece(pieces[i]);
      // A block may have no view, in which case there is nothing to scale.
      if (TileController* view = block->blockController->Owner()) view->transform()->SetLocalScale({0.92f, 0.92f, 1});
    }
    auto* well = Engine::GameObject::Create("PuzzleWell");
    // The predicate tells the well which cells belong to the board: here the full rectangle, with
    // everything beyond its edges outside.
    WellPatternSet::Default().Create(well->transform(), Width, Height, start,
                                     [](int x, int y) { return x >= 0 && y >= 0 && x < Width && y < Height; });
    // The backdrop draws under every block layer.
    for (auto* r : well->GetComponentsInChildren<Engine::SpriteRenderer>(true)) r->sortingOrder = -1;
    auto* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5.6f;
    camera->backgroundColor = Engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
    // Cells lie one unit apart with start as the first one, so the middle is half of the last
    // index away: 11 / 2 = 5.5 across and 7 / 2 = 3.5 up.
    cameraObject->transform()->SetPosition({start.x + (Width - 1) / 2.0f, start.y + (Height - 1) / 2.0f, 0.0f});
  }

  // Fills row by row from the highest y down: piece 0 goes to (0, 7), piece 11 to (11, 7) and
  // piece 13 to (1, 6). The constructor and the test must both use this mapping to find the same
  // piece.
  MatchThreeBlock* At(size_t i) const {
    return rig.At(static_cast<int>(i) % Width, Height - 1 - static_cast<int>(i) / Width);
  }
};

// Compares with a tolerance, since the colours are products of floats, and leaves alpha out.
bool SameColor(Engine::Color a, Engine::Color b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

TEST(BoardSnapshot, EveryBlockKindDrawsItsOwnLook) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::RecordingGraphicsDevice device;
  device.screenSize = {1600.0f, 1100.0f};
  Engine::SetGraphicsDevice(&device);
  {
    // The board lives in an inner scope so that it ends while the device is still installed.
    KindsBoard board(device.screenSize);
    ASSERT_LE(board.pieces.size(), static_cast<size_t>(Width * Height));
    board.rig.runtime.RunFrames(2);
    // A set drops repeated names, so two kinds that share a sprite make it smaller than the piece
    // list and fail the count at the end.
    std::set<std::string> names;
    for (size_t i = 0; i < board.pieces.size(); ++i) {
      const Engine::SpriteRenderer* tile = board.At(i)->blockController->tile();
      ASSERT_NE(tile, nullptr);
      ASSERT_NE(tile->sprite, nullptr) << System::Enum::ToString(board.pieces[i].blockType);
      EXPECT_TRUE(tile->sprite->known) << tile->sprite->name;
      names.insert(tile->sprite->name);
      // The frame drew a shape in the look's colour.
      const Engine::Color expected = tile->sprite->color * tile->color;
      bool drawn = false;
      for (const auto& call : device.calls) {
        // Only filled rectangles and circles count as a drawn look. The search covers every
        // recorded call and doesn't check where the shape lies.
        const bool shape = call.kind == Engine::RecordingGraphicsDevice::Call::Kind::FillRect ||
                           call.kind == Engine::RecordingGraphicsDevice::Call::Kind::FillCircle;
        drawn = drawn || (shape && SameColor(call.color, expected));
      }
      EXPECT_TRUE(drawn) << tile->sprite->name;
    }
    EXPECT_EQ(names.size(), board.pieces.size());
  }
  Engine::SetGraphicsDevice(nullptr);
}

TEST(BoardSnapshot, TheBoardRendersOffscreen) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(1600, 1100, {1600.0f, 1100.0f});
  // A machine without a usable renderer skips the test instead of failing it.
  if (!canvas.ok()) GTEST_SKIP() << "no SDL renderer here";
  Engine::SetGraphicsDevice(canvas.device());
  {
    KindsBoard board({1600.0f, 1100.0f});
    board.rig.runtime.RunFrames(3);
    const char* kept = std::getenv("DW_BOARD_SNAPSHOT");
    const std::filesystem::path png =
        kept != nullptr ? std::filesystem::path(kept) : std::filesystem::temp_directory_path() / "dw_board_snapshot.png";
    ASSERT_TRUE(canvas.device()->SaveScreenshot(png.string()));
    // The size floor is a rough sign that a picture was written; the pixels themselves are not
    // compared.
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
    // Only the temporary picture is deleted; one asked for through the variable stays.
    if (kept == nullptr) std::filesystem::remove(png);
  }
  Engine::SetGraphicsDevice(nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
