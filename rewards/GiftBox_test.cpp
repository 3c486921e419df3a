/*
 * Runs the gift boxes in a headless engine, from filling the reward rows to claiming, blasting and
 * flying apart. The fixture puts a fake store and a recording account in place, loads a small
 * daily-bonus table, registers the templates and creates the popup the boxes refer to. The tests
 * then claim a box and move time forward by hand, checking its state at chosen moments of the
 * animation. Those moments are cumulative within a test, so a changed clip length or delay can
 * shift several checks at once.
 */
#include "rewards/GiftBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/rx/MessageBroker.h"
#include "rewards/CoinsHolder.h"
#include "rewards/CoinsHolderTemplates.h"
#include "rewards/EnableNumberOfRewardItems.h"
#include "rewards/GiftBoxTemplates.h"
#include "rewards/SelectGiftBox.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/testing/RecordingAccountService.h"
#include "foundation/assets/SpritesContainer.h"
#include "foundation/data/DateUtils.h"
#include "platform/playfab/CatalogModels.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV {
namespace {

namespace Models = ::TQV::PlayFabService::Api::Models;
using State = DailyBonusPopup::OpenGiftState;

// Holds each sticker grant until the test answers it.
class StickerAccount : public RecordingAccountService {
 public:
  std::vector<Callback<Models::GrantCollectibleRewardResult>> grants;
  void GrantCollectibleReward(const Models::GrantCollectibleRewardRequest&,
                              Callback<Models::GrantCollectibleRewardResult> onResponse) override {
    // Keeping the callback instead of calling it leaves the claim pending, and the length of the
    // list tells how many requests were sent.
    grants.push_back(std::move(onResponse));
  }
};

// Seven days with the same three prizes. The third alone has a Collectible entry, which makes it
// the sticker day.
constexpr const char* kDailyRewards = R"({"DailyBonus": [{"Days": [
  {"CatalogItemId": "daily.good", "MediumReward": "daily.medium", "BadReward": "daily.bad"},
  {"CatalogItemId": "daily.good", "MediumReward": "daily.medium", "BadReward": "daily.bad"},
  {"CatalogItemId": "daily.good", "MediumReward": "daily.medium", "BadReward": "daily.bad", "Collectible": {"weights": [1]}},
  {"CatalogItemId": "daily.good", "MediumReward": "daily.medium", "BadReward": "daily.bad"},
  {"CatalogItemId": "daily.good", "MediumReward": "daily.medium", "BadReward": "daily.bad"},
  {"CatalogItemId": "daily.good", "MediumReward": "daily.medium", "BadReward": "daily.bad"},
  {"CatalogItemId": "daily.good", "MediumReward": "daily.medium", "BadReward": "daily.bad"}]}]})";

// Every item gets a count of 2 and a duration of 0. Items and VirtualCurrencies stay unset when
// their list is empty, so Make({}, {{"HE", 3}}) is a bundle without any item list.
Bundle Make(const std::vector<std::string>& items, std::map<std::string, uint32_t> currencies = {}) {
  Bundle bundle;
  std::vector<BundleItem> list;
  for (const auto& item : items) list.push_back(BundleItem{item + ".id", item, 2, 0});
  if (!list.empty()) bundle.Items = list;
  if (!currencies.empty()) bundle.VirtualCurrencies = currencies;
  return bundle;
}

