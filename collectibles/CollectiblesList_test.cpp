#include <gtest/gtest.h>

#include "collectibles/CollectiblesBookView.h"
#include "collectibles/CollectiblesListView.h"
#include "collectibles/testing/CollectiblesTestSupport.h"
#include "platform/rx/MessageBroker.h"

namespace Harrowind::TQV::Testing {
namespace {

class StickerListTest : public CollectiblesTest {
 protected:
  CollectiblesListView* Build() {
    list = CollectiblesTemplates::BuildList(MakeCanvas()->transform());
    runtime.RunFrames(2);
    return list;
  }
  CollectiblesListItemView* Row(const std::string& id) { return list->itemViews.at(id).get(); }
  CollectiblesBookView* Book() { return list->bookView.get(); }
  void Settle() { runtime.AdvanceTime(1.0); }

  CollectiblesListView* list = nullptr;
};

TEST_F(StickerListTest, RowsStandLastFirstWithTheirProgress) {
  for (int i = 1; i <= 7; ++i) Give("A", "a" + std::to_string(i), i <= 2 ? 1 : 0);
  Give("A", "unknown_sticker", 1);  // stored, but not in the table: not counted
  Give("C", "c1");
  Build();
  // Top to bottom C, B, A.
  EXPECT_EQ(Row("C")->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(Row("B")->transform()->GetSiblingIndex(), 1);
  EXPECT_EQ(Row("A")->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(Row("A")->progressText->text, "7 / 20");
  EXPECT_FLOAT_EQ(Row("A")->progressBar->Percentage(), 9.0f / 40.0f);
  EXPECT_TRUE(Row("A")->progressContainer->activeSelf());
  EXPECT_FALSE(Row("A")->completedContainer->activeSelf());
  EXPECT_EQ(Row("B")->progressText->text, "0 / 2");
  // A one-tier book with its sticker is complete in every tier: completed mark and premium look.
  EXPECT_TRUE(Row("C")->completedContainer->activeSelf());
  EXPECT_TRUE(Row("C")->IsPremium());
  EXPECT_FALSE(Row("A")->IsPremium());
  EXPECT_EQ(Row("A")->titleText->text, "id_sticker_book_1");  // no texts loaded: the key
  EXPECT_EQ(Row("A")->tutorialOverlay->uid, "B_A");
}

TEST_F(StickerListTest, ABadgeShowsUntilItsRowIsTappedAndTheBookOpensOnTheLaterBadgesPage) {
  Give("A", "a3");
  Give("A", "a9");
  Badge("A", "a3");
  Badge("A", "a9");
  Badge("B", "b1");
  Build();
  EXPECT_TRUE(Row("A")->ShowBadge());
  EXPECT_TRUE(Row("B")->ShowBadge());
  EXPECT_FALSE(Row("C")->ShowBadge());

  // Tapped by touch: the badge goes at once, before the backend answers.
  account->clearBadgesReply = {std::nullopt, std::nullopt};
  TapOn(Row("A")->itemButton.get());
  runtime.RunFrames(1);
  EXPECT_FALSE(Row("A")->ShowBadge());
  EXPECT_TRUE(list->bookOpen);
  EXPECT_FALSE(list->bookListContainer->activeSelf());
  ASSERT_EQ(account->clearBadgesRequests.size(), 1u);
  EXPECT_EQ(account->clearBadgesRequests[0].Type, "collectibles");
  EXPECT_EQ(account->clearBadgesRequests[0].Data, (std::map<std::string, std::string>{{"collectionId", "A"}}));
  // The later badge's sticker (a9, page 2) is the new one.
  EXPECT_EQ(Book()->currentPage, 1);
  EXPECT_EQ(Book()->pageIndicator->text, "2/3");
  EXPECT_TRUE(Book()->StickerOf("a9")->IsNew());
  EXPECT_FALSE(Book()->StickerOf("a3")->IsNew());
  EXPECT_EQ(Book()->StickerOf("a1")->image->color, Book()->StickerOf("a2")->image->color);

  // Badges changing without B clear its badge too.
  NotificationBadgeData none;
  hub->playerData->SetBadges(none);
  EXPECT_FALSE(Row("B")->ShowBadge());

  Book()->CloseBook();
  EXPECT_FALSE(list->bookOpen);
  EXPECT_TRUE(list->bookListContainer->activeSelf());
}

TEST_F(StickerListTest, PagesTurnWithTheirButtonsAndTheIndicator) {
  Give("A", "a14", 1);
  Build();
  list->OpenBook("A");
  Settle();
  CollectiblesBookView* book = Book();
  EXPECT_EQ(book->pageIndicator->text, "1/3");
  // The fill bar shows the share of stickers found: 1 of 20.
  EXPECT_FLOAT_EQ(book->fillBar->frameArea->GetComponent<Engine::Image>()->fillAmount(), 1.0f / 20.0f);
  EXPECT_FALSE(book->backPageButton->gameObject()->activeSelf());
  EXPECT_TRUE(book->nextPageButton->gameObject()->activeSelf());
  EXPECT_TRUE(book->StickerOf("a1")->gameObject()->activeSelf());
  EXPECT_FALSE(book->StickerOf("a14")->gameObject()->activeSelf());
  book->GoNextPage();
  book->GoNextPage();
  book->GoNextPage();  // no page beyond the last
  Settle();
  EXPECT_EQ(book->pageIndicator->text, "3/3");
  EXPECT_TRUE(book->backPageButton->gameObject()->activeSelf());
  EXPECT_FALSE(book->nextPageButton->gameObject()->activeSelf());
  EXPECT_TRUE(book->StickerOf("a14")->gameObject()->activeSelf());
  EXPECT_FALSE(book->StickerOf("a1")->gameObject()->activeSelf());

  // Entries without a place take no number and leave no gap: a14 follows a12 as #13.
  EXPECT_EQ(book->StickerOf("a12")->stickerNum->text, "#12");
  EXPECT_EQ(book->StickerOf("a14")->stickerNum->text, "#13");
  EXPECT_EQ(book->StickerOf("a13"), nullptr);
  EXPECT_EQ(book->StickerOf("ghost"), nullptr);
  // The sticker on two pages is found on the later by the book, on the first by the view models.
  EXPECT_EQ(book->FindItemPage("a2"), 2);
  EXPECT_EQ(books->GetItemView("A", "a2")->nodeId, "slot_2");
  // Collected shows the picture, premium in its look; the others their silhouette.
  EXPECT_FALSE(book->StickerOf("a14")->IsMasked());
  EXPECT_FALSE(book->StickerOf("a14")->maskObject->activeSelf());
  EXPECT_TRUE(book->StickerOf("a15")->IsMasked());
  EXPECT_TRUE(book->StickerOf("a15")->maskObject->activeSelf());
  EXPECT_EQ(book->StickerOf("a14")->image->color, *book->StickerOf("a14")->premiumMaterial);
}

// The pages share the book's six places: a page of two stickers shows two frames, not four empty
// ones beside them, and a full page shows all six again.
TEST_F(StickerListTest, APageShowsOnlyThePlacesItPutsStickersIn) {
  Build();
  list->OpenBook("B");
  Settle();
  const auto shown = [this] {
    std::string places;
    for (const auto& [id, place] : Book()->stickerNodeLocations)
      if (place && place->activeSelf()) places += (places.empty() ? "" : " ") + id;
    return places;
  };
  ASSERT_EQ(Book()->stickerNodeLocations.size(), 6u);
  EXPECT_EQ(shown(), "slot_1 slot_2");
  EXPECT_TRUE(Book()->StickerOf("b2")->gameObject()->activeInHierarchy());
  Book()->CloseBook();
  Settle();
  list->OpenBook("A");
  Settle();
  EXPECT_EQ(shown(), "slot_1 slot_2 slot_3 slot_4 slot_5 slot_6");
}

TEST_F(StickerListTest, StickersGrantedWhileOpenAppearAndTheBookTurnsToTheFirst) {
  Build();
  list->OpenBook("A");
  Book()->GoNextPage();
  Book()->GoNextPage();
  Settle();
  ASSERT_EQ(Book()->currentPage, 2);
  Give("A", "a4");
  Give("A", "a15");
  std::string trigger;
  Book()->animator->stateEntered.Add([&](const Engine::AnimatorStateInfo& state, int32_t) {
    if (trigger.empty() && (state.IsName("Next") || state.IsName("Back"))) trigger = state.IsName("Next") ? "Next" : "Back";
  });
  Rx::MessageBroker::Default().Publish(CollectibleProgress::CollectiblesRewardedEvent{{{"a4", 0, "A"}, {"a15", 0, "A"}}});
  Settle();
  EXPECT_EQ(trigger, "Next");
  EXPECT_EQ(Book()->currentPage, 0);
  EXPECT_EQ(Book()->pageIndicator->text, "1/3");
  EXPECT_TRUE(Book()->StickerOf("a4")->gameObject()->activeSelf());
  EXPECT_FALSE(Book()->StickerOf("a15")->gameObject()->activeSelf());
  EXPECT_TRUE(Book()->StickerOf("a4")->IsNew());
  EXPECT_TRUE(Book()->StickerOf("a4")->IsCollected());
  EXPECT_TRUE(Book()->StickerOf("a15")->IsNew());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
