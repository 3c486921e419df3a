/*
 * Draws with the device into an offscreen canvas and checks the pixels that come out. A typical
 * test begins a frame, draws in logical coordinates with y up, calls Finish and samples the saved
 * frame through PixelAt or InkIn, which read shot_ and so need it filled first. Other tests
 * compare two devices with each other, or look at measured sizes, text runs and return values.
 * Sample points are chosen where a wrong turn, clip, tint or stale raster would show another
 * colour.
 */
#include "platform/sdl/SdlGraphicsDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/SpriteDrawer.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/SdlBlend.h"

namespace Engine::Sdl {
namespace {

// Lets a unique_ptr release a surface through SDL, which allocated it.
struct SurfaceCloser {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceCloser>;

// As bytes this is (0, 0, 102, 255). The blue is neither 0 nor 255, so untouched ground differs
// from the pure red, green, blue, black and white the tests draw.
const Color kBackground(0.0f, 0.0f, 0.4f, 1.0f);

// Draws into a 540x960 canvas (half the logical size), saves the frame as a PNG and reads it back.
class DeviceTest : public ::testing::Test {
 protected:
  // The folder carries the running test's name, so files with the same name in different tests,
  // such as halves.png, do not meet. canvas_ is built as a member before this runs, and a failed
  // ASSERT here keeps the test body from starting.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("sdl_device_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(canvas_.ok());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  SdlGraphicsDevice& device() { return *canvas_.device(); }

  // Ends the frame, writes it as a PNG and loads that back.
  void Finish() {
    // The frame must be ended first, since SaveScreenshot returns false until one has been
    // finished. The ASSERT macros return from the function they stand in, which is why Finish
    // returns void.
    device().EndFrame();
    const std::string png = (folder_ / "frame.png").string();
    ASSERT_TRUE(device().SaveScreenshot(png));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loader picks a format to suit the PNG. Converting to ARGB8888 gives PixelAtOutput one
    // fixed layout to decode.
    shot_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot_, nullptr);
  }

  // Takes output pixels with y down, which must lie inside shot_. Rows are stepped by the pitch in
  // bytes, because a surface may pad its rows beyond four bytes a pixel.
  Color32 PixelAtOutput(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(shot_->pixels) + y * shot_->pitch;
    const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    // ARGB8888 holds alpha in the top byte, so 0xFFFF0000 decodes to red 255, green 0, blue 0,
    // alpha 255.
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v),
            static_cast<uint8_t>(v >> 24)};
  }
  // On the 540x960 canvas the logical point (300, 250) becomes output (150, 835): x is halved, and
  // y is halved after being measured from the top. The casts drop the fraction and so pick the
  // pixel that contains the point.
  Color32 PixelAt(Vector2 logical) {
    const Vector2 o = device().ToOutput(logical);
    return PixelAtOutput(static_cast<int>(o.x), static_cast<int>(o.y));
  }
  // Pixels inside the logical rectangle that differ from the background.
  int InkIn(const Rect& r) {
    // Output y runs down, so the logical yMax gives the first row and yMin the end row. The loops
    // leave out the end row and column and are clamped to the image, so a box reaching past the
    // edge counts just the part inside.
    const Vector2 a = device().ToOutput({r.xMin(), r.yMax()});
    const Vector2 b = device().ToOutput({r.xMax(), r.yMin()});
    const Color32 bg = kBackground;
    int ink = 0;
    for (int y = std::max(0, static_cast<int>(a.y)); y < std::min(shot_->h, static_cast<int>(b.y)); ++y) {
      for (int x = std::max(0, static_cast<int>(a.x)); x < std::min(shot_->w, static_cast<int>(b.x)); ++x) {
        // An exact comparison, unlike Near: a faint antialiased edge pixel counts as ink too.
        if (PixelAtOutput(x, y) != bg) ++ink;
      }
    }
    return ink;
  }

