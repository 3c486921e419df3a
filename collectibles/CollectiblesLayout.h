/*
 * Compile-time positions, sizes, sprite names and colours, plus one colour lookup; nothing here
 * holds state. The first block serves a list row and its cover, the second the open book with its
 * pages, places and stickers. Parts that have to fit together are tied by arithmetic alone, so a
 * changed number must be checked by hand against its neighbours.
 */
#pragma once
// Where the sticker-book screens put their parts, in reference pixels of the 1080 x 1920 canvas;
// sprites are those of data/Sprites/Stickers.json and the shared menu and popup catalogues.
#include <cstdint>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiPlace.h"

namespace Harrowind::TQV::CollectiblesLayout {

// A row of the list (and the cover elsewhere).
inline constexpr const char* kRowTemplatePrefix = "StickerBookRow_";
inline constexpr Engine::Vector2 kRowSize{880.0f, 280.0f};
inline constexpr float kRowSpacing = 24.0f;
inline constexpr const char* kRowSprite = "habitat_card";
inline constexpr const char* kCoverSprite = "sticker_book_cover";
inline constexpr Engine::UiPlace kCover{{-300.0f, 0.0f}, {200.0f, 250.0f}};
inline constexpr Engine::UiPlace kTitle{{110.0f, 60.0f}, {560.0f, 80.0f}};
inline constexpr int32_t kTitleFontSize = 50;
inline constexpr Engine::Vector2 kBarOffset{110.0f, -40.0f};
inline constexpr Engine::Vector2 kBarSize{520.0f, 56.0f};
inline constexpr int32_t kBarFontSize = 36;
inline constexpr const char* kBarBackSprite = "sticker_bar_back";
inline constexpr const char* kBarFillSprite = "habitat_progress_fill";
inline constexpr const char* kDoneSprite = "habitat_card_done";
// Same offset as kBarOffset: SetProgress shows either the bar's container or the completed mark's,
// so the two can share one spot.
inline constexpr Engine::UiPlace kDone{{110.0f, -40.0f}, {96.0f, 96.0f}};
inline constexpr const char* kBadgeSprite = "hud_badge";
inline constexpr Engine::Vector2 kBadgeOffset{-215.0f, 100.0f};
inline constexpr Engine::Vector2 kBadgeSize{64.0f, 64.0f};
inline constexpr Engine::Color kTitleText{0.30f, 0.20f, 0.10f, 1.0f};
inline constexpr Engine::Color kPremiumTint{1.0f, 0.84f, 0.36f, 1.0f};

// Each built-in collection's cover colour.
inline Engine::Color CoverColor(const std::string& collectionId) {
  // Ids are matched exactly; one outside these three falls through to the last colour, so a
  // further collection still gets a cover.
  if (collectionId == "collection_1") return {0.45f, 0.78f, 0.40f, 1.0f};
  if (collectionId == "collection_2") return {0.38f, 0.66f, 0.95f, 1.0f};
  if (collectionId == "collection_3") return {0.96f, 0.62f, 0.32f, 1.0f};
  return {0.78f, 0.62f, 0.95f, 1.0f};
}

}  // namespace Harrowind::TQV::CollectiblesLayout

namespace Harrowind::TQV::CollectiblesLayout {

// The list panel and the open book inside it (the areas tab's 920 x 1160 panel).
inline constexpr const char* kNodeTemplate = "StickerNode";
inline constexpr const char* kBookAnimator = "StickerBook";
inline constexpr Engine::Vector2 kBookCoverSize{920.0f, 1150.0f};
// Centred on the cover, a page leaves a 30 pixel border: (920 - 860) / 2 across and (1150 - 1090)
// / 2 down.
inline constexpr Engine::Vector2 kPageSize{860.0f, 1090.0f};
inline constexpr const char* kPageSprite = "sticker_book_page";
inline constexpr const char* kPlaceSprite = "sticker_book_place";
inline constexpr Engine::Vector2 kPlaceSize{230.0f, 230.0f};
// Also the length of kPlaceOffsets: a smaller value does not compile with six pairs listed, while
// a larger one compiles and leaves the extra places without a listed offset.
inline constexpr int32_t kPlacesPerPage = 6;
// Two columns by three rows, listed row by row. Rows are 260 apart and a place is 230 high, which
// leaves 30 between them.
inline constexpr Engine::Vector2 kPlaceOffsets[kPlacesPerPage] = {{-200.0f, 260.0f}, {200.0f, 260.0f}, {-200.0f, 0.0f},
                                                                  {200.0f, 0.0f},    {-200.0f, -260.0f}, {200.0f, -260.0f}};
inline constexpr Engine::UiPlace kBookTitle{{0.0f, 455.0f}, {620.0f, 80.0f}};
inline constexpr Engine::Vector2 kCloseOffset{370.0f, 460.0f};
inline constexpr Engine::Vector2 kCloseSize{90.0f, 90.0f};
inline constexpr Engine::Vector2 kFillOffset{-70.0f, -420.0f};
inline constexpr Engine::Vector2 kFillSize{520.0f, 50.0f};
// With centred parts the fill bar ends at x = -70 + 260 = 190 and the chest starts at 270 - 55 =
// 215, so 25 pixels separate them.
inline constexpr Engine::Vector2 kChestOffset{270.0f, -415.0f};
inline constexpr Engine::Vector2 kChestSize{110.0f, 96.0f};
inline constexpr Engine::UiPlace kIndicator{{0.0f, -500.0f}, {200.0f, 60.0f}};
inline constexpr int32_t kIndicatorFontSize = 40;
inline constexpr Engine::Vector2 kArrowOffset{330.0f, -500.0f};
inline constexpr Engine::Vector2 kArrowSize{90.0f, 90.0f};
// A sticker at its place.
inline constexpr Engine::Vector2 kStickerSize{200.0f, 200.0f};
inline constexpr Engine::UiPlace kNumber{{0.0f, -74.0f}, {96.0f, 46.0f}};
inline constexpr int32_t kNumberFontSize = 30;
inline constexpr const char* kNumberSprite = "header_pill";
inline constexpr Engine::Vector2 kBannerOffset{0.0f, 90.0f};
inline constexpr Engine::Vector2 kBannerSize{170.0f, 56.0f};
inline constexpr int32_t kBannerFontSize = 30;
inline constexpr Engine::Color kPremiumSticker{1.0f, 0.88f, 0.45f, 1.0f};

}  // namespace Harrowind::TQV::CollectiblesLayout
