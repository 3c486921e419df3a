#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlLibraries.h"

namespace Engine::Sdl {
namespace {

// A cache of 100 pixels over a software renderer, with textures of a given number of pixels.
class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(libraries_.ok());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    cache_.Clear();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  void Add(const std::string& key, int pixels) {
    cache_.Insert(key, SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels, 1),
                  pixels, 1);
  }
  bool Has(const std::string& key) { return cache_.Find(key) != nullptr; }

  SdlLibraries libraries_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SdlTextureCache cache_{100};
};

// Room made before a raster is drawn lets go of the least recently used, only as many as the new
// one needs, and all of them for one larger than the whole budget, which Insert then keeps alone.
// Only what neither this frame nor the one before has drawn may go.
TEST_F(TextureCacheTest, RoomIsMadeFromTheLeastRecentlyUsedAndOnlyAsMuchAsNeeded) {
  Add("a", 40);
  Add("b", 40);
  cache_.NewFrame();
  cache_.NewFrame();
  ASSERT_TRUE(Has("a"));  // now b is the oldest, not drawn for two frames
  cache_.MakeRoom(20);
  EXPECT_EQ(cache_.size(), 2u) << "20 pixels fit beside 80";
  cache_.MakeRoom(30);
  EXPECT_FALSE(Has("b"));
  EXPECT_TRUE(Has("a"));
  Add("c", 30);
  EXPECT_EQ(cache_.size(), 2u);

  cache_.NewFrame();
  cache_.MakeRoom(150);
  EXPECT_EQ(cache_.size(), 2u) << "a and c were drawn in the frame before";
  cache_.NewFrame();
  cache_.MakeRoom(150);
  EXPECT_EQ(cache_.size(), 0u);
  Add("big", 150);
  EXPECT_TRUE(Has("big")) << "the newest stays even alone over the budget";
}

// A screen of 180 pixels over a budget of 100, drawn frame after frame beside one new raster a
// frame (a particle in a new colour): the new one's room must not push out the rasters the frame is
// still to draw, or each miss pushes out the next and every frame makes the whole screen again.
TEST_F(TextureCacheTest, AScreenOverTheBudgetIsMadeOnceWhileNewRastersComeAndGo) {
  int made = 0;
  for (int frame = 0; frame < 6; ++frame) {
    cache_.NewFrame();
    for (const char* key : {"a", "b", "c"}) {
      if (Has(key)) continue;
      ++made;
      cache_.MakeRoom(60);
      Add(key, 60);
    }
    const std::string particle = "p" + std::to_string(frame);
    cache_.MakeRoom(10);
    Add(particle, 10);
  }
  EXPECT_EQ(made, 3);
  EXPECT_EQ(cache_.size(), 5u) << "the screen and the particles of this frame and the one before";

  // The screen goes: what no frame has drawn for two frames goes at a frame's start, the least
  // recently used first, down to the budget.
  cache_.NewFrame();
  Add("d", 20);
  EXPECT_EQ(cache_.size(), 5u) << "the oldest particle went; the rest was drawn in this frame or the one before";
  cache_.NewFrame();
  EXPECT_EQ(cache_.size(), 3u) << "a and b went, leaving 90 pixels";
  EXPECT_TRUE(Has("d"));
}

}  // namespace
}  // namespace Engine::Sdl