  // The picture's natural size is 4x2 with two flat halves, so a flip, a half turn or a
  // sub-rectangle shows up as red and blue changing places.
  std::string WritePicture() {
    // 4x2 pixels: left half red, right half blue.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Rect left{0, 0, 2, 2};
    SDL_Rect right{2, 0, 2, 2};
    SDL_FillRect(s.get(), &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s.get(), &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    const std::string path = (folder_ / "halves.png").string();
    // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0);
    return path;
  }

  // Exactly half of 1080x1920 each way, so the logical screen fills the canvas without bars and
  // one output pixel covers two logical ones.
  OffscreenCanvas canvas_{540, 960};
  std::filesystem::path folder_;
  SurfacePtr shot_;
};

// Compares red, green and blue, each within the tolerance, and leaves alpha out. The bytes are
// promoted to int before the subtraction, so 0 - 255 is -255 and does not wrap.
bool Near(Color32 a, Color32 b, int tolerance = 4) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Covers square, rounded, outlined, round, turned and see-through shapes in one frame. They do not
// overlap, so a sample sees its own shape or the background.
TEST_F(DeviceTest, ShapesLandWhereTheLogicalScreenPutsThem) {
  device().BeginFrame(kBackground);
  device().FillRect({100, 100, 400, 300}, Color::red());
  device().FillRect({600, 100, 400, 300}, Color::green(), 100.0f);
  device().StrokeRect({100, 600, 400, 300}, Color::white(), 20.0f);
  device().FillCircle({800, 750}, 100.0f, Color::yellow());
  // A thin bar turned a quarter turn about its centre stands upright.
  device().FillRect({100, 1300, 400, 40}, Color::white(), 0.0f, 90.0f, {300, 1320});
  device().FillRect({600, 1300, 400, 200}, Color(1, 1, 1, 0.5f));
  Finish();

  EXPECT_TRUE(Near(PixelAt({300, 250}), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(Near(PixelAt({800, 250}), Color32(0, 255, 0, 255)));
  // The corner's arc is centred on (700, 200) with radius 100. This point is 94 away on both axes,
  // about 133 in all, and so falls outside it.
  EXPECT_TRUE(Near(PixelAt({606, 106}), kBackground)) << "the rounded corner is cut away";
  EXPECT_TRUE(Near(PixelAt({800, 106}), Color32(0, 255, 0, 255)));
  EXPECT_TRUE(Near(PixelAt({110, 750}), Color32(255, 255, 255, 255))) << "the outline's left edge";
  EXPECT_TRUE(Near(PixelAt({300, 750}), kBackground)) << "the outline is hollow";
  EXPECT_TRUE(Near(PixelAt({800, 750}), Color::yellow()));
  // 90 away from the centre on both axes is about 127, beyond the radius of 100 but still within
  // the 200x200 box.
  EXPECT_TRUE(Near(PixelAt({890, 840}), kBackground)) << "outside the circle, inside its box";
  // The 400x40 bar turned about its centre (300, 1320) covers x 280 to 320 and y 1120 to 1520.
  // This point is inside that; the next one, (150, 1320), was covered just by the unturned bar.
  EXPECT_TRUE(Near(PixelAt({300, 1450}), Color32(255, 255, 255, 255))) << "the turned bar reaches up";
  EXPECT_TRUE(Near(PixelAt({150, 1320}), kBackground)) << "and no longer lies along x";
  // Half of 255 plus half of the background's 102 is 178.5 in blue, and half of 255 alone is 127.5
  // in red and green.
  EXPECT_TRUE(Near(PixelAt({800, 1400}), Color32(128, 128, 179, 255), 6)) << "half-transparent white blends";
}

TEST_F(DeviceTest, ClipsNestByIntersection) {
  device().BeginFrame(kBackground);
  // The two clips overlap in x 270 to 540 and y 0 to 960, and the red fill may land nowhere else.
  device().PushClip({0, 0, 540, 1920});
  device().PushClip({270, 0, 810, 960});
  device().FillRect({0, 0, 1080, 1920}, Color::red());
  device().PopClip();
  // This clip misses the one still on the stack (x 0 to 540), so the clip is already empty here.
  // The next one would overlap that outer clip, yet must stay empty because it is cut with what is
  // left. Green at (50, 50) would show that nesting was lost.
  device().PushClip({1000, 1000, 100, 100});
  device().PushClip({0, 0, 100, 100});  // disjoint: draws nothing
  device().FillRect({0, 0, 1080, 1920}, Color::green());
  // Three pops match the three clips still pushed: the first one and the two disjoint ones. The
  // circle after them checks that an emptied clip opens up again.
  device().PopClip();
  device().PopClip();
  device().PopClip();
  device().FillCircle({900, 1800}, 50, Color::white());  // no clip left
  Finish();

  EXPECT_TRUE(Near(PixelAt({400, 500}), Color32(255, 0, 0, 255)));
  EXPECT_TRUE(Near(PixelAt({100, 500}), kBackground));
  // Inside the second clip but outside the first; the sample before it is the reverse case.
  EXPECT_TRUE(Near(PixelAt({700, 500}), kBackground));
  EXPECT_TRUE(Near(PixelAt({400, 1200}), kBackground));
  EXPECT_TRUE(Near(PixelAt({50, 50}), kBackground));
  EXPECT_TRUE(Near(PixelAt({900, 1800}), Color32(255, 255, 255, 255)));
}

TEST_F(DeviceTest, PicturesWithSubRectsFlipsAndTint) {
  const std::string file = WritePicture();
  // The size is available before any frame has begun, and a missing file gives no value instead of
  // a zero size.
  ASSERT_EQ(device().PictureSize(file), Vector2(4, 2));
  EXPECT_FALSE(device().PictureSize((folder_ / "missing.png").string()).has_value());

  device().BeginFrame(kBackground);
  EXPECT_TRUE(device().DrawPicture(file, {0, 0, 400, 200}, {0, 0, 1, 1}, Color::white()));
  // The sub-rectangle starts halfway across, so blue should fill the whole target. Its left end
  // would be red if uv were ignored.
  EXPECT_TRUE(device().DrawPicture(file, {0, 400, 400, 200}, {0.5f, 0, 0.5f, 1}, Color::white()));
  EXPECT_TRUE(device().DrawPicture(file, {0, 800, 400, 200}, {0, 0, 1, 1}, Color::white(), 0, {}, true));
  EXPECT_TRUE(device().DrawPicture(file, {0, 1200, 400, 200}, {0, 0, 1, 1}, Color(0, 1, 1, 1)));
  // The pivot is the rectangle's own centre, so half a turn leaves it in place and swaps the
  // halves.
  EXPECT_TRUE(device().DrawPicture(file, {600, 0, 400, 200}, {0, 0, 1, 1}, Color::white(), 180.0f, {800, 100}));
  // A missing picture reports false in the middle of a frame, and what was drawn before it must
  // still come out.
  EXPECT_FALSE(device().DrawPicture((folder_ / "missing.png").string(), {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white()));
  Finish();

  const Color32 red(255, 0, 0, 255);
  const Color32 blue(0, 0, 255, 255);
  // The 4x2 picture is stretched to 200 output pixels across. The samples lie well away from the
  // seam between the halves, and the tolerance of 40 leaves room for filtering.
  EXPECT_TRUE(Near(PixelAt({50, 100}), red, 40));
  EXPECT_TRUE(Near(PixelAt({350, 100}), blue, 40));
  EXPECT_TRUE(Near(PixelAt({50, 500}), blue, 40)) << "the right half only";
  EXPECT_TRUE(Near(PixelAt({50, 900}), blue, 40)) << "flipped";
  EXPECT_TRUE(Near(PixelAt({350, 900}), red, 40));
  // The tint multiplies channel by channel: red (255, 0, 0) times (0, 1, 1) leaves black, which is
  // told from the background by its missing blue.
  EXPECT_TRUE(Near(PixelAt({50, 1300}), Color32(0, 0, 0, 255), 40)) << "a cyan tint takes red away";
  EXPECT_TRUE(Near(PixelAt({650, 100}), blue, 40)) << "half a turn puts blue on the left";
}

TEST_F(DeviceTest, QuarterTurnsTurnAPictureCounterClockwiseForPositiveAngles) {
  // A corner piece: a blue arm to the right, a red arm down.
  const std::string file = (folder_ / "corner.svg").string();
  {
    // The inner block ends the stream's life, which writes the file out before the device reads
    // it.
    std::ofstream out(file);
    out << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
        << R"(<rect x="50" y="40" width="50" height="20" fill="#0000ff"/>)"
        << R"(<rect x="40" y="50" width="20" height="50" fill="#ff0000"/></svg>)";
  }
  // One placement to try, with the offsets in logical units and y up, so the red arm pointing down
  // in the picture starts at (0, -80).
  struct Turn {
    float degrees;
    Vector2 centre;
    Vector2 blue;  // where the blue arm ends up, from the centre
    Vector2 red;
  };
  // A counter-clockwise quarter turn takes (x, y) to (-y, x): blue (80, 0) goes to (0, 80) and red
  // (0, -80) to (80, 0). Turning by -90 must look like 270, and -270 like 90, so the last two rows
  // repeat earlier offsets.
  const Turn turns[] = {{0.0f, {200, 300}, {80, 0}, {0, -80}},     {90.0f, {600, 300}, {0, 80}, {80, 0}},
                        {180.0f, {200, 900}, {-80, 0}, {0, 80}},   {270.0f, {600, 900}, {0, -80}, {-80, 0}},
                        {-90.0f, {200, 1500}, {0, -80}, {-80, 0}}, {-270.0f, {600, 1500}, {0, 80}, {80, 0}}};
  device().BeginFrame(kBackground);
  for (const Turn& t : turns)
    ASSERT_TRUE(device().DrawPicture(file, {t.centre.x - 100, t.centre.y - 100, 200, 200}, {0, 0, 1, 1}, Color::white(),
                                     t.degrees, t.centre));
  Finish();
  for (const Turn& t : turns) {
    EXPECT_TRUE(Near(PixelAt(t.centre + t.blue), Color32(0, 0, 255, 255), 40)) << t.degrees;
    EXPECT_TRUE(Near(PixelAt(t.centre + t.red), Color32(255, 0, 0, 255), 40)) << t.degrees;
    // The sides opposite the arms must be empty. With the two checks above, this tells the right
    // quarter turn from the other three.
    EXPECT_TRUE(Near(PixelAt(t.centre - t.blue), kBackground, 40)) << t.degrees;
    EXPECT_TRUE(Near(PixelAt(t.centre - t.red), kBackground, 40)) << t.degrees;
  }
}

TEST_F(DeviceTest, SvgPicturesAreDrawnAtTheSizeTheyAreShown) {
  // Declared 10x10: a white disc on clear ground. Drawn 200 output pixels wide, a stretched
  // 10-pixel bitmap would blur its edge over ten pixels or more; drawn at size it stays sharp.
  const std::string svg = (folder_ / "disc.svg").string();
  // The temporary stream is destroyed at the end of the statement, so the file is complete when
  // PictureSize opens it.
  std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                     << R"(<circle cx="5" cy="5" r="4" fill="#FFFFFF"/></svg>)";
  ASSERT_EQ(device().PictureSize(svg), Vector2(10, 10));
  device().BeginFrame(kBackground);
  ASSERT_TRUE(device().DrawPicture(svg, {100, 100, 400, 400}, {0, 0, 1, 1}, Color::white()));
  Finish();
  // The disc's radius is 160 logical pixels (80 output pixels) about (300, 300).
  EXPECT_TRUE(Near(PixelAt({300, 300 + 156}), Color32(255, 255, 255, 255), 8)) << "just inside the edge";
  // The samples lie 4 logical pixels inside the radius of 160 and 6 outside it, just 2 and 3
  // output pixels from the edge, which a blurred edge would not pass.
  EXPECT_TRUE(Near(PixelAt({300, 300 + 166}), kBackground, 8)) << "just outside the edge";
  // 110 on both axes is about 155.6 from the centre, so the edge is checked on a diagonal as well
  // as straight up.
  EXPECT_TRUE(Near(PixelAt({300 + 110, 300 + 110}), Color32(255, 255, 255, 255), 8));
}

// A whole SVG drawn unturned and untinted at the size it is rasterised at is read straight into
// its raster, with the pixels it has when painted from the picture's texture: soft edges and part
// transparency over a coloured ground, where a channel or alpha taken wrong would show.
TEST_F(DeviceTest, APlainPictureReadStraightHasThePixelsOfOnePaintedFromItsTexture) {
  // The two see-through shapes overlap, so the picture holds several alpha values besides its soft
  // edges.
  const std::string svg = (folder_ / "soft.svg").string();
  std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48" viewBox="0 0 64 48">)"
                     << R"(<circle cx="24" cy="24" r="20" fill="#E03010" fill-opacity="0.6"/>)"
                     << R"(<rect x="30" y="6" width="28" height="30" rx="7" fill="#10C0F0" fill-opacity="0.85"/>)"
                     << "</svg>";
  // Drawn 64x48 output pixels: the size the picture is rasterised at.
  const Rect at(100, 100, 128, 96);
  device().BeginFrame(kBackground);
  ASSERT_TRUE(device().DrawPicture(svg, at, {0, 0, 1, 1}, Color::white()));
  device().EndFrame();

  // The other canvas keeps a texture of the picture at that size first (a tinted copy is painted
  // from it), so that its plain copy is painted from the texture too.
  OffscreenCanvas painted(540, 960);
  ASSERT_TRUE(painted.ok());
  painted.device()->BeginFrame(kBackground);
  // The half-transparent tint means the picture is not plain, so DrawPicture offers no straight
  // way and the painter has to fetch a texture.
  ASSERT_TRUE(painted.device()->DrawPicture(svg, at, {0, 0, 1, 1}, Color(1.0f, 1.0f, 1.0f, 0.5f)));
  painted.device()->EndFrame();
  // A new frame starts from the background again, so the see-through copy does not lie under the
  // plain one.
  painted.device()->BeginFrame(kBackground);
  ASSERT_TRUE(painted.device()->DrawPicture(svg, at, {0, 0, 1, 1}, Color::white()));
  painted.device()->EndFrame();

  int differ = 0;
  int ink = 0;
  const Color32 bg = kBackground;
  const Vector2 topLeft = device().ToOutput({at.xMin(), at.yMax()});
  const Vector2 bottomRight = device().ToOutput({at.xMax(), at.yMin()});
  // Four pixels beyond the picture are compared on each side, so a raster that is shifted or too
  // large shows up too.
  for (int y = static_cast<int>(topLeft.y) - 4; y < static_cast<int>(bottomRight.y) + 4; ++y) {
    for (int x = static_cast<int>(topLeft.x) - 4; x < static_cast<int>(bottomRight.x) + 4; ++x) {
      // Half a pixel is added to aim at the pixel's centre. On the corner between pixels, a small
      // rounding error on the way to logical units and back could pick a neighbour.
      const Vector2 logical = device().ToLogical({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      const Color32 straight = canvas_.PixelAt(logical);
      if (straight != painted.PixelAt(logical)) ++differ;
      if (straight != bg) ++ink;
    }
  }
  // Guards the zero expected below: two empty canvases would not differ either.
  EXPECT_GT(ink, 1500) << "the picture is there";
  EXPECT_EQ(differ, 0);
}

// An SVG's size is read from its opening tag where it is given in plain pixels; any other form
// is left to the SVG reader. Either way the size is the one the reader itself declares.
TEST_F(DeviceTest, SvgSizesAreTheDeclaredOnes) {
  // One way of writing the size, with the size that must come back. In the stroke case,
  // stroke-width comes before width and must not be taken for it; in the viewbox case there is no
  // width or height at all; and 0.25 inch at 96 pixels to the inch is 24.
  struct Case {
    const char* name;
    const char* tag;
    Vector2 size;
  };
  const Case cases[] = {
      {"plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="12">)", {24, 12}},
      {"pixels.svg", R"(<svg width="30px" height="20px" xmlns="http://www.w3.org/2000/svg">)", {30, 20}},
      {"stroke.svg", R"(<svg stroke-width="3" width="16"
                          height="8" xmlns="http://www.w3.org/2000/svg">)", {16, 8}},
      {"viewbox.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 10">)", {40, 10}},
      {"inches.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0.25in" height="0.125in">)", {24, 12}},
  };
  for (const Case& c : cases) {
    const std::string svg = (folder_ / c.name).string();
    // An XML declaration goes in front, so the svg tag is not the first thing in the file.
    std::ofstream(svg) << "<?xml version=\"1.0\"?>\n" << c.tag << R"(<rect width="4" height="4" fill="#FFFFFF"/></svg>)";
    EXPECT_EQ(device().PictureSize(svg), c.size) << c.name;
  }
  EXPECT_FALSE(device().PictureSize((folder_ / "missing.svg").string()).has_value());
}

TEST_F(DeviceTest, KeptRastersFollowEveryChangeOfTintSizeAndTurn) {
  const std::string file = WritePicture();
  // Each case draws the same thing twice in one frame and once changed in the next: what is kept
  // from the first frame must never show through the change.
  for (int frame = 0; frame < 2; ++frame) {
    device().BeginFrame(kBackground);
    // Shape, size and place stay the same in both frames and just the colour changes, so a raster
    // found without regard to tint would show red in the second frame.
    const Color shape = frame == 0 ? Color::red() : Color::green();
    device().FillRect({100, 100, 300, 300}, shape, 60.0f);
    device().FillRect({600, 100, 300, 300}, shape, 60.0f);  // the same raster, twice
    // The radius grows from 100 to 140 about the same centre. The check 120 above the centre is
    // outside the first circle and inside the second.
    device().FillCircle({250, 700}, frame == 0 ? 100.0f : 140.0f, Color::white());
    device().DrawPicture(file, {600, 600, 400, 200}, {0, 0, 1, 1}, Color::white(), frame == 0 ? 0.0f : 180.0f,
                         {800, 700});
    device().DrawPicture(file, {100, 1200, 400, 200}, {0, 0, 1, 1}, frame == 0 ? Color::white() : Color(0, 1, 1, 1));
    // Turned and tinted: the tint applies once.
    device().DrawPicture(file, {600, 1200, 400, 200}, {0, 0, 1, 1}, Color(0.5f, 0.5f, 0.5f, 1), 180.0f, {800, 1300});
    Finish();
    // Half a turn puts blue on the left, and half of 255 is 128. A tint applied both in the raster
    // and again on showing it would give 64, far outside the tolerance of 12.
    EXPECT_TRUE(Near(PixelAt({650, 1300}), Color32(0, 0, 128, 255), 12)) << "frame " << frame;
    const Color32 shapeColour = shape;
    EXPECT_TRUE(Near(PixelAt({250, 250}), shapeColour)) << "frame " << frame;
    EXPECT_TRUE(Near(PixelAt({750, 250}), shapeColour)) << "frame " << frame;
    EXPECT_TRUE(Near(PixelAt({250, 700 + 120}), frame == 0 ? Color32(kBackground) : Color32(255, 255, 255, 255)))
        << "the circle grew in frame " << frame;
    // The sample is on the picture's left side, which is red unturned and blue after half a turn.
    EXPECT_TRUE(Near(PixelAt({650, 700}), frame == 0 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255), 40))
        << "the picture turned in frame " << frame;
    EXPECT_TRUE(Near(PixelAt({150, 1300}), frame == 0 ? Color32(255, 0, 0, 255) : Color32(0, 0, 0, 255), 40))
        << "the tint changed in frame " << frame;
  }
}

TEST_F(DeviceTest, SlicedPicturesKeepTheirCornersAndStretchTheRest) {
  // 60x40: a 10-pixel red border with a green corner square at the lower left, blue inside.
  const std::string svg = (folder_ / "frame.svg").string();
  std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40" viewBox="0 0 60 40">)"
                     << R"(<rect x="0" y="0" width="60" height="40" fill="#FF0000"/>)"
                     << R"(<rect x="10" y="10" width="40" height="20" fill="#0000FF"/>)"
                     << R"(<rect x="0" y="30" width="10" height="10" fill="#00FF00"/></svg>)";
  // In picture pixels, matching the 10-pixel red band of the SVG. The equal sides leave the green
  // square as the mark that tells the corners apart.
  const PictureBorder border{10, 10, 10, 10};
  device().BeginFrame(kBackground);
  // Two logical pixels per picture pixel: 20-pixel borders on the logical screen.
  ASSERT_TRUE(device().DrawPictureSliced(svg, {100, 100, 300, 200}, {0, 0, 1, 1}, border, 2.0f, Color::white()));
  ASSERT_TRUE(device().DrawPictureSliced(svg, {100, 500, 800, 600}, {0, 0, 1, 1}, border, 2.0f, Color::white()));
  // Too small for both borders: they shrink together.
  ASSERT_TRUE(device().DrawPictureSliced(svg, {100, 1300, 20, 20}, {0, 0, 1, 1}, border, 2.0f, Color::white()));
  // A missing picture reports false here as it does in DrawPicture.
  EXPECT_FALSE(device().DrawPictureSliced((folder_ / "none.svg").string(), {0, 0, 10, 10}, {0, 0, 1, 1}, border, 1.0f,
                                          Color::white()));
  Finish();
  const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
  // The same distances hold for both frames, though one is 300x200 and the other 800x600: the
  // borders must not grow with the frame.
  for (const Rect& r : {Rect(100, 100, 300, 200), Rect(100, 500, 800, 600)}) {
    EXPECT_TRUE(Near(PixelAt({r.x + 10, r.y + 10}), green, 30)) << "the corner, as drawn, in " << r.width;
    // 30 pixels in is past the 20-pixel corner. If the whole picture were simply stretched to 300
    // wide, the green square would reach 50 pixels in and cover this point.
    EXPECT_TRUE(Near(PixelAt({r.x + 30, r.y + 10}), red, 30)) << "the edge past the corner";
    EXPECT_TRUE(Near(PixelAt({r.x + 10, r.yMax() - 10}), red, 30));
    EXPECT_TRUE(Near(PixelAt({r.x + 30, r.y + 30}), blue, 30)) << "the centre starts 20 pixels in";
    EXPECT_TRUE(Near(PixelAt({r.xMax() - 10, r.center().y}), red, 30)) << "the right edge";
    EXPECT_TRUE(Near(PixelAt({r.xMax() - 30, r.center().y}), blue, 30)) << "the centre ends 20 pixels in";
    EXPECT_TRUE(Near(PixelAt({r.xMax() + 4, r.center().y}), kBackground, 10)) << "nothing past the right edge";
    EXPECT_TRUE(Near(PixelAt(r.center()), blue, 30));
  }
  // Borders of 20 on both sides need 40 pixels and the frame has 20, so each shrinks to 10. The
  // lower-left quarter is then the green corner and the upper-right quarter a red one.
  EXPECT_TRUE(Near(PixelAt({104, 1304}), green, 30));
  EXPECT_TRUE(Near(PixelAt({116, 1316}), red, 30)) << "no room for the centre";
}

// Every sprite the game's catalogues list names a picture file that this device reads and draws,
// and the sprite's rectangle lies inside the picture.
TEST_F(DeviceTest, EverySpriteOfTheCataloguesHasAPictureThatDraws) {
  const std::filesystem::path folder = std::filesystem::path(Application::dataPath()) / "Sprites";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // Parsing is told not to throw. Broken JSON comes back as a discarded value, which is not an
    // object, so the next line fails and names the file.
    const nlohmann::json catalogue = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(catalogue.is_object()) << entry.path();
    for (const auto& [name, value] : catalogue.items()) names.push_back(name);
  }
  // Without this, a folder with few or no catalogues would let the loop below pass without
  // checking much.
  ASSERT_GT(names.size(), 200u);
  device().BeginFrame(kBackground);
  for (const std::string& name : names) {
    const auto sprite = SpriteCatalog::Find(name);
    ASSERT_FALSE(sprite->texturePath.empty()) << name << " names no picture";
    const std::string file = SpriteDrawer::PicturePath(*sprite);
    const auto size = device().PictureSize(file);
    ASSERT_TRUE(size.has_value()) << name << ": " << file;
    // The right and top edges are held against the picture's own size, in picture pixels.
    EXPECT_LE(sprite->rect.xMax(), size->x) << name;
    EXPECT_LE(sprite->rect.yMax(), size->y) << name;
    // The sprites are drawn over one another in the same place; what counts here is that each call
    // returns true, not how the frame looks.
    EXPECT_TRUE(device().DrawPicture(file, {0, 0, 96, 96}, {0, 0, 1, 1}, Color::white())) << name;
  }
  Finish();
}

TEST_F(DeviceTest, TextDrawsInsideItsMeasuredBox) {
  const FontStyle style{60.0f, false, false};
  const Vector2 size = device().MeasureText("Hello", style);
  // The bounds are loose on purpose of the font's own metrics: five letters are wider than one
  // 60-pixel size, and a single line is between 1 and 1.5 sizes high.
  EXPECT_GT(size.x, 60.0f);
  EXPECT_GT(size.y, 60.0f);
  EXPECT_LT(size.y, 90.0f);
  EXPECT_GT(device().MeasureText("Hello", FontStyle{60.0f, true, false}).x, size.x) << "bold is wider";
  // Empty text measures zero wide.
  EXPECT_EQ(device().MeasureText("", style).x, 0.0f);

  device().BeginFrame(kBackground);
  device().DrawText("Hello", {100, 1800}, style, Color::white());
  Finish();
  // The position given to DrawText is the upper-left corner, so the box hangs down from y 1800 by
  // the measured height.
  EXPECT_GT(InkIn({100, 1800 - size.y, size.x, size.y}), 100);
  // The strips to the right of the box and below it, each with a gap of 10 logical pixels, must be
  // free of ink.
  EXPECT_EQ(InkIn({100 + size.x + 10, 1800 - size.y, 400, size.y}), 0);
  EXPECT_EQ(InkIn({100, 1800 - 2 * size.y - 10, size.x, size.y}), 0);
}

// Texts at many sizes (a growing score, a zooming banner) share one font per face, set to each
// size in turn: a size met again measures and draws as it did.
TEST_F(DeviceTest, TextAtManySizesMeasuresAndDrawsAsAtFirst) {
  const FontStyle first{30.0f, false, false};
  const Vector2 size = device().MeasureText("Level 12", first);
  // Runs through 69 sizes, 31 to 99, bold on the even ones. The Japanese characters bring the
  // fallback fonts into the resizing as well.
  for (int px = 31; px < 100; ++px) device().MeasureText("Level 12 こんにちは", FontStyle{static_cast<float>(px), px % 2 == 0, false});
  // Measured again after the others: a size left over from the loop would change the result.
  EXPECT_EQ(device().MeasureText("Level 12", first), size);
  device().BeginFrame(kBackground);
  device().DrawText("Level 12", {100, 1800}, first, Color::white());
  Finish();
  EXPECT_GT(InkIn({100, 1800 - size.y, size.x, size.y}), 50);
}

TEST_F(DeviceTest, TextOutsideTheMainFontComesFromTheFallback) {
  struct Case {
    const char* text;
    bool needsFallback;
  };
  // Korean comes from the fallbacks when a Hangul font is installed, else it draws as boxes.
  const bool hangul = std::filesystem::exists(FontFiles{}.fallbacks.back());
  const Case cases[] = {{"Grüße", false}, {"안녕하세요", hangul}, {"こんにちは", true}, {"Level こんにちは 5", true}};
  const FontStyle style{48.0f, false, false};
  float y = 1800;
  std::vector<Rect> boxes;
  device().BeginFrame(kBackground);
  for (const Case& c : cases) {
    const Vector2 size = device().MeasureText(c.text, style);
    EXPECT_GT(size.x, 48.0f) << c.text;
    device().DrawText(c.text, {50, y}, style, Color::white());
    // Each line's box is kept for after Finish, since the ink can be counted just once the frame
    // has been saved.
    boxes.emplace_back(50, y - size.y, size.x, size.y);
    y -= 200;
  }
  Finish();
  for (size_t i = 0; i < boxes.size(); ++i) EXPECT_GT(InkIn(boxes[i]), 100) << cases[i].text;

  // SdlText needs a renderer to be built with, so one is made over the loaded frame, whose pixels
  // are no longer needed. It is declared before `text` and is therefore destroyed after it.
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(shot_.get()),
                                                                   SDL_DestroyRenderer);
  SdlText text(renderer.get());
  for (const Case& c : cases) {
    bool usedFallback = false;
    std::string joined;
    for (const SdlText::Run& run : text.SplitRuns(c.text, style, 48)) {
      // Face numbers from 4 up are counted as fallbacks. One such run is enough, as in the mixed
      // text that starts and ends in Latin.
      usedFallback = usedFallback || run.face >= 4;
      joined += run.text;
    }
    EXPECT_EQ(usedFallback, c.needsFallback) << c.text;
    EXPECT_EQ(joined, c.text) << "runs keep every byte";
  }
  const auto mixed = text.SplitRuns("Level こんに ちは 5", style, 48);
  // The runs are split at the first Japanese character and at the 5. A space joins the run before
  // it, so the middle run also keeps its trailing space.
  ASSERT_EQ(mixed.size(), 3u) << "the space inside the Japanese words stays in their run";
  EXPECT_EQ(mixed[1].text, "こんに ちは ");
}

TEST_F(DeviceTest, LetterBoxesIntoAnOutputOfAnotherShape) {
  // Fitting 1920 into 600 gives a scale of 0.3125. The screen is then 337.5 pixels wide, with a
  // bar of 131.25 on either side.
  OffscreenCanvas square(600, 600);
  ASSERT_TRUE(square.ok());
  SdlGraphicsDevice& d = *square.device();
  d.BeginFrame(kBackground);
  d.EndFrame();
  const Vector2 centre = d.ToOutput({540, 960});
  EXPECT_NEAR(centre.x, 300.0f, 0.01f);
  EXPECT_NEAR(centre.y, 300.0f, 0.01f);
  // The left edge of the screen in output pixels: 300 less half of 337.5 is 131.25.
  EXPECT_NEAR(d.ToOutput({0, 0}).x, 300.0f - 1080.0f * 600.0f / 1920.0f / 2.0f, 0.01f);
  EXPECT_EQ(d.ToLogical(d.ToOutput({123, 456})), Vector2(123, 456));

  const std::string png = (folder_ / "square.png").string();
  ASSERT_TRUE(d.SaveScreenshot(png));
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr);
  // Loaded by hand because Finish works on the fixture's own device. The checks below use
  // PixelAtOutput for the same reason: PixelAt would convert with the other canvas's scale.
  shot_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(loaded);
  EXPECT_EQ(shot_->w, 600);
  // x 20 lies in the left bar, which must be black and not the background colour.
  EXPECT_TRUE(Near(PixelAtOutput(20, 300), Color32(0, 0, 0, 255))) << "the bar beside the screen";
  EXPECT_TRUE(Near(PixelAtOutput(300, 300), kBackground));
}

// The offscreen canvas blends its kept rasters and texts into its surface itself; a device over a
// renderer it may not write copies them through SDL; the same for plain rectangles, which it fills
// itself. Both must give the very same pixels, over clips, turns, tints, pictures running off the
// output and texts cut by a clip.
TEST_F(DeviceTest, BlendingIntoTheSurfaceGivesTheRenderersPixels) {
  ASSERT_TRUE(BlendMatchesSdl()) << "the canvas falls back on SDL's own blit here";
  const std::string picture = WritePicture();
  const std::string tile =
      (std::filesystem::path(Application::dataPath()) / "Sprites/Pictures/Blocks/Block_RegularTile_Red.svg").string();
  // The surface and its renderer are declared before the device that draws through them, so they
  // are destroyed after it.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888));
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                 SDL_DestroyRenderer);
  ASSERT_NE(renderer, nullptr);
  SdlGraphicsDevice copying(renderer.get());
  // One drawing routine for both devices, so that a difference in pixels can come just from the
  // way they put them down.
  const auto draw = [&](SdlGraphicsDevice& d) {
    d.BeginFrame(kBackground);
    // The multipliers scatter the shapes from -100 to past the right and top edges. Turns run from
    // 0 to 70 degrees in steps of 17.5 and alpha from 0.25 to 0.85, so straight and turned rasters
    // both occur.
    for (int i = 0; i < 40; ++i) {
      const float x = static_cast<float>((i * 137) % 1200) - 100.0f;
      const float y = static_cast<float>((i * 211) % 2100) - 100.0f;
      const float turn = static_cast<float>(i % 5) * 17.5f;
      const Color tint(1.0f, 0.3f + 0.1f * static_cast<float>(i % 7), 1.0f, 0.25f + 0.15f * static_cast<float>(i % 5));
      EXPECT_TRUE(d.DrawPicture(i % 2 == 0 ? picture : tile, {x, y, 150, 110}, {0, 0, 1, 1}, tint, turn, {x, y}));
      d.FillRect({y / 2.0f, x, 90, 60}, tint, 18.0f, turn, {y / 2.0f, x});
      d.FillCircle({x + 40, y - 30}, 45.0f, tint);
      // Plain rectangles at fractions of a pixel, thinner than one, opaque and see-through.
      d.FillRect({x * 0.7f + 0.3f, y + 0.6f, 200.4f, 33.3f}, tint);
      // 0.3 logical pixels is 0.15 output pixels wide, and the fraction in x changes where the bar
      // falls within a pixel.
      d.FillRect({y / 2.0f + 0.45f, x, 0.3f, 90.0f}, i % 3 == 0 ? Color::white() : tint);
    }
    // Covers the whole output with a see-through colour, so that what was blended before is
    // blended once more.
    d.FillRect({-50, -50, 1200, 2100}, Color(0.0f, 0.0f, 0.1f, 0.55f));
    EXPECT_TRUE(d.DrawPictureSliced(tile, {-30, 1500, 600, 300}, {0, 0, 1, 1}, {20, 20, 20, 20}, 1.0f,
                                    Color(1, 1, 1, 0.7f)));
    // The edges fall on fractions of a pixel, so both ways must round the clip alike.
    d.PushClip({130.5f, 333.3f, 611.0f, 917.7f});
    for (int i = 0; i < 30; ++i) {
      const Vector2 at{static_cast<float>(i * 31 % 700) - 60.5f, 1300.25f - static_cast<float>(i) * 37.0f};
      // Sizes 30, 36 and 42, with every second text bold; some texts start left of the clip and
      // are cut by it.
      const FontStyle style{30.0f + static_cast<float>(i % 3) * 6.0f, i % 2 == 1, false};
      d.DrawText("Level " + std::to_string(i) + " ★ Grüße", at, style, Color(1.0f, 1.0f, 0.8f, i % 4 == 0 ? 0.6f : 1.0f));
      EXPECT_TRUE(d.DrawPicture(tile, {at.x + 200, at.y - 40, 80, 80}, {0, 0, 1, 1}, Color(1, 1, 1, 0.8f), 30.0f,
                                {at.x + 240, at.y}));
      d.FillRect({at.x, at.y - 60, 400, 25}, Color(0.9f, 0.2f, 0.1f, 0.4f));
    }
    d.PopClip();
    d.DrawText("past the right edge", {900.0f, 200.0f}, {40.0f, false, false}, Color::white());
    d.EndFrame();
  };
  // Twice each: the second frame copies what the first kept.
  for (int frame = 0; frame < 2; ++frame) {
    draw(device());
    draw(copying);
    const std::string a = (folder_ / "blended.png").string();
    const std::string b = (folder_ / "copied.png").string();
    ASSERT_TRUE(device().SaveScreenshot(a));
    ASSERT_TRUE(copying.SaveScreenshot(b));
    SurfacePtr blended(IMG_Load(a.c_str()));
    SurfacePtr copied(IMG_Load(b.c_str()));
    ASSERT_TRUE(blended && copied);
    ASSERT_EQ(blended->w, copied->w);
    ASSERT_EQ(blended->h, copied->h);
    // memcmp below compares rows byte for byte, which makes sense just when pitch and format
    // agree.
    ASSERT_EQ(blended->pitch, copied->pitch);
    ASSERT_EQ(blended->format->format, copied->format->format);
    // Counts rows that differ, not pixels: one wrong pixel is enough to make its row count.
    int differing = 0;
    for (int y = 0; y < blended->h; ++y) {
      differing += std::memcmp(static_cast<const uint8_t*>(blended->pixels) + y * blended->pitch,
                               static_cast<const uint8_t*>(copied->pixels) + y * copied->pitch,
                               static_cast<size_t>(blended->pitch)) != 0;
    }
    EXPECT_EQ(differing, 0) << "rows that differ in frame " << frame;
  }
}

// Failure is reported through the return value, both before a frame has been finished and when the
// target folder does not exist.
TEST_F(DeviceTest, NoScreenshotBeforeAFrameIsFinished) {
  EXPECT_FALSE(device().SaveScreenshot((folder_ / "none.png").string()));
  device().BeginFrame(kBackground);
  device().EndFrame();
  EXPECT_FALSE(device().SaveScreenshot((folder_ / "no-such-folder" / "x.png").string()));
}

}  // namespace
}  // namespace Engine::Sdl