// Common world for the tests. The raw pointers refer to objects the constructor creates, while the
// two bundles live in the fixture itself and are lent to the fake store.
class GiftBoxes : public ::testing::Test {
 protected:
  // Declared before storePort, because members are built in declaration order and the port takes
  // this pointer.
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  GiftBoxes() : runtime(0.02) {
    UseOfflineTestAccount<StickerAccount>(account);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app->boosterSprites = RewardPanelTemplates::RewardSprites();
    RewardPanelTemplates::Register();
    GiftBoxTemplates::Register();
    CoinsHolderTemplates::Register();
    // Two slots, an item and coins. Tests that expect a two-cell row or two rewards in flight rely
    // on this.
    good = Make({"HammerBooster"}, {{"CO", 100}});
    good.CatalogItemId = "daily.good";
    bad.CatalogItemId = "daily.bad";
    // Written out because Make would give the item a count of 2.
    bad.Items = std::vector<BundleItem>{{"bomb", "FizzlitBomb", 1, 0}};
    // Returns pointers into the fixture, so they are valid only while it lives, and a test that
    // edits a bundle changes what the store answers. The good and medium prizes share one bundle;
    // an unknown id gives null.
    store->bundleByItemId = [this](const std::string& id) -> const Bundle* {
      return id == "daily.good" || id == "daily.medium" ? &good : id == "daily.bad" ? &bad : nullptr;
    };
    // The tables must load before the popup below is created, and a failed load is reported here,
    // not as odd results in the tests.
    EXPECT_TRUE(TuningData::Instance().Load(
        TitleDataMap{{"DailyLoginReward", kDailyRewards},
                     {"TitleConstants", R"({"CollectiblesUnlockLevel": 0})"},
                     {"Collectibles", R"({"Collections": [{"id": "book", "items": [{"id": "s1"}]}]})"}},
        true));
    popup = Engine::GameObject::Create("DailyBonus")->AddComponent<DailyBonusPopup>();
    hub->levelInfo->SetSelectedLevelIndex(5);  // past the sticker level
    runtime.RunFrames(1);
  }
  // The tuning data and the test account are reached globally, so they are released here to keep
  // one test's setup out of the next.
  ~GiftBoxes() override {
    TuningData::Destroy();
    ReleaseOfflineTestAccount();
  }
  // Creates a box by its template name, so the templates must be registered first. The popup's
  // current day and the box's day are set together to agree.
  SelectGiftBox* PickBox(int32_t day, const std::string& prize = "good") {
    popup->currentDay = day;
    auto* box = Engine::Object::Instantiate(std::string(GiftBoxTemplates::PickGiftBox))->GetComponent<SelectGiftBox>();
    box->bonusPopup = popup;
    box->RewardDay = day;
    box->typeOfPrize = prize;
    // Off centre on purpose, so that a box that moves to the centre has a distance to cover.
    box->transform()->SetLocalPosition({300.0f, 0.0f, 0.0f});
    return box;
  }
  static GiftCombo* Row(Engine::GameObject* object) { return object != nullptr ? object->GetComponent<GiftCombo>() : nullptr; }
  std::shared_ptr<const Engine::Sprite> Sprite(const std::string& label) const { return app->boosterSprites->GetSpriteByLabel(label); }

  Engine::HeadlessRuntime runtime;
  StickerAccount* account = nullptr;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  DailyBonusPopup* popup = nullptr;
  Bundle good;
  Bundle bad;
};

