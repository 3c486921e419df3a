#pragma once
// Test support for the offscreen window tests' pixel checks: a drawn colour near an expected one,
// and the frame kept as a screenshot in DW_SHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Color.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace Dwimbles {

// Within a small distance of the colour (0xRRGGBB), as drawn.
inline ::testing::AssertionResult Near(Engine::Color32 got, uint32_t rgb) {
  const int r = static_cast<int>((rgb >> 16) & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF),
            b = static_cast<int>(rgb & 0xFF);
  const int d = std::abs(got.r - r) + std::abs(got.g - g) + std::abs(got.b - b);
  if (d < 40) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " is not #"
                                       << std::hex << rgb;
}

inline void KeepShot(const Engine::Sdl::OffscreenCanvas& canvas, const std::string& name) {
  if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0')
    canvas.device()->SaveScreenshot(std::string(keep) + "/" + name);
}

}  // namespace Dwimbles
