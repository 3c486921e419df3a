// The sticker books in the offscreen window, from the game's own menu: a sticker granted by the
// offline account with its badge, the areas tab opened from the tab bar on the list of books
// (covers and the badge checked by pixel), the badged row pressed by mouse (and in a second run by
// touch) and the book open on that sticker's page; and a completed book's popup with its avatar.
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
#include "collectibles/CollectionCompletedPopup.h"
#include "models/collectibles/CollectibleListViewModel.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/account/AccountService.h"
#include "session/account/FunctionModels.h"
#include "session/hub/ArgBundle.h"
#include "session/player/CollectibleProgress.h"
#include "session/player/PlayerData.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"
#include "session/ports/PopupsPort.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
namespace Models = ::TQV::PlayFabService::Api::Models;
using Tap = std::function<void(Engine::Vector2)>;

class StickerBookWindow : public Testing::GameOnMenu {
 protected:
  void OpensOnTheBadgedPage(const Tap& tap, const std::string& shot) {
    ASSERT_TRUE(canvas.ok());
    TQV::MainMenuPopup* menu = StartToMenu();
    ASSERT_NE(menu, nullptr);
    const auto books = CollectibleListViewModel::Instance();
    ASSERT_TRUE(books && !books->collections.empty()) << "the start-up set no sticker books";
    // Found through the offline account, which picks the sticker and stores it with its badge.
    PlayerData& player = *GameData::Instance()->playerData;
    // A mini-game play's chest that carries a sticker earns the one the account then picks.
    ::TQV::PlayFabService::UpdateUserDataRequestArgs played;
    played.PlayFabRequest.Data = {{"MiniGameProgress", R"({"TotalPlays": 1})"}};
    AccountService::Instance().UpdateUserData(played, [](const auto&) {});
    Models::ClaimMiniGameRewardRequest chest;
    chest.RewardId = "Coins_50";
    bool paid = false;
    AccountService::Instance().ClaimMiniGameRewards(chest, [&paid](const auto& reply) { paid = reply.IsSuccess(); });
    ASSERT_TRUE(runtime.RunUntil([&paid] { return paid; }, 300)) << "the chest was not paid";
    std::string collection, sticker;
    bool answered = false;
    player.CollectibleProgress->CollectItem(Models::DefaultRewardCollectible{},
                                            [&](const Models::GrantCollectibleRewardResult* result) {
                                              answered = true;
                                              if (result && result->Collectibles && !result->Collectibles->Items.empty()) {
                                                collection = result->Collectibles->Items.front().collectionId;
                                                sticker = result->Collectibles->Items.front().id;
                                              }
                                            });
    ASSERT_TRUE(runtime.RunUntil([&answered] { return answered; }, 300)) << "the account never answered";
    ASSERT_FALSE(sticker.empty()) << "the account granted no sticker";
    ASSERT_TRUE(player.CollectibleProgress->GetBookProgress(collection) &&
                player.CollectibleProgress->GetBookProgress(collection)->items.count(sticker));
    // The page the book opens on: the last that holds the sticker, and a sticker not found beside it.
    const CollectibleViewModel* book = nullptr;
    for (const auto& each : books->collections)
      if (each && each->collectionId == collection) book = each.get();
    ASSERT_NE(book, nullptr) << collection;
    int32_t expectedPage = -1;
    std::string other;
    for (size_t p = 0; p < book->pages.size(); ++p)
      for (const auto& entry : book->pages[p].items)
        if (entry && entry->itemId == sticker) expectedPage = static_cast<int32_t>(p);
    ASSERT_GE(expectedPage, 0);
    for (const auto& entry : book->pages[static_cast<size_t>(expectedPage)].items)
      if (entry && entry->itemId != sticker && other.empty()) other = entry->itemId;

    tap(CentreOf(menu->mapButton.get()));
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    auto* list = Engine::Object::FindObjectOfType<TQV::CollectiblesListView>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->gameObject()->activeInHierarchy()) << "a new sticker's badge opens the collections";
    ASSERT_TRUE(list->itemViews.count(collection));
    TQV::CollectiblesListItemView* row = list->itemViews.at(collection).get();
    EXPECT_TRUE(row->ShowBadge());
    // The list drawn: every row's cover and progress bar, and the red badge on the granted book's.
    KeepShot(canvas, "list_" + shot);
    const Engine::Color32 panel = canvas.PixelAt(CentreOf(list->gameObject()->GetComponent<Engine::RectTransform>()));
    for (const auto& [id, each] : list->itemViews) {
      if (!each || !each->gameObject()->activeInHierarchy()) continue;
      ASSERT_TRUE(each->coverImage && each->coverImage->sprite) << id;
      EXPECT_TRUE(each->coverImage->sprite->known) << id;
      EXPECT_FALSE(Near(canvas.PixelAt(CentreOf(each->coverImage.get())), (uint32_t(panel.r) << 16) | (uint32_t(panel.g) << 8) | panel.b))
          << id << "'s cover is not drawn";
    }
    ASSERT_TRUE(row->badgeContainer && row->badgeContainer->activeInHierarchy());
    const Engine::Color32 badge = canvas.PixelAt(CentreOf(row->badgeContainer->GetComponent<Engine::RectTransform>()));
    EXPECT_GT(badge.r, badge.g + 60) << int(badge.r) << "," << int(badge.g) << "," << int(badge.b);
    tap(CentreOf(row->itemButton.get()));
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    KeepShot(canvas, shot);
    EXPECT_FALSE(row->ShowBadge());
    ASSERT_TRUE(list->bookOpen);
    TQV::CollectiblesBookView* open = list->bookView.get();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->currentPage, expectedPage);
    ASSERT_NE(open->StickerOf(sticker), nullptr);
    EXPECT_TRUE(open->StickerOf(sticker)->IsNew());
    // Drawn: the new sticker's pink banner, its picture unlike the numbered silhouette beside it.
    TQV::CollectibleNode* found = open->StickerOf(sticker);
    ASSERT_TRUE(found->newBanner && found->image);
    const Engine::Color32 banner = canvas.PixelAt(CentreOf(found->newBanner.get()));
    EXPECT_GT(banner.r, banner.g + 60) << int(banner.r) << "," << int(banner.g) << "," << int(banner.b);
    ASSERT_FALSE(other.empty());
    TQV::CollectibleNode* missing = open->StickerOf(other);
    ASSERT_TRUE(missing != nullptr && missing->stickerNum);
    EXPECT_EQ(missing->stickerNum->text.rfind('#', 0), 0u) << missing->stickerNum->text;
    const Engine::Color32 shadow = canvas.PixelAt(CentreOf(missing->image.get()));
    EXPECT_FALSE(Near(canvas.PixelAt(CentreOf(found->image.get())), (uint32_t(shadow.r) << 16) | (uint32_t(shadow.g) << 8) | shadow.b));
  }
};

