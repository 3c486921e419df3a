// Localised texts drawn through the SDL back end into memory: accented, Korean and Japanese letters
// reach the screen as glyphs of the fonts, not as empty space or boxes. Built when the test
// program links the SDL back end; otherwise the case reports itself skipped.
#include <gtest/gtest.h>

#if __has_include(<SDL.h>) && __has_include(<SDL_image.h>)
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "tuning/localization/Localizationdata.h"
#include "tuning/titledata/TuningResources.h"
#endif

namespace Harrowind::TQV {
namespace {

#if __has_include(<SDL.h>) && __has_include(<SDL_image.h>)

// Surfaces are allocated by SDL and must go back through its own free call, so unique_ptr needs
// this deleter in place of delete.
struct SurfaceCloser {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Each case draws labels on an off-screen canvas, saves the picture, reads it back and looks at
// the pixels where a label should be. The device and hooks are global, so the destructor undoes
// what the constructor and Texts installed.
class LocalizedTextRendering : public ::testing::Test {
 protected:
  LocalizedTextRendering() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::SetGraphicsDevice(canvas.device());
  }
  ~LocalizedTextRendering() override {
    // Must come before the members are destroyed, or the engine would keep a pointer to the device
    // of a canvas that is gone.
    Engine::SetGraphicsDevice(nullptr);
    Localizationdata::SetHooks({});
    std::filesystem::remove_all(folder);
    Engine::Debug::SetConsoleOutput(true);
  }

  // The built-in texts as the named language sees them.
  std::shared_ptr<Localizationdata> Texts(const std::string& language) {
    Localizationdata::Hooks hooks;
    hooks.currentLanguage = [language] { return language; };
    Localizationdata::SetHooks(hooks);
    // A missing resource is recorded as a failure and replaced by an empty table, so the null text
    // is never dereferenced.
    const auto text = TuningResources::LoadText("TextFiles/Localizationdata");
    EXPECT_TRUE(text);
    return Localizationdata::Create(text ? *text : "[]");
  }

  Engine::Text* Label(Engine::Transform* parent, float y) {
    Engine::RectTransform* box = Engine::CreateUiObject("Label", parent);
    box->SetSizeDelta({1000, 140});
    box->SetAnchoredPosition({0, y});
    auto* label = box->gameObject()->AddComponent<Engine::Text>();
    label->fontSize = 64;
    label->color = Engine::Color::white();
    // A long text stays on one line instead of wrapping; whatever runs past the 1000 units of the
    // box is not counted by Ink.
    label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    return label;
  }

  // The pixels of a label's rectangle that are not the background, as a mask.
  std::vector<bool> Ink(float y) {
    // These are the corners of the box made by Label, centred at 540 across and 960 + y up a 1080
    // by 1920 layout: 540 less and plus 500, and 70 to each side. For y = 600 that is 1490 to
    // 1630. Any change to the size in Label must be made here too.
    const Engine::Vector2 a = canvas.device()->ToOutput({40, 960 + y + 70});
    const Engine::Vector2 b = canvas.device()->ToOutput({1040, 960 + y - 70});
    std::vector<bool> mask;
    for (int py = static_cast<int>(a.y); py < static_cast<int>(b.y); ++py) {
      // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond its pixels.
      const auto* row = static_cast<const uint8_t*>(shot->pixels) + py * shot->pitch;
      for (int px = static_cast<int>(a.x); px < static_cast<int>(b.x); ++px)
        mask.push_back((reinterpret_cast<const uint32_t*>(row)[px] & 0x00FFFFFFu) != 0);
    }
    return mask;
  }
  static int Count(const std::vector<bool>& mask) {
    int n = 0;
    for (bool b : mask) n += b ? 1 : 0;
    return n;
  }

  // Returns nothing because the fatal ASSERT macros need a void function. The picture is converted
  // to 32-bit ARGB since Ink reads each pixel as one such word and masks off the alpha; the
  // conversion makes a new surface, so the loaded one is freed here.
  void Shoot() {
    std::filesystem::create_directories(folder);
    const std::string png = (folder / "texts.png").string();
    ASSERT_TRUE(canvas.device()->SaveScreenshot(png));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    shot.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
  }

  // Declared before the runtime, so it is destroyed after it.
  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime;
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "localized_text_rendering";
  std::unique_ptr<SDL_Surface, SurfaceCloser> shot;
};

TEST_F(LocalizedTextRendering, KoreanJapaneseAndAccentedFrenchDrawAsGlyphs) {
  ASSERT_TRUE(canvas.ok());
  Engine::RectTransform* root = Engine::CreateUiObject("Canvas");
  root->gameObject()->AddComponent<Engine::Canvas>();
  auto* ground = Engine::CreateUiObject("Ground", root)->gameObject()->AddComponent<Engine::Image>();
  ground->rectTransform()->SetSizeDelta({1080, 1920});
  // Ink takes every pixel that is not pure black for text, so the ground has to be black.
  ground->color = Engine::Color::black();

  // Two texts of the same length per script: boxes for missing glyphs would look alike.
  struct Row {
    const char* language;
    const char* id;
    float y;
  };
  // Neighbouring rows lie at least 150 units apart and a box is 140 high, so no label's ink falls
  // into another's mask.
  const std::vector<Row> rows = {{"Korean", "id_ui_208", 600},   {"Korean", "id_ui_17", 450},
                                 {"Japanese", "id_ui_208", 250}, {"Japanese", "id_string_27", 100},
                                 {"French", "id_ui_208", -100},  {"French", "id_string_27", -250}};
  // Texts switches the global language, so each label is filled before the next row's call changes
  // it.
  for (const Row& row : rows) Texts(row.language)->LocalizeText(row.id, Label(root, row.y));
  runtime.RunFrames(1);
  Shoot();

  std::vector<std::vector<bool>> masks;
  for (const Row& row : rows) {
    masks.push_back(Ink(row.y));
    EXPECT_GT(Count(masks.back()), 300) << row.language << " " << row.id;
  }
  // The indexes follow the order of rows: 0 and 1 Korean, 2 and 3 Japanese, 4 and 5 French.
  EXPECT_NE(masks[0], masks[1]) << "two Korean words drew alike";
  EXPECT_NE(masks[2], masks[3]) << "two Japanese words drew alike";
  EXPECT_NE(masks[4], masks[5]);
}

#else

// A plain TEST under the same name, since the fixture is not compiled in this branch.
TEST(LocalizedTextRendering, KoreanJapaneseAndAccentedFrenchDrawAsGlyphs) {
  GTEST_SKIP() << "this test program does not link the SDL back end";
}

#endif

}  // namespace
}  // namespace Harrowind::TQV