// Each case lists the row expected to show and, slot by slot, its sprites, texts and object names.
// Items come before currencies. The coin cell is renamed "CO" and the unlimited-lives cell
// "Heart"; the others keep "Cell" and their index, even for lives.
TEST_F(GiftBoxes, BundlesFillTheRowOfTheirSlotCount) {
  const struct {
    const char* name;
    Bundle bundle;
    int32_t row;
    std::vector<std::string> sprites;
    std::vector<std::string> texts;
    std::vector<std::string> names;
  } cases[] = {
      {"two items and coins", Make({"HammerBooster", "SwapBooster"}, {{"CO", 500}}), 3,
       {"HammerBooster", "SwapBooster", "CO"}, {"2", "2", "500"}, {"Cell0", "Cell1", "CO"}},
      {"an item, coins and lives", Make({"HammerBooster"}, {{"CO", 50}, {"HE", 2}}), 3, {"HammerBooster", "CO", "HE"},
       {"2", "50", "2"}, {"Cell0", "CO", "Cell2"}},
      {"lives alone", Make({}, {{"HE", 3}}), 1, {"HE"}, {"3"}, {"Cell0"}},
      {"unlimited lives", Make({"UnlimitedLivesBooster"}), 1, {"UnlimitedLivesBooster"}, {"2"}, {"Heart"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new box per case, so no row or reward left by the case before can satisfy the checks.
    auto* box = GiftBoxTemplates::BuildBonusGiftBox()->GetComponent<GiftBox>();
    EnableNumberOfRewardItems::EnableRewardItems(c.bundle, box);
    for (int32_t k = 1; k <= 5; ++k) EXPECT_EQ(box->combo(k)->activeSelf(), k == c.row) << k;
    GiftCombo* row = Row(box->combo(c.row));
    ASSERT_EQ(box->rewardItems.size(), c.sprites.size());
    for (size_t i = 0; i < c.sprites.size(); ++i) {
      EXPECT_EQ(row->rewards[i].giftImage->sprite, Sprite(c.sprites[i])) << i;
      EXPECT_EQ(row->rewards[i].giftCount->text, c.texts[i]) << i;
      EXPECT_EQ(box->rewardItems[i]->name, c.names[i]) << i;
    }
  }
  auto* box = GiftBoxTemplates::BuildBonusGiftBox()->GetComponent<GiftBox>();
  EnableNumberOfRewardItems::EnableRewardItems(Make({"A", "B", "C", "D", "E"}, {{"CO", 1}}), box);
  EXPECT_TRUE(box->rewardItems.empty());  // six things: no row, nothing flies
  // An item with a duration shows that time, here 3600 seconds, after a heart-sprite tag in place
  // of its count of 1.
  EXPECT_EQ(EnableNumberOfRewardItems::ItemAmount(BundleItem{"t", "UnlimitedLivesBooster", 1, 3600}),
            "<sprite=7>" + DateUtils::GetCompactReadableTimeDuration(3600, 2));
}

// The bad bundle has one slot and uses the first hint, with the dynamite replacing both picture
// and count. The good bundle has two slots and uses the second hint.
TEST_F(GiftBoxes, HintsPreviewOneOrTwoSlotsAndTheBadPrizeShowsItsDynamite) {
  SelectGiftBox* box = PickBox(2, "bad");
  box->GetRewardImage();
  GiftCombo* hint = Row(box->showHint1.get());
  EXPECT_EQ(box->selectedCombo.get(), hint);
  EXPECT_TRUE(hint->rewards[0].specilItem->activeSelf());
  EXPECT_FALSE(hint->rewards[0].giftImage->enabled());
  EXPECT_EQ(hint->rewards[0].giftCount->text, "");

  SelectGiftBox* goodBox = PickBox(2);
  goodBox->GetRewardImage();
  EXPECT_EQ(goodBox->selectedCombo.get(), Row(goodBox->showHint2.get()));
  EXPECT_TRUE(goodBox->rewardItems.empty());  // a preview flies nothing
}

// Day 3 carries the sticker, so the claim sends a grant and the box must stay unopened until the
// answer comes.
TEST_F(GiftBoxes, AStickerDayWaitsForTheGrantAndASecondClaimSendsNothing) {
  SelectGiftBox* box = PickBox(3);
  int heard = 0;
  box->ClaimGift([&](SelectGiftBox*) { ++heard; });
  ASSERT_EQ(account->grants.size(), 1u);
  EXPECT_TRUE(box->waitingOnSticker);
  EXPECT_EQ(box->giftState, State::None);
  // Both claims raise the same counter, and the box is still waiting, so neither a second request
  // nor any callback may show up.
  box->ClaimGift([&](SelectGiftBox*) { ++heard; });
  EXPECT_EQ(account->grants.size(), 1u);
  EXPECT_EQ(heard, 0);
  // Answers the held grant with an error object and no result.
  account->grants.front()(::TQV::PlayFabService::PlayFabServiceResponse<Models::GrantCollectibleRewardResult>{
      ::TQV::PlayFabService::PlayFabServiceError{}, std::nullopt});  // a failure still opens the box
  EXPECT_FALSE(box->waitingOnSticker);
  EXPECT_EQ(box->giftState, State::Open);
  EXPECT_EQ(heard, 2);  // in place, then opened
  // By now the box has a coins layer and has been moved under it.
  ASSERT_TRUE(box->coinsHolder);
  EXPECT_EQ(box->transform()->parent(), box->coinsHolder->transform());
}

// The two checks bracket the seventh day's move: still under way at 0.4 seconds, finished by 0.6.
// Day 9 goes straight to Open within the claim call. Both claims pass a null callback, which must
// be accepted.
TEST_F(GiftBoxes, TheSeventhDayMovesToTheCentreFirstAndLaterDaysOpenAtOnce) {
  SelectGiftBox* seventh = PickBox(7);
  seventh->ClaimGift(nullptr);
  EXPECT_EQ(seventh->giftState, State::Moving);
  runtime.AdvanceTime(0.4);
  EXPECT_EQ(seventh->giftState, State::Moving);
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(seventh->giftState, State::Open);

  SelectGiftBox* ninth = PickBox(9);
  ninth->ClaimGift(nullptr);
  EXPECT_EQ(ninth->giftState, State::Open);
  EXPECT_FALSE(ninth->questionMark->activeSelf());
}

TEST_F(GiftBoxes, AnOpenedBoxClaimsItsSlotsIntoTheHeaderAndAnnouncesTheBonus) {
  SelectGiftBox* box = PickBox(2);
  // The row is filled before the claim, so the number of slots to collect is known: the booster
  // first, the coins second.
  EnableNumberOfRewardItems::EnableRewardItems(good, box);
  ASSERT_EQ(box->rewardItems.size(), 2u);
  int collected = 0;
  Rx::MessageBroker::Default().Receive<DailyBonusPopup::DailyBonusRewardCollected>().Subscribe(
      [&](const DailyBonusPopup::DailyBonusRewardCollected&) { ++collected; }).AddTo(app);
  box->ClaimGift([](SelectGiftBox*) {});
  runtime.AdvanceTime(1.0);  // the opening clip ends
  ASSERT_TRUE(box->coinsHolder);
  // Refs are kept to the layer and, further down, to the coins, because both are checked after the
  // box has handed them on; a Ref turns false once its object is destroyed.
  Engine::Ref<Engine::GameObject> layer(box->coinsHolder->gameObject());
  ASSERT_TRUE(box->coinsHolder->buttonClaim->activeSelf());
  EXPECT_TRUE(box->coinsHolder->buttonClaim->GetComponent<Engine::Button>()->IsInteractable());
  Engine::Ref<Engine::GameObject> coins = box->rewardItems[1];
  box->coinsHolder->buttonClaim->GetComponent<Engine::Button>()->onClick.Invoke();
  // Long enough for both slots to have been announced, yet early enough to catch the coins under
  // the collector.
  runtime.AdvanceTime(1.2);
  EXPECT_EQ(collected, 2);  // one per slot
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->transform()->parent()->gameObject()->name, "CoinsCollector");
  runtime.AdvanceTime(3.0);
  EXPECT_FALSE(layer);  // the box's own layer has closed
}

// Follows one bad box along its timeline: the dynamite is lit at 1.5 seconds, the large blast and
// text show by 4.1, the bonus is announced by 7.6 and the layer is gone by 10.1.
TEST_F(GiftBoxes, ABadBoxBlastsShowsTheBetterLuckTextAndEndsWithBlast) {
  SelectGiftBox* box = PickBox(2, "bad");
  // An empty inventory reply stands in for one kept from the server; the test later checks that
  // the box has used it up.
  app->dailyBonusResponse = System::Object(PlayFab::ClientModels::GetUserInventoryResult{});
  int collected = 0;
  Rx::MessageBroker::Default().Receive<DailyBonusPopup::DailyBonusRewardCollected>().Subscribe(
      [&](const DailyBonusPopup::DailyBonusRewardCollected&) { ++collected; }).AddTo(app);
  int heard = 0;
  box->ClaimGift([&](SelectGiftBox*) { ++heard; });
  ASSERT_TRUE(box->coinsHolder);
  Engine::Ref<Engine::GameObject> layer(box->coinsHolder->gameObject());
  EXPECT_TRUE(box->coinsHolder->fizzlitLaugh->activeSelf());
  runtime.AdvanceTime(1.5);
  GiftCombo* row = Row(box->combo1.get());
  EXPECT_TRUE(row->rewards[0].specilItem->activeSelf());  // the dynamite is lit
  runtime.AdvanceTime(2.6);
  EXPECT_TRUE(box->largeblastEffect->activeSelf());
  EXPECT_TRUE(box->betterluckNextimeText->activeSelf());
  // The bonus must not be announced while the blast is still showing.
  EXPECT_EQ(collected, 0);
  runtime.AdvanceTime(3.5);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(app->dailyBonusResponse.HasValue());  // the kept reply was loaded
  runtime.AdvanceTime(2.5);
  EXPECT_FALSE(layer);
}

// Same timing as the test above, but looks at the row: visible with the lit dynamite, hidden once
// the large blast shows.
TEST_F(GiftBoxes, TheBlastTakesTheDynamitesRowWithIt) {
  SelectGiftBox* box = PickBox(2, "bad");
  box->ClaimGift([](SelectGiftBox*) {});
  runtime.AdvanceTime(1.5);
  EXPECT_TRUE(box->combo1->activeSelf());
  runtime.AdvanceTime(2.6);
  ASSERT_TRUE(box->largeblastEffect->activeSelf());
  EXPECT_FALSE(box->combo1->activeSelf());
}

TEST_F(GiftBoxes, ThreeBoxesAfterAnAdvertFlyApartWithTheirPrizes) {
  auto* holder = GiftBoxTemplates::BuildBonusGiftBox()->GetComponent<GiftBox>();
  holder->bonusPopup = popup;
  popup->currentDay = 4;
  for (int i = 0; i < 3; ++i) {
    SelectGiftBox* box = PickBox(4);
    box->transform()->SetParent(holder->transform(), false);
    // Overrides the offset from PickBox, so all three boxes start at the holder's centre and the
    // distance they end at comes from the flight alone.
    box->transform()->SetLocalPosition(Engine::Vector3::zero());
    holder->giftBoxes.emplace_back(box);
  }
  holder->WheelEndAd();
  runtime.AdvanceTime(0.7);
  // Places and prizes follow the order of giftBoxes: the first box flies up with the bad prize,
  // the second left with the medium one, the third right with the good one.
  const Engine::Vector3 places[] = {{0.0f, 600.0f, 0.0f}, {-600.0f, 0.0f, 0.0f}, {600.0f, 0.0f, 0.0f}};
  const char* prizes[] = {"bad", "medium", "good"};
  for (int i = 0; i < 3; ++i) {
    const SelectGiftBox& box = *holder->giftBoxes[i];
    EXPECT_NEAR((box.transform()->localPosition() - places[i]).magnitude(), 0.0f, 0.5f) << i;
    EXPECT_EQ(box.typeOfPrize, prizes[i]);
    EXPECT_EQ(box.RewardDay, 4);
  }
  EXPECT_TRUE(holder->giftBoxes[0]->smallblastEffect->activeSelf());  // the bad box shows its blast at once

  const std::vector<int32_t> days = GiftBox::GetThreeRandomGiftDaysinWeek(7);
  // Must stop the test on failure, since the last check indexes three entries.
  ASSERT_EQ(days.size(), 3u);
  EXPECT_NE(std::find(days.begin(), days.end(), 7), days.end());
  // The order is random, so the checks cover membership and range. Day 7 lies outside 1 to 6 and
  // can only come from the current day.
  for (int32_t day : days) EXPECT_TRUE(day == 7 || (day >= 1 && day <= 6));
  // True if any two days match, so this demands three different days.
  EXPECT_NE(days[0] == days[1] || days[1] == days[2] || days[0] == days[2], true);
}

}  // namespace
}  // namespace Harrowind::TQV
