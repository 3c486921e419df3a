/*
 * Checks the rows and panels on small hand-built trees in which just the parts under test are
 * filled in. Sprites carry a name and nothing else, since the lookups go by name, and the checks
 * read names, positions, parents and active flags back. The card tests share a fixture with a fake
 * social manager that counts invitations. Several tests refill the same row or card on purpose, so
 * the order of their steps matters.
 */
#include "ui/legacy/LevelWindowPanels.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/ui/RectTransform.h"
#include "ui/legacy/testing/LegacyTestSupport.h"

namespace {

using LevelWindowRows::SpriteList;
using LevelWindowRows::SpriteRef;

// A name is all the lookups compare, so no picture data is needed.
SpriteRef Named(const std::string& name) {
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->name = name;
  return sprite;
}

// Puts every part on an object of its own, so hiding one does not hide its neighbours.
template <typename C>
C* Add(Engine::Transform* parent, const std::string& name) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  return rect->gameObject()->AddComponent<C>();
}

class LevelWindowPanelsTest : public LegacyTesting::LegacyTest {};

TEST_F(LevelWindowPanelsTest, StoreRowsPickTheirIconsAndTheDarkBlueText) {
  Engine::RectTransform* root = Engine::CreateUiObject("Row");
  auto* row = root->gameObject()->AddComponent<ItemPanelItemRenderer>();
  row->title = Add<Engine::Text>(root, "Title");
  row->costTxt = Add<Engine::Text>(root, "Cost");
  row->numCurrency = Add<Engine::Text>(root, "Num");
  row->videoText = Add<Engine::Text>(root, "Video");
  row->currencyIcon = Add<Engine::Image>(root, "Currency");
  row->moneyIcon = Add<Engine::Image>(root, "Money");
  row->currencyIcons = {Named("coin"), Named("star")};
  // Includes "iap_11" and "iap_12", so the star and coin expected for those rows prove that the
  // default picture was replaced and not merely missing.
  for (int32_t i = 0; i <= 15; ++i) row->moneyIcons.push_back(Named("iap_" + std::to_string(i)));

  struct Case {
    int32_t index;
    bool video;             // the description shows as video text
    const char* currency;   // the currency icon, when the description shows beside it
    const char* money;      // the money icon
  };
  // One index for every branch: stars, coins, the two video rows and a row beyond them.
  const Case cases[] = {{3, false, "star", "iap_3"},
                        {8, false, "coin", "iap_8"},
                        {11, true, nullptr, "star"},
                        {12, true, nullptr, "coin"},
                        {15, true, nullptr, "iap_15"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    row->SetEntryDetails("Pack", "$0.99", "50", c.index);
    EXPECT_EQ(row->title->text, "Pack");
    EXPECT_EQ(row->costTxt->text, "$0.99");
    EXPECT_EQ(row->videoText->gameObject()->activeSelf(), c.video);
    EXPECT_EQ(row->numCurrency->gameObject()->activeSelf(), !c.video);
    EXPECT_EQ((c.video ? row->videoText : row->numCurrency)->text, "50");
    // Video rows hide the currency icon and leave its old picture, so there is nothing to compare.
    if (c.currency) {
      EXPECT_EQ(row->currencyIcon->sprite->name, c.currency);
    }
    ASSERT_NE(row->moneyIcon->sprite, nullptr);
    EXPECT_EQ(row->moneyIcon->sprite->name, c.money);
  }
  // Dark blue, not the white the unscaled channels would give.
  EXPECT_NEAR(row->videoText->color.r, 47.0f / 255.0f, 1e-6);
  // The colour was set by the first case, index 3, and outlives the later refills; the video
  // text's colour likewise comes from index 11.
  EXPECT_NEAR(row->numCurrency->color.b, 96.0f / 255.0f, 1e-6);
}

// The portrait stays null, so each fill also goes through the skipping of a missing part.
class PlayerCardTest : public LegacyTesting::LegacyTest {
 protected:
  void SetUp() override {
    LegacyTest::SetUp();
    Preload();  // the level window's component, which opens the invite dialog
    social = std::make_shared<FakeSocialManager>();
    // Stands in for the real manager, so an opened invitation shows as a count.
    hub->socialManager = social;
    Engine::RectTransform* root = Engine::CreateUiObject("Card");
    card = root->gameObject()->AddComponent<PlayerCardListItem>();
    card->inviteText = Add<Engine::Text>(root, "Invite");
    card->inviteBtn = Add<Engine::Button>(root, "InviteBtn");
    card->playerRank = Add<Engine::Text>(root, "Rank");
    card->playerName = Add<Engine::Text>(root, "Name");
    card->playerScore = Add<Engine::Text>(root, "Score");
    card->lifeButton = Add<Engine::Button>(root, "Life");
    card->cardBG = Add<Engine::Image>(root, "BG");
    // Not among cardBGs, so a background that was left untouched can be told from one that was
    // chosen.
    card->cardBG->sprite = Named("template");
    card->cardBGs = {Named("facebook"), Named("Leader"), Named("Me")};
  }
  std::shared_ptr<FakeSocialManager> social;
  PlayerCardListItem* card = nullptr;
};

TEST_F(PlayerCardTest, RanksTakeTheirBackgrounds) {
  struct Case {
    int32_t rank;
    const char* id;
    const char* background;
  };
  // The order counts: the second case picks no background and still expects the "Leader" left by
  // the first. The third has the same rank but an empty id and so becomes "Me".
  for (const Case c : {Case{1, "p1", "Leader"}, Case{4, "p4", "Leader"}, Case{4, "", "Me"}, Case{-1, "", "facebook"}}) {
    card->SetEntryDetails("Ann", c.rank, 1200, false, "", c.id);
    EXPECT_EQ(card->cardBG->sprite->name, c.background) << c.rank << " '" << c.id << "'";
    EXPECT_EQ(card->playerScore->text, "1200");
  }
  // Rank 4 with a player id keeps what the card had.
  card->cardBG->sprite = Named("template");
  // Starting from "template" shows that the card keeps any picture, and not that it falls back to
  // "Leader".
  card->SetEntryDetails("Ann", 4, 10, false, "", "p4");
  EXPECT_EQ(card->cardBG->sprite->name, "template");
}

TEST_F(PlayerCardTest, TheInviteCardOpensTheDialogFromBothButtons) {
  // The invite look hides the life button, yet canSendLife is true and brings it back, so both
  // buttons can be pressed.
  card->SetEntryDetails("", -1, 0, true, "", "");
  EXPECT_TRUE(card->inviteBtn->gameObject()->activeSelf());
  EXPECT_TRUE(card->lifeButton->gameObject()->activeSelf());
  EXPECT_FALSE(card->playerName->gameObject()->activeSelf());
  card->inviteBtn->onClick.Invoke();
  card->lifeButton->onClick.Invoke();
  // Two presses, two invitations: on this card neither press detaches its handler.
  EXPECT_EQ(social->invites, 2);
}

TEST_F(PlayerCardTest, ASecondLifePressDoesNothing) {
  // Rank 2 with an id leaves the "template" background, so a press takes the life branch and no
  // invitation may be counted.
  card->SetEntryDetails("Bo", 2, 50, true, "", "p2");
  int32_t presses = 0;
  // The test's own listener has to survive the card's removal of its handler, which is why it
  // counts both presses.
  card->lifeButton->onClick.AddListener([&] { ++presses; });
  card->lifeButton->onClick.Invoke();
  card->SetEntryDetails("Bo", 2, 50, true, "", "p2");  // a refill attaches no second handler
  card->lifeButton->onClick.Invoke();
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(social->invites, 0);
}

TEST_F(LevelWindowPanelsTest, FooterAndTargetsStandWhereTheMenusPutThem) {
  Engine::RectTransform* body = Engine::CreateUiObject("Body");
  auto* buttons = body->gameObject()->AddComponent<LWButtonPanel>();
  buttons->nextBtn = Add<Engine::Button>(body, "Next");
  buttons->replayBtn = Add<Engine::Button>(body, "Replay");
  Engine::RectTransform* footer = Engine::CreateUiObject("Footer");
  buttons->SetBaseFooterButtonsUI(footer, true, true, 200, 200);
  // 200 - 90 = 110 for the next button, mirrored for replay.
  EXPECT_EQ(buttons->nextBtn->transform()->localPosition().x, 110);
  EXPECT_EQ(buttons->replayBtn->transform()->localPosition().x, -110);
  EXPECT_EQ(buttons->nextBtn->transform()->localPosition().y, -280);
  EXPECT_EQ(buttons->nextBtn->transform()->parent(), footer);
  // The replay button is now alone, so its new width of 300 has no effect on its place in the
  // middle.
  buttons->SetBaseFooterButtonsUI(footer, false, true, 200, 300);
  EXPECT_FALSE(buttons->nextBtn->gameObject()->activeSelf());
  EXPECT_EQ(buttons->replayBtn->transform()->localPosition().x, 0);
  buttons->SetBaseFooterButtonsUI(footer, false, false, 200, 200);
  // The panel sits on body, so that is where the buttons return.
  EXPECT_EQ(buttons->replayBtn->transform()->parent(), body);

  auto* top = body->gameObject()->AddComponent<LWTopPanel>();
  top->target1 = Engine::CreateUiObject("T1", body)->gameObject();
  top->target2 = Engine::CreateUiObject("T2", body)->gameObject();
  top->SetTargetsUI(true, true);
  EXPECT_EQ(top->target1->transform()->localPosition(), (Engine::Vector3{17, 10, 0}));
  EXPECT_EQ(top->target2->transform()->localPosition(), (Engine::Vector3{17, -80, 0}));
  // The remaining target moves from its place in the pair to the middle.
  top->SetTargetsUI(true, false);
  EXPECT_EQ(top->target1->transform()->localPosition(), (Engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(top->target2->activeSelf());
}

TEST_F(LevelWindowPanelsTest, MarksAndLookups) {
  Engine::RectTransform* root = Engine::CreateUiObject("Middle");
  auto* middle = root->gameObject()->AddComponent<LWMiddlePanel>();
  middle->scoreBorder = Add<Engine::Image>(root, "Border");
  middle->scoreFlowerPassImg = Engine::CreateUiObject("Pass", root)->gameObject();
  middle->scoreFlowerFailImg = Engine::CreateUiObject("Fail", root)->gameObject();
  middle->scoreBorderImgs = {Named("green"), Named("red"), Named("pink")};
  middle->SetScoreBGFlowerUI("lose");
  EXPECT_EQ(middle->scoreBorder->sprite->name, "red");
  EXPECT_FALSE(middle->scoreFlowerPassImg->activeSelf());
  EXPECT_TRUE(middle->scoreFlowerFailImg->activeSelf());
  // Neither win nor lose, so the red border and the fail flower of the call before must both go.
  middle->SetScoreBGFlowerUI("draw");
  EXPECT_EQ(middle->scoreBorder->sprite->name, "pink");
  EXPECT_FALSE(middle->scoreFlowerFailImg->activeSelf());

  middle->boosterSprites = {Named("booster_0"), Named("booster_1")};
  EXPECT_EQ(middle->GetBoosterSpriteIndex("booster_1"), 1);
  // A name no booster picture bears names no booster, not the first one.
  EXPECT_EQ(middle->GetBoosterSpriteIndex("stranger"), -1);
  EXPECT_TRUE(log.Has("No booster picture named stranger", Engine::LogType::Warning));
  // Two sprites fill indexes 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(middle->GetBoosterSprite(2), nullptr);

  auto* top = root->gameObject()->AddComponent<LWTopPanel>();
  // "rubble" stands before "MudIcon" and both fit mud, so a search that stopped at the first match
  // would fail below.
  top->objectiveSprites = {Named("ScoreAttackIcon"), Named("rubble"), Named("MudIcon")};
  EXPECT_EQ(top->GetObjectiveSprite("ScoreAttack")->name, "ScoreAttackIcon");
  EXPECT_EQ(top->GetObjectiveSprite("Mud")->name, "MudIcon");  // the last match
}

}  // namespace
