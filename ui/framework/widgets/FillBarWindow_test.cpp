// Masked bars at 5/5, 2/5 and 0/5 drawn through the SDL back end's offscreen device: each fill
// covers its share of its bar and no more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "ui/framework/widgets/FillBarTestSupport.h"

namespace Harrowind::TQV {
namespace {

// Compares red, green and blue with a tolerance of 12 out of 255, so small rounding in the drawing
// passes; alpha is not compared.
bool Near(Engine::Color32 a, Engine::Color c) {
  const Engine::Color32 b = Engine::Color32(c);
  auto close = [](int x, int y) { return std::abs(x - y) <= 12; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Reads real pixels, since the fill amount alone does not show what was drawn. The back is red and
// the fill green, so a pixel on the wrong side of the edge is far outside the tolerance.
TEST(FillBarWindow, MaskedBarsFillTheirShare) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  if (!canvas.ok()) GTEST_SKIP() << "no SDL renderer here";
  Engine::SetGraphicsDevice(canvas.device());
  {
    // The inner scope ends the runtime before the device is withdrawn; the canvas that hands out
    // the device is declared outside it, so it outlives the runtime.
    Engine::HeadlessRuntime runtime;
    Engine::RectTransform* root = Engine::CreateUiObject("Canvas");
    root->gameObject()->AddComponent<Engine::Canvas>();
    struct Case {
      int32_t value;
      float offsetY;
      ImageProgressBar* bar = nullptr;
    };
    // Bars 120 high with centres 300 apart leave a gap, so a sample cannot land on a neighbour.
    Case cases[] = {{5, 300.0f}, {2, 0.0f}, {0, -300.0f}};
    for (Case& c : cases) {
      c.bar = Testing::MaskedBar(root, "Bar" + std::to_string(c.value), {0.0f, c.offsetY}, {800.0f, 120.0f});
      c.bar->SetResizeBar(c.value, c.value, 5, 0.0f, "{0}/{1}");
    }
    runtime.RunFrames(2);
    const auto shot = std::filesystem::temp_directory_path() / "dw_fill_bars.png";
    ASSERT_TRUE(canvas.device()->SaveScreenshot(shot.string()));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.value);
      const auto* frame = dynamic_cast<const Engine::RectTransform*>(c.bar->transform());
      const Engine::Rect r = Engine::RectTransformUtility::ScreenRect(frame, nullptr);
      const float share = static_cast<float>(c.value) / 5.0f;
      const float y = r.y + r.height / 2.0f;
      // Sample a little inside each side of the fill's edge, and along the whole bar.
      for (int step = 1; step < 20; ++step) {
        const float at = static_cast<float>(step) / 20.0f;
        // At 2/5 the edge is 0.4, so only step 8 is skipped, while 0.35 and 0.45 are still
        // checked. Full and empty bars skip nothing, since the steps run from 0.05 to 0.95.
        if (std::abs(at - share) < 0.03f) continue;
        const Engine::Color32 pixel = canvas.PixelAt({r.x + r.width * at, y});
        const bool filled = at < share;
        EXPECT_TRUE(Near(pixel, filled ? Testing::kBarFill : Testing::kBarBack))
            << "at " << at << ": " << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
      }
    }
    if (std::getenv("DW_KEEP_SHOTS") == nullptr) std::filesystem::remove(shot);
  }
  Engine::SetGraphicsDevice(nullptr);
  Engine::Debug::SetConsoleOutput(true);
}

}  // namespace
}  // namespace Harrowind::TQV