// A completed book's popup over the menu: its title, the avatar the book unlocks and the tier's
// coins, drawn in the window under the reward's own panel, which adds its collect button.
TEST_F(StickerBookWindow, TheCollectionCompletedPopupShowsTheBooksAvatarAndCoins) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_NE(StartToMenu(), nullptr);
  const auto books = CollectibleListViewModel::Instance();
  ASSERT_TRUE(books && !books->collections.empty());
  ArgBundle args;
  args.PutString("CollectionId", books->collections.front()->collectionId);
  args.PutInt("Tier", 0);
  Ports::Popups().ShowPopup("CollectionCompletedPopup", args);
  auto* popup = WaitForTop<TQV::CollectionCompletedPopup>();
  ASSERT_NE(popup, nullptr);
  runtime.AdvanceTime(1.5);
  runtime.RunFrames(3);
  KeepShot(canvas, "sticker_collection_completed.png");
  ASSERT_TRUE(popup->avatarObject && popup->avatarObject->activeInHierarchy()) << "the book unlocks no avatar";
  ASSERT_TRUE(popup->avatarIcon && popup->avatarIcon->sprite && popup->avatarIcon->sprite->known);
  EXPECT_NE(popup->avatarIcon->sprite->name, "menu_avatar_default");
  ASSERT_TRUE(popup->rewardCoinsText);
  EXPECT_FALSE(popup->rewardCoinsText->text.empty());
  // The avatar's picture is drawn: its centre is not the panel's colour beside it.
  const Engine::Vector2 at = CentreOf(popup->avatarIcon.get());
  const Engine::Color32 beside = canvas.PixelAt({at.x + 200.0f, at.y});
  EXPECT_FALSE(Near(canvas.PixelAt(at), (uint32_t(beside.r) << 16) | (uint32_t(beside.g) << 8) | beside.b));
  // Nothing dims the popup the panel celebrates: its paper reads light.
  EXPECT_GT(beside.r + beside.g + beside.b, 600) << int(beside.r) << "," << int(beside.g) << "," << int(beside.b);
  // The reward's panel stands over it with its green continue cue, the whole screen its button.
  auto* panel = Engine::Object::FindObjectOfType<TQV::UI::UIRewardPanelHandler>();
  ASSERT_NE(panel, nullptr);
  Engine::Button* tap = panel->buttonWaitUntilTap.get();
  ASSERT_TRUE(tap != nullptr && tap->gameObject()->activeInHierarchy());
  Engine::Transform* cue = tap->transform()->Find("Continue");
  ASSERT_NE(cue, nullptr);
  const Engine::Color32 green = canvas.PixelAt(LeftOf(cue->GetComponent<Engine::RectTransform>()));
  EXPECT_GT(green.g, green.r + 40) << int(green.r) << "," << int(green.g) << "," << int(green.b);
}

TEST_F(StickerBookWindow, TheBadgedRowPressedByMouseOpensTheStickersPage) {
  OpensOnTheBadgedPage(MouseTaps(canvas, runtime), "sticker_book_mouse.png");
}

TEST_F(StickerBookWindow, TheBadgedRowTouchedOpensTheStickersPage) {
  OpensOnTheBadgedPage(FingerTaps(canvas, runtime), "sticker_book_touch.png");
}

}  // namespace
}  // namespace Dwimbles
