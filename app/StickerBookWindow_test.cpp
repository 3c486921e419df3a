// The sticker books in the offscreen window, from the game's own menu: a sticker found on a later
// page with its badge, the areas tab opened from the tab bar, the badged row pressed by mouse (and
// in a second run by touch) and the book open on that sticker's page.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/testing/GameOnMenu.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "collectibles/CollectibleNode.h"
#include "collectibles/CollectiblesBookView.h"
#include "collectibles/CollectiblesListItemView.h"
#include "collectibles/CollectiblesListView.h"
#include "collectibles/viewmodels/CollectibleListViewModel.h"
#include "platform/engine/Object.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/CollectibleProgress.h"
#include "session/player/PlayerData.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
using Tap = std::function<void(Engine::Vector2)>;

class StickerBookWindow : public Testing::GameOnMenu {
 protected:
  void OpensOnTheBadgedPage(const Tap& tap, const std::string& shot) {
    ASSERT_TRUE(canvas.ok());
    TQV::MainMenuPopup* menu = StartToMenu();
    ASSERT_NE(menu, nullptr);
    const auto books = CollectibleListViewModel::Instance();
    ASSERT_TRUE(books && !books->collections.empty()) << "the start-up set no sticker books";
    const auto& book = books->collections.front();
    ASSERT_GE(book->pages.size(), 2u);
    ASSERT_FALSE(book->pages[1].items.empty());
    const std::string collection = book->collectionId;
    const std::string sticker = book->pages[1].items.front()->itemId;
    // Found while the account is offline: stored in its book with its badge.
    PlayerData& player = *GameData::Instance()->playerData;
    player.CollectibleProgress->Progress[collection].items[sticker].tier = 0;
    NotificationBadgeData badges = player.Badges();
    badges.AddBadge(NotificationBadgeData::TypeCollectibles, {{"collectionId", collection}, {"itemId", sticker}});
    player.SetBadges(badges);

    tap(CentreOf(menu->mapButton.get()));
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    auto* list = Engine::Object::FindObjectOfType<TQV::CollectiblesListView>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->gameObject()->activeInHierarchy()) << "a new sticker's badge opens the collections";
    ASSERT_TRUE(list->itemViews.count(collection));
    TQV::CollectiblesListItemView* row = list->itemViews.at(collection).get();
    EXPECT_TRUE(row->ShowBadge());
    tap(CentreOf(row->itemButton.get()));
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    KeepShot(canvas, shot);
    EXPECT_FALSE(row->ShowBadge());
    ASSERT_TRUE(list->bookOpen);
    TQV::CollectiblesBookView* open = list->bookView.get();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->currentPage, 1);
    ASSERT_NE(open->StickerOf(sticker), nullptr);
    EXPECT_TRUE(open->StickerOf(sticker)->IsNew());
    // Drawn: the new sticker's pink banner, its picture unlike the numbered silhouette beside it.
    TQV::CollectibleNode* found = open->StickerOf(sticker);
    ASSERT_TRUE(found->newBanner && found->image);
    const Engine::Color32 banner = canvas.PixelAt(CentreOf(found->newBanner.get()));
    EXPECT_GT(banner.r, banner.g + 60) << int(banner.r) << "," << int(banner.g) << "," << int(banner.b);
    const auto& page = book->pages[1].items;
    ASSERT_GE(page.size(), 2u);
    TQV::CollectibleNode* missing = open->StickerOf(page[1]->itemId);
    ASSERT_TRUE(missing != nullptr && missing->stickerNum);
    EXPECT_EQ(missing->stickerNum->text.rfind('#', 0), 0u) << missing->stickerNum->text;
    const Engine::Color32 shadow = canvas.PixelAt(CentreOf(missing->image.get()));
    EXPECT_FALSE(Near(canvas.PixelAt(CentreOf(found->image.get())), (uint32_t(shadow.r) << 16) | (uint32_t(shadow.g) << 8) | shadow.b));
  }
};

TEST_F(StickerBookWindow, TheBadgedRowPressedByMouseOpensTheStickersPage) {
  OpensOnTheBadgedPage([this](Engine::Vector2 p) { ClickAt(canvas, runtime, p); }, "sticker_book_mouse.png");
}

TEST_F(StickerBookWindow, TheBadgedRowTouchedOpensTheStickersPage) {
  OpensOnTheBadgedPage([this](Engine::Vector2 p) { TouchAt(canvas, runtime, p); }, "sticker_book_touch.png");
}

}  // namespace
}  // namespace Dwimbles
