#include "platform/engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/SpriteDrawer.h"
#include "platform/engine/ui/UiTestSupport.h"

namespace Engine {
namespace {

using Call = RecordingGraphicsDevice::Call;
using Testing::UiTest;

class ImageTest : public UiTest {
 protected:
  void SetUp() override {
    folder = Application::persistentDataPath() + "/data";
    std::filesystem::create_directories(folder + "/Sprites");
    std::ofstream(folder + "/Sprites/ui.json") << R"({
      "PlayButton": {"color": "#3FA34D", "size": [320, 120]},
      "Gem": {"file": "Pictures/gem.png", "shape": "circle", "pixelsPerUnit": 50, "size": [64, 64]},
      "Frame": {"file": "Pictures/frame.png", "border": [10, 10, 10, 10], "size": [100, 100]},
      "Yes": {"file": "Pictures/yes.png", "border": [10, 10, 10, 10], "pressed": "YesDown"},
      "YesDown": {"file": "Pictures/yes_down.png", "border": [10, 10, 10, 10]}
    })";
    // The JSON has to be on disk before the path points at it, and the catalogue is cleared so
    // that look-ups in the test meet these entries.
    Application::SetDataPath(folder);
    SpriteCatalog::Clear();
    canvas = MakeCanvas();
  }
  std::string folder;
  Canvas* canvas = nullptr;
};

TEST_F(ImageTest, SpritesWithoutPicturesDrawAsNamedStandIns) {
  SpriteDrawer::SetShowStandInNames(true);  // the debug mode
  Image* image = ImageBox(canvas->transform(), "Play", {0, 0}, {320, 120});
  image->SetSprite("PlayButton");
  std::vector<std::string> warnings;
  Application::logMessageReceived.Add([&](const std::string& m, const std::string&, LogType t) {
    if (t == LogType::Warning) warnings.push_back(m);
  });
  Image* unknown = ImageBox(canvas->transform(), "Odd", {0, 300}, {200, 200});
  unknown->SetSprite("NoSuchSprite");
  unknown->SetSprite("NoSuchSprite");  // warned once per name
  runtime.RunFrames(2);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("NoSuchSprite"), std::string::npos);

  // Two images over two frames still give two rectangles: the device reports the calls of the
  // latest frame, not a running total.
  const auto shapes = device.Of(Call::Kind::FillRect);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].color, Color(Color32(0x3F, 0xA3, 0x4D, 255)));
  EXPECT_GT(shapes[0].size, 0.0f) << "rounded corners";
  // A name the catalogue lacks still gets a sprite object, drawn in mid-grey and marked with known
  // == false.
  EXPECT_EQ(shapes[1].color, Color(0.5f, 0.5f, 0.5f, 1.0f));
  const auto labels = device.Of(Call::Kind::Text);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "PlayButton");
  EXPECT_EQ(labels[1].text, "NoSuchSprite");
  EXPECT_FALSE(unknown->sprite->known);
  // The flag is static and outlives the fixture; the next test asserts that it is off.
  SpriteDrawer::SetShowStandInNames(false);
}

TEST_F(ImageTest, StandInsCarryNoNameOutsideTheDebugMode) {
  ASSERT_FALSE(SpriteDrawer::ShowStandInNames());
  ImageBox(canvas->transform(), "Play", {0, 0}, {320, 120})->SetSprite("PlayButton");
  Image* frame = ImageBox(canvas->transform(), "Frame", {0, 400}, {300, 200});
  frame->SetSprite("Frame");  // sliced, its picture missing: the stand-in's corner label is left out too
  frame->type = Image::Type::Sliced;
  runtime.RunFrames(1);
  EXPECT_EQ(device.Of(Call::Kind::FillRect).size(), 2u);
  EXPECT_TRUE(device.Of(Call::Kind::Text).empty());
}

