#include "platform/sdl/SdlPictureStore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/SdlLibraries.h"

namespace Engine::Sdl {
namespace {

// A raster is read straight from an SVG only at a size the store itself would draw the picture
// at, and only while the store keeps no texture of it at that size (drawing from that is cheaper).
TEST(SdlPictureStore, PixelsAreReadStraightOnlyAtTheStoresOwnSizeAndWhileNoTextureIsKept) {
  SdlLibraries libraries;
  ASSERT_TRUE(libraries.ok());
  SDL_Surface* output = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(output);
  ASSERT_NE(renderer, nullptr);
  const std::string seed = std::to_string(::testing::UnitTest::GetInstance()->random_seed());
  const std::filesystem::path svg = std::filesystem::temp_directory_path() / ("picture_store_" + seed + ".svg");
  std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48" viewBox="0 0 64 48">)"
                     << R"(<rect width="64" height="48" fill="#FF0000"/></svg>)";
  {
    SdlPictureStore store(renderer);
    struct Case {
      int wantW, wantH, drawnW, drawnH;
      bool straight;
    };
    // 33 pixels wide is drawn at 36 (a coarse step), so 33 is not the store's size; 16 is.
    for (const Case c : {Case{64, 48, 64, 48, true}, Case{33, 25, 33, 25, false}, Case{16, 12, 16, 12, true},
                         Case{64, 48, 32, 24, false}}) {
      SDL_Surface* pixels = store.PixelsAt(svg.string(), c.wantW, c.wantH, c.drawnW, c.drawnH);
      EXPECT_EQ(pixels != nullptr, c.straight) << c.drawnW << "x" << c.drawnH;
      if (pixels != nullptr) {
        EXPECT_EQ(pixels->w, c.drawnW);
        EXPECT_EQ(pixels->h, c.drawnH);
        EXPECT_EQ(pixels->format->format, static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888));
        EXPECT_EQ(static_cast<const uint32_t*>(pixels->pixels)[0], 0xFFFF0000u);
      }
      SDL_FreeSurface(pixels);
    }
    ASSERT_NE(store.At(svg.string(), 64, 48), nullptr);
    SDL_Surface* kept = store.PixelsAt(svg.string(), 64, 48, 64, 48);
    EXPECT_EQ(kept, nullptr) << "a texture at that size is kept";
    SDL_FreeSurface(kept);
    EXPECT_EQ(store.PixelsAt("no-such-picture.svg", 64, 48, 64, 48), nullptr);
  }
  std::filesystem::remove(svg);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(output);
}

}  // namespace
}  // namespace Engine::Sdl
