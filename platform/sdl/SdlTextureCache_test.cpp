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
TEST_F(TextureCacheTest, RoomIsMadeFromTheLeastRecentlyUsedAndOnlyAsMuchAsNeeded) {
  Add("a", 40);
  Add("b", 40);
  cache_.NewFrame();
  ASSERT_TRUE(Has("a"));  // now b is the oldest
  cache_.MakeRoom(20);
  EXPECT_EQ(cache_.size(), 2u) << "20 pixels fit beside 80";
  cache_.MakeRoom(30);
  EXPECT_FALSE(Has("b"));
  EXPECT_TRUE(Has("a"));
  Add("c", 30);
  EXPECT_EQ(cache_.size(), 2u);

  cache_.NewFrame();
  cache_.MakeRoom(150);
  EXPECT_EQ(cache_.size(), 0u);
  Add("big", 150);
  EXPECT_TRUE(Has("big")) << "the newest stays even alone over the budget";
}

// A frame that draws more than the budget keeps all it drew (else it would make them again each
// frame); in a later frame that draws none of them, they go as room is needed.
TEST_F(TextureCacheTest, WhatTheCurrentFrameDrewStaysOverTheBudget) {
  Add("a", 60);
  Add("b", 60);
  cache_.MakeRoom(60);
  Add("c", 60);
  EXPECT_TRUE(Has("a") && Has("b") && Has("c")) << "180 pixels drawn in one frame over a budget of 100";

  cache_.NewFrame();
  ASSERT_TRUE(Has("a"));
  ASSERT_TRUE(Has("c"));  // b is now the oldest, and not drawn this frame
  cache_.MakeRoom(60);
  EXPECT_FALSE(Has("b"));
  EXPECT_TRUE(Has("a"));
  EXPECT_TRUE(Has("c"));
  Add("d", 60);
  EXPECT_EQ(cache_.size(), 3u) << "a and c were drawn in this frame as well";
}

}  // namespace
}  // namespace Engine::Sdl