TEST_F(ImageTest, PicturesNativeSizeAndSlicing) {
  device.pictures = {"Pictures/gem.png", "Pictures/frame.png"};
  Image* gem = ImageBox(canvas->transform(), "Gem", {0, 0}, {10, 10});
  gem->SetSprite("Gem");
  gem->SetNativeSize();  // 64 px at 50 per unit on a 100-per-unit canvas
  // 64 px / 50 px per unit * 100 canvas units = 128 on each side, replacing the 10 x 10 box.
  EXPECT_EQ(gem->rectTransform()->sizeDelta(), Vector2(128, 128));
  Image* frame = ImageBox(canvas->transform(), "Frame", {0, 400}, {300, 200});
  frame->SetSprite("Frame");
  frame->type = Image::Type::Sliced;
  runtime.RunFrames(1);
  const auto pictures = device.Of(Call::Kind::Picture);
  // One call for the simple gem, then nine for the frame, whose border cuts it into a 3 x 3 grid.
  ASSERT_EQ(pictures.size(), 1u + 9u);
  EXPECT_NE(pictures[0].text.find("gem.png"), std::string::npos);
  // The box is 300 x 200 centred on (540, 1360), so its lower-left corner is (390, 1260); the
  // 10-wide borders leave 280 x 180 for the centre, the fifth of the nine slices.
  EXPECT_EQ(pictures[1].rect, Rect(390, 1260, 10, 10));  // the lower-left corner slice
  EXPECT_EQ(pictures[5].rect, Rect(400, 1270, 280, 180));  // the centre
  EXPECT_TRUE(device.Of(Call::Kind::Text).empty()) << "real pictures carry no label";
}

TEST_F(ImageTest, AHeldButtonShowsItsSpritesPressedPicture) {
  device.pictures = {"Pictures/yes.png", "Pictures/yes_down.png"};
  Image* image = ImageBox(canvas->transform(), "Yes", {0, 0}, {300, 120});
  image->SetSprite("Yes");
  image->type = Image::Type::Sliced;
  image->gameObject()->AddComponent<Button>();
  // A sliced picture is drawn in several calls that name the same file; the set folds them into
  // one entry and the folder part is dropped.
  const auto shown = [&] {
    std::set<std::string> files;
    for (const Call& c : device.Of(Call::Kind::Picture)) files.insert(std::filesystem::path(c.text).filename().string());
    return files;
  };
  runtime.RunFrames(1);
  EXPECT_EQ(shown(), std::set<std::string>{"yes.png"});
  // The touch lands on the centre of the box; the frame run after it lets the button take the
  // press before the picture is read.
  Input::SimulateTouch(0, TouchPhase::Began, {540, 960});
  runtime.RunFrames(1);
  EXPECT_EQ(shown(), std::set<std::string>{"yes_down.png"}) << "held down";
  Input::SimulateTouch(0, TouchPhase::Ended, {540, 960});
  runtime.RunFrames(1);
  EXPECT_EQ(shown(), std::set<std::string>{"yes.png"}) << "let go";
}

TEST_F(ImageTest, FillAmountCutsTheDrawnPart) {
  Image* bar = ImageBox(canvas->transform(), "Bar", {0, 0}, {400, 40}, Color::red());
  // The bar has no sprite, so its fill shows as plain FillRect calls.
  bar->type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Rect expected;
  };
  // The full bar spans x 340 to 740 and y 940 to 980. A quarter from the right starts at 340 + 300
  // = 640; the upper half starts at 940 + 20 = 960.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, {340, 940, 100, 40}},
      {Image::FillMethod::Horizontal, 1, 0.25f, {640, 940, 100, 40}},
      {Image::FillMethod::Vertical, 0, 0.5f, {340, 940, 400, 20}},
      {Image::FillMethod::Vertical, 1, 0.5f, {340, 960, 400, 20}},
      {Image::FillMethod::Horizontal, 0, 7.0f, {340, 940, 400, 40}},  // clamped to 1
  };
  for (const Case& c : cases) {
    bar->fillMethod = c.method;
    bar->fillOrigin = c.origin;
    bar->SetFillAmount(c.amount);
    runtime.RunFrames(1);
    const auto shapes = device.Of(Call::Kind::FillRect);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].rect, c.expected);
  }
  bar->SetFillAmount(-1.0f);
  EXPECT_EQ(bar->fillAmount(), 0.0f);
  runtime.RunFrames(1);
  // An amount of zero draws nothing at all, not a rectangle of no width.
  EXPECT_TRUE(device.Of(Call::Kind::FillRect).empty());

  // A radial fill draws spokes over the filled angle only.
  bar->fillMethod = Image::FillMethod::Radial360;
  bar->SetFillAmount(0.5f);
  runtime.RunFrames(1);
  const size_t half = device.Of(Call::Kind::FillRect).size();
  bar->SetFillAmount(1.0f);
  runtime.RunFrames(1);
  // The number of spokes follows the filled angle, so a full circle needs twice those of a half;
  // one call of slack allows for rounding.
  EXPECT_NEAR(static_cast<float>(device.Of(Call::Kind::FillRect).size()), 2.0f * half, 1.0f);
}

}  // namespace
}  // namespace Engine
