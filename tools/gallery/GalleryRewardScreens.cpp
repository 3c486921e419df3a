// The reward panels as the player meets them over the world map: the plain panel with its gift box
// open, the grid of an event's rail rewards, and the sticker reward.
#include <memory>
#include <string>

#include "session/hub/GameManager.h"
#include "session/player/AccountAnswer.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelVariants.h"
#include "rewards/CoinsHolder.h"
#include "rewards/CoinsHolderTemplates.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/DailyBonusWheel.h"
#include "rewards/EnableNumberOfRewardItems.h"
#include "rewards/GiftBox.h"
#include "rewards/GiftBoxTemplates.h"
#include "rewards/SelectGiftBox.h"
#include "rewards/CustomerSupportManager.h"
#include "rewards/CustomerSupportPopup.h"
#include "rewards/WelcomeBackPopup.h"
#include "session/account/FunctionModels.h"
#include "session/hub/GameData.h"
#include "foundation/data/TimestampHelper.h"
#include "session/player/LevelInfo.h"
#include "ui/legacy/UIManager.h"
#include "session/ports/StorePort.h"

namespace Dwimbles::Gallery {

namespace {

namespace UI = Harrowind::TQV::UI;

// The panel on show; the state's leave takes it away.
Engine::Ref<Engine::GameObject>& Shown() {
  // A function-local static gives one slot that starts empty and is handed out by reference, so
  // ShowPanel and the gift box state can assign to it. It holds one panel at a time: storing a
  // second before Leave has run loses the only handle Leave has on the first.
  static Engine::Ref<Engine::GameObject> panel;
  return panel;
}

// Works with an empty slot as well, which is what it finds when a spawn returned null and the
// state ended before ShowPanel. The reset after Destroy keeps a second leave from destroying the
// same object again.
void Leave() {
  if (Shown()) Engine::Object::Destroy(Shown().get());
  Shown().reset();
}

// The item id is the class with ".gallery" behind it, so Item("HammerBooster", 2) gives
// "HammerBooster.gallery", class "HammerBooster", count 2. The last field is always 0 here;
// entries that need a value there, such as the 3600 of the unlimited lives, are written out as a
// BundleItem instead.
BundleItem Item(const std::string& itemClass, uint32_t count) { return BundleItem{itemClass + ".gallery", itemClass, count, 0}; }

// Builds a fresh bundle on each call, so the flag ShowPanel adds for one panel does not carry over
// to the next.
std::shared_ptr<ArgBundle> Args() {
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("tapButton", true);
  const GameManager* manager = GameManager::Instance();
  // The title falls back to an empty string both when there is no GameManager and when the lookup
  // yields no value.
  args->PutString("Title", manager != nullptr ? manager->GetlocalizeString("id_win_wellDone", "Well done!").value_or("") : "");
  return args;
}

// Puts the panel on show and opens it; without its gift box it lays the rewards out at once.
void ShowPanel(UI::UIRewardPanelHandler& panel, bool giftBox) {
  // The panel goes into the slot before it is initialised, so the leave can find it however far
  // the state gets afterwards.
  Shown() = panel.gameObject();
  auto args = Args();
  // The flag is put only when the box is unwanted; with giftBox true the key is absent rather than
  // false.
  if (!giftBox) args->PutBool(UI::UIRewardPanelHandler::ConstForceNotUseGiftBox, true);
  panel.InitRewardPanel(args);
}

// The player's unlimited lives, kept aside while a state shows the lives counting.
std::vector<InventoryItem>& KeptUnlimited() {
  // Filled by StageLives and emptied by RestoreLives. The items live only here in between, so a
  // state that calls StageLives needs RestoreLives as its leave.
  static std::vector<InventoryItem> kept;
  return kept;
}

// The state is staged as the account would answer it.
void StageLives(int32_t lives) {
  // Without a player nothing is staged, and the popup or header then shows whatever it has.
  PlayerData* player = GalleryStage::Player();
  if (player == nullptr) return;
  std::vector<InventoryItem> items;
  for (const InventoryItem& item : player->UserInventory.Items) {
    // Splits the inventory in two: unlimited-lives items are set aside, the rest go back with the
    // answer. Items are appended to those already kept, so staging twice before a restore does not
    // drop the first batch.
    if (item.ItemClass == "UnlimitedLivesBooster") KeptUnlimited().push_back(item);
    else items.push_back(item);
  }
  // As the account holds lives below the top: the next one on its way, part of its time gone.
  const auto held = player->Currencies.find(PlayerData::CURRENCY_HE);
  // A player with no lives entry yet gets a rate of 0 instead of a lookup past the end of the map.
  const int32_t rate = held != player->Currencies.end() ? held->second.RechargeRate : 0;
  // The interval follows from the player's own rate, so the countdown shown fits the recharge the
  // account really has.
  const int32_t interval = CurrencyData::RechargeInterval(rate);
  // The multiplication comes before the division, since 3 / 5 alone is 0 in integers. An interval
  // of 1800 puts the next life 1080 from now, as if 720 had already passed.
  ApplyAccountAnswer(*player, AccountAnswer()
                                  .WithInventory(std::move(items))
                                  .WithCurrency(PlayerData::CURRENCY_HE, lives, rate, player->GetMaxNumLives(),
                                                TimestampHelper::CurrentUTCTimestamp() + interval * 3 / 5));
}

// Hands the kept items back and sets the lives to the player's maximum, not to the count held
// before staging. With no player it returns before touching the kept items, so they stay for a
// later call.
void RestoreLives() {
  PlayerData* player = GalleryStage::Player();
  if (player == nullptr) return;
  AccountAnswer answer;
  for (InventoryItem& item : KeptUnlimited()) answer.WithItem(std::move(item));
  // Moving the items out leaves emptied elements in the vector. Without the clear, the next
  // restore would send those blanks to the account as items.
  KeptUnlimited().clear();
  ApplyAccountAnswer(*player, answer.WithLives(player->GetMaxNumLives()));
}

// Fly-in layers still running go with the state, and the daily bonus the gift boxes report to.
void LeaveFlyIns() {
  // Destroying the layer's whole game object also takes what hangs below it, such as the gift
  // boxes PickBoxes parents to its stage.
  for (auto* layer : Engine::Object::FindObjectsOfType<Harrowind::TQV::CoinsHolder>(true)) Engine::Object::Destroy(layer->gameObject());
  // Bonus creates its popups without recording them anywhere, so they are found by type here. A
  // popup opened by a daily bonus state is caught the same way.
  for (auto* popup : Engine::Object::FindObjectsOfType<Harrowind::TQV::DailyBonusPopup>(true))
    Engine::Object::Destroy(popup->gameObject());
  // A fly-in cut short can leave the displayed coins short of the real total, so the display is
  // set to the total once the layers are gone.
  if (PlayerData* player = GalleryStage::Player()) player->SetDisplayCoins(player->TotalCoins());
}

namespace TQV = Harrowind::TQV;

constexpr float kPickScale = 0.7f;

// The daily bonus on its day, as its pick-a-gift boxes read it.
TQV::DailyBonusPopup* Bonus(int32_t day) {
  // This is a bare object with the component and two fields set, not a popup opened through the
  // stage. A state that uses it needs LeaveFlyIns as its leave, or the object stays behind.
  auto* popup = Engine::GameObject::Create("DailyBonus")->AddComponent<TQV::DailyBonusPopup>();
  popup->currentDay = day;
  popup->currentWeek = 1;
  return popup;
}

// A stage layer over the map holding `count` pick-a-gift boxes of the day.
TQV::GiftBox* PickBoxes(int32_t day, int32_t count) {
  // Builds the tree from the top down: the stage layer, the holder below it, the boxes below the
  // holder. Only the holder is returned; the stage is reached again through LeaveFlyIns.
  Engine::GameObject* stage = Engine::Object::Instantiate(std::string(TQV::CoinsHolderTemplates::CoinsHolderTemplate));
  auto* holder = TQV::GiftBoxTemplates::BuildBonusGiftBox()->GetComponent<TQV::GiftBox>();
  // Passing false keeps the holder's local placement from its template instead of recomputing it
  // to hold its world position.
  holder->transform()->SetParent(stage->transform(), false);
  // The daily bonus shows its boxes smaller than the screen they fly apart on.
  holder->transform()->SetLocalScale({kPickScale, kPickScale, 1.0f});
  // One popup serves the holder and each of its boxes, so they agree on the day and the week.
  holder->bonusPopup = Bonus(day);
  // Only the pick-a-gift boxes show.
  for (const char* plain : {"Box", "Lid"})
    if (Engine::Transform* part = holder->transform()->Find(plain)) part->gameObject()->SetActive(false);
  // Each box inherits the holder's scale by being its child. A count of 0 gives a holder with an
  // empty giftBoxes list, which OpenPick could not use, as it takes the front element.
  for (int32_t i = 0; i < count; ++i) {
    auto* box = Engine::Object::Instantiate(std::string(TQV::GiftBoxTemplates::PickGiftBox))->GetComponent<TQV::SelectGiftBox>();
    box->transform()->SetParent(holder->transform(), false);
    box->bonusPopup = holder->bonusPopup;
    box->RewardDay = day;
    // The holder's list is how the boxes are reached later: OpenPick takes its box from there.
    holder->giftBoxes.emplace_back(box);
  }
  return holder;
}

// One box of the day opened on its bundle, its claim button waiting.
Engine::Routine OpenPick(GalleryStage& stage, const char* prize, float wait) {
  // Day 2 with a single box, so front() on the next line has an element to return.
  TQV::GiftBox* holder = PickBoxes(2, 1);
  TQV::SelectGiftBox* box = holder->giftBoxes.front().get();
  // The prize kind is set before ClaimGift, so the box already carries it when the claim starts.
  box->typeOfPrize = prize;
  // The bundle is built for either kind of prize but handed to the box only when the prize is not
  // "bad". The test wraps the prize in a std::string because comparing two const char pointers
  // would compare addresses, not text.
  Bundle bundle;
  bundle.Items = std::vector<BundleItem>{Item("HammerBooster", 2), Item("ColorBombBooster", 1)};
  bundle.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 250}};
  // A bad prize holds only the dynamite the blast shows.
  if (std::string(prize) != "bad") TQV::EnableNumberOfRewardItems::EnableRewardItems(bundle, box);
  // The callback does nothing: no bonus flow follows the claim in the gallery, and the box is left
  // as the claim leaves it.
  box->ClaimGift([](TQV::SelectGiftBox*) {});
  // The wait depends on the prize: 1.2 seconds for the opened rewards, 4.4 for the blast and the
  // message after it.
  co_await stage.Seconds(wait);
}

// An event's bundle that is still a closed chest.
class ClosedChest : public Bundle {
 public:
  // The override works only through a pointer or reference to the object. Copying a ClosedChest
  // into a plain Bundle would slice it and lose this answer, which is why the grid state passes
  // shared pointers.
  bool isOpened() const override { return false; }
};

// An event's reward on the event panel: the chest before the tap, then two boosters and coins
// laid out in its third layout and flying to the header.
Engine::Routine EventReward(GalleryStage& stage, bool tapped) {
  // A null panel ends the state early with the slot still empty, so the matching Leave has nothing
  // to destroy.
  UI::UIRewardPanelHandler* panel = UIManager::SpawnEventRewardPanel(false);
  if (panel == nullptr) co_return;
  // With the gift box forced off, the event's own chest is the only thing to open.
  ShowPanel(*panel, false);
  auto bundle = std::make_shared<Bundle>();
  bundle->CatalogItemId = "EventReward_Small";
  bundle->Items = std::vector<BundleItem>{Item("HammerBooster", 1), Item("SwapBooster", 2)};
  bundle->VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 1200}};
  panel->StartEventBundleReward(bundle, 0);
  // Both event states share this wait, so the tapped one starts from the same picture the untapped
  // one ends on.
  co_await stage.Seconds(1.2f);
  if (!tapped) co_return;
  // Fires the button's click event directly, as a tap would. A panel without that button skips the
  // step and simply waits on.
  if (panel->buttonWaitUntilTap) panel->buttonWaitUntilTap->onClick.Invoke();
  co_await stage.Seconds(0.5f);
}

}  // namespace

// The support grant the support popup lists, with its message, and one unseen news item.
constexpr const char* kGallerySupportGrant = "gallery-support-grant";

// The grant and the news source are both in place before the support items are processed at the
// end. Without a player or a hub nothing is staged at all, so a state never gets the news without
// the grant.
void HoldSupportGrant() {
  PlayerData* player = GalleryStage::Player();
  GameData* hub = GameData::Instance();
  if (player == nullptr || hub == nullptr) return;
  InventoryItem grant;
  grant.ItemId = "cs.compensation";
  // This instance id is the handle LeaveSupport removes the grant by, so both must use the same
  // constant.
  grant.InstanceId = kGallerySupportGrant;
  grant.CustomData = std::map<std::string, std::string>{{InventoryItem::DATAKEY_LocalizedMessageKey, "id_support_message_sorry"}};
  ApplyAccountAnswer(*player, AccountAnswer().WithItem(grant));
  Harrowind::TQV::TitleNews::Data news;
  news.NewsId = "gallery-news";
  news.Title = "New levels!";
  news.Description = "Twenty new levels wait for you in the meadow.";
  news.Item = "Coins_100";
  // The news item is captured by copy because the local is gone once this function returns, while
  // the callback stays installed until LeaveSupport resets the source.
  Harrowind::TQV::CustomerSupportPopup::TitleNewsSource().unseenNews = [news] { return std::vector<Harrowind::TQV::TitleNews::Data>{news}; };
  // The news names its gift by item id, here "Coins_100", and the bundle is looked up in the store
  // at each call instead of being held.
  Harrowind::TQV::CustomerSupportPopup::TitleNewsSource().unclaimedBundle = [](const Harrowind::TQV::TitleNews::Data& item) -> const Bundle* {
    return Ports::Store().GetBundleByItemId(item.Item);
  };
  // A manager is created only when the hub has none, so an existing one keeps its state. One
  // created here stays on the hub after the leave.
  if (!hub->customerSupport) hub->customerSupport = std::make_shared<::CustomerSupportManager>();
  hub->customerSupport->ProcessPlayerSupportItems();
}

// Undoes HoldSupportGrant: the grant goes first, then the news callbacks, and the support items
// are processed last so that the manager works from an inventory without the grant. Each step
// checks its own object, so a missing player does not stop the source from being reset.
void LeaveSupport() {
  if (PlayerData* player = GalleryStage::Player()) ApplyAccountAnswer(*player, AccountAnswer().WithRemoval(kGallerySupportGrant));
  Harrowind::TQV::CustomerSupportPopup::TitleNewsSource() = {};
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->customerSupport) hub->customerSupport->ProcessPlayerSupportItems();
}

// The daily bonus due on `day` of week 1 (or waiting for tomorrow), past the sticker level so
// the seventh day shows its mark; the leave puts the record and the level back.
struct KeptBonus {
  nlohmann::ordered_json record;
  int32_t level = 0;
  // Tells an empty slot from a saved one, since an empty record with level 0 is a valid thing to
  // have saved.
  bool kept = false;
};
KeptBonus& Kept() {
  static KeptBonus kept;
  return kept;
}

// The second argument moves the next day's time relative to the server's now: -10 puts it just
// behind, so the day is due, and 3600 puts it ahead, so the day still waits.
void HoldDailyBonus(int32_t day, int64_t nextFromNow) {
  GameData* hub = GameData::Instance();
  PlayerData* player = GalleryStage::Player();
  if (hub == nullptr || player == nullptr || !hub->levelInfo) return;
  // Saves only on the first call. Holding again before a leave would otherwise store the staged
  // record as the player's own and lose the real one.
  if (!Kept().kept) Kept() = {player->dailyBonus, hub->levelInfo->SelectedLevelIndex(), true};
  // This is a reference to the player's live record, so the copy above has to be taken before the
  // writes below.
  auto& record = player->dailyBonus;
  // Starting from an empty object keeps keys of the player's own record from mixing with the
  // staged ones.
  record = nlohmann::ordered_json::object();
  record["Day"] = day;
  record["Week"] = "1";
  // Day is stored as a number, but Week and this time are stored as strings. The time is based on
  // the server clock, not the device's.
  record["NextDayTime"] = std::to_string(TimestampHelper::GetTimestamp(TimestampHelper::CurrentServerTime()) + nextFromNow);
  // The value is one string holding JSON text, not a nested array. It has seven entries, one for
  // each day of the week.
  record["Rewards"] = R"(["good","good","medium","good","good","good","good"])";
  player->lastPlayerLogin = PlayerData::currentLoginTime();
  hub->levelInfo->SetSelectedLevelIndex(30);
}

// The fly-ins and popups are cleared first and in any case, even when nothing was kept. If the
// hub, player or level info is missing, the saved values stay in the slot instead of being
// dropped.
void LeaveDailyBonus() {
  LeaveFlyIns();
  GameData* hub = GameData::Instance();
  PlayerData* player = GalleryStage::Player();
  if (!Kept().kept || hub == nullptr || player == nullptr || !hub->levelInfo) return;
  player->dailyBonus = Kept().record;
  hub->levelInfo->SetSelectedLevelIndex(Kept().level);
  // Emptying the slot lets the next HoldDailyBonus save afresh; with the flag still set it would
  // skip the save and a later leave would restore old values.
  Kept() = {};
}

// The free-life advert rests for `minutes` from now (0: ready).
void RestLivesAdvert(int32_t minutes) {
  // The rest time is written to the preferences in local time and outlives the state, so a state
  // that sets a rest has to clear it again with 0.
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->preferences) hub->preferences->SetLifeRefillLocalTime(System::DateTime::Now().AddMinutes(minutes));
}

ArgBundle DaysAway(float days) {
  ArgBundle args;
  args.PutFloat("TotalDays", days);
  return args;
}

// Each entry gives a key, a caption, a place, a routine that brings the state up, and, where the
// state leaves something behind, a function that takes it away. The routines are coroutine lambdas
// that capture nothing, and should stay so: captures live in the lambda object, not in the
// coroutine frame, and could be gone when the routine resumes.
void AddRewardScreens(GalleryScreens& screens) {
  screens.Add({"support_news_and_grant", "News and a support gift: the news page, the gift's slots and the claim button",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 HoldSupportGrant();
                 co_await stage.OpenPopup("CustomerSupportPopup");
               },
               LeaveSupport});
  screens.Add({"support_grant_page", "The support gift's own message on the second page", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 HoldSupportGrant();
                 co_await stage.OpenPopup("CustomerSupportPopup");
                 // The second page is reached by pressing the popup's own button, so its paging
                 // runs as it does for a player. If the popup did not open, the press is skipped.
                 if (auto* popup = Engine::Object::FindObjectOfType<Harrowind::TQV::CustomerSupportPopup>())
                   GalleryStage::Press(popup->nextPageButton.get());
                 co_await stage.Seconds(0.5f);
               },
               LeaveSupport});
  screens.Add({"support_sticker", "The premium sticker a support gift granted", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle args;
                 args.PutObject("Sticker", ::TQV::PlayFabService::Api::Models::CollectibleItemResult{"gallery", 1, "collection_1"});
                 co_await stage.OpenPopup("CustomerSupportStickerPopup", args);
               }});
  screens.Add({"daily_bonus_today", "The daily bonus on day 4: three days taken, today's reward and the claim button",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Ten behind the server's now makes day 4 due, which is what brings up the claim
                 // button.
                 HoldDailyBonus(4, -10);
                 co_await stage.OpenPopup("DailyBonusPopup");
               },
               LeaveDailyBonus});
  screens.Add({"daily_bonus_waiting", "The daily bonus before the next day: day 6 waits and no claim button shows",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The next day is 3600 ahead, so day 6 is current but cannot be claimed yet.
                 HoldDailyBonus(6, 3600);
                 co_await stage.OpenPopup("DailyBonusPopup");
               },
               LeaveDailyBonus});
  screens.Add({"daily_pick_hints", "The daily pick-a-prize: the day's three possible rewards over the wheel", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle args;
                 // The popup passed here is the bare one from Bonus on day 2, not an opened daily
                 // bonus. The state keeps no handle to it, so LeaveFlyIns has to find and destroy
                 // it.
                 args.PutObject("DailyBonus", Engine::Ref<TQV::DailyBonusPopup>(Bonus(2)), false);
                 co_await stage.OpenPopup("DailyBonusPickPrize", args);
                 co_await stage.Seconds(0.2f);  // the hints in full, a second after the opening
               },
               LeaveFlyIns});
  screens.Add({"daily_pick_spun", "The pick-a-prize wheel after its spin: the sector won and the two missed ones shown",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle args;
                 args.PutObject("DailyBonus", Engine::Ref<TQV::DailyBonusPopup>(Bonus(2)), false);
                 co_await stage.OpenPopup("DailyBonusPickPrize", args);
                 // Leaves the opening and the hints time to play before the wheel's button is
                 // pressed.
                 co_await stage.Seconds(2.6f);
                 if (auto* popup = Engine::Object::FindObjectOfType<TQV::DailyBonusPickPrize>())
                   GalleryStage::Press(popup->dailyBonusWheel->randomButton.get());
                 co_await stage.Seconds(7.5f);  // the spin, both reveals and the close back
               },
               LeaveFlyIns});
  screens.Add({"lives_out", "Out of lives: the broken heart, the refill for coins and the free-life advert", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Clears any rest left in the preferences before the popup opens, so the advert
                 // is offered.
                 RestLivesAdvert(0);
                 co_await stage.OpenPopup("OutofLifesPopup");
               }});
  screens.Add({"lives_add_resting", "More lives from the header: the lives line, and the advert resting with its countdown",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The rest is set before the popup opens, and the leave sets it back to 0 so that
                 // later states find the advert ready.
                 RestLivesAdvert(25);
                 co_await stage.OpenPopup("OutofLifesPopup", GalleryStage::Arg("AddMoreLives", 1));
               },
               [] { RestLivesAdvert(0); }});
  screens.Add({"digs_out", "Out of digs: a dig for coins and the dig advert", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The dig advert is staged through the same rest time as the free-life one.
                 RestLivesAdvert(0);
                 co_await stage.OpenPopup("OutofDigsPopup");
               }});
  screens.Add({"no_advert", "No advert can be shown now", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("NoAdAvailablePopup"); }});
  screens.Add({"lives_mailbox", "The lives mailbox: three lives with the countdown to the next, the stars and the coins",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 StageLives(3);
                 co_await stage.OpenPopup("LivesMailBoxPopup");
                 co_await stage.Seconds(1.2f);
               },
               RestoreLives});
  screens.Add({"welcome_back_closed", "Welcome back after eight days: the closed gift box with two stars", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("WelcomeBackPopup", DaysAway(8.0f)); }});
  screens.Add({"welcome_back_open", "The welcome-back box open on its rewards, the close button shown", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("WelcomeBackPopup", DaysAway(20.0f));
                 if (auto* popup = Engine::Object::FindObjectOfType<Harrowind::TQV::WelcomeBackPopup>())
                   GalleryStage::Press(popup->collectReward.get());
                 co_await stage.Seconds(2.8f);
               },
               LeaveFlyIns});
  screens.Add({"promo_code_gift", "A gift-code gift, its box closed", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("QRCodeRedeemPopup", GalleryStage::Arg("Promocode_Id", "GALLERY"));
               }});
  screens.Add({"sticker_book_reward_info", "A sticker book's reward: the avatar it grants", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("StickerBookRewardInfoPopup", GalleryStage::Arg("CollectionId", "collection_1"));
               }});
  screens.Add({"sticker_collect_info", "How stickers are collected", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("StickerCollectInfoPopup"); }});
  screens.Add({"header_lives_refilling", "The menu's header: coins, and three lives with the countdown to the next",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 StageLives(3);
                 co_await stage.Seconds(1.5f);
               },
               RestoreLives});
  screens.Add({"header_lives_full", "The menu's header with full lives", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The maximum comes from the player, not a fixed number. StageLives also sets the
                 // unlimited lives aside, so the header shows the plain full count.
                 if (PlayerData* player = GalleryStage::Player()) StageLives(player->GetMaxNumLives());
                 co_await stage.Seconds(1.5f);
               },
               RestoreLives});
  screens.Add({"reward_coin_flyin", "Coins flying into the header, which counts them up", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Without a manager no coins fly and the state only waits. LeaveFlyIns afterwards
                 // sets the displayed coins back to the real total.
                 if (GameManager* manager = GameManager::Instance())
                   manager->CreateAddingItemsAnimation("Coins", nullptr, 10, 250, false, true, nullptr);
                 co_await stage.Seconds(1.9f);
               },
               LeaveFlyIns});
  screens.Add({"gift_pick_three", "Three gift boxes after an advert, flown apart, each previewing its prize",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The boxes are never claimed here: WheelEndAd is called on the holder, not on
                 // one box as in OpenPick.
                 PickBoxes(3, 3)->WheelEndAd();
                 co_await stage.Seconds(1.0f);
               },
               LeaveFlyIns});
  screens.Add({"gift_pick_open", "A daily gift box opened on its rewards, the claim button waiting", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenPick(stage, "good", 1.2f); }, LeaveFlyIns});
  screens.Add({"gift_pick_bad", "A bad gift blown up by its dynamite, with the better-luck message", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenPick(stage, "bad", 4.4f); }, LeaveFlyIns});
  screens.Add({"reward_bundle_slots", "A granted bundle: its items pop up in slots over the map", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 Engine::GameObject* copy =
                     Engine::Object::Instantiate(std::string(Harrowind::TQV::CoinsHolderTemplates::CoinsHolderTemplate));
                 auto* layer = copy != nullptr ? copy->GetComponent<Harrowind::TQV::CoinsHolder>() : nullptr;
                 if (layer == nullptr) co_return;
                 Bundle bundle;
                 bundle.CatalogItemId = "gallery.bundle";
                 // The unlimited lives carry a count of 0 and put 3600 in the last field, which
                 // Item cannot set.
                 bundle.Items = std::vector<BundleItem>{Item("HammerBooster", 2), Item("SwapBooster", 1),
                                                        BundleItem{"lives.gallery", "UnlimitedLivesBooster", 0, 3600}};
                 layer->ShowBundleAnimation(bundle, nullptr, 1.0f, nullptr);
                 co_await stage.Seconds(0.8f);
               },
               LeaveFlyIns});
  screens.Add({"reward_gift_box", "A reward opened from its gift box: two boosters and coins", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // This panel is built from its template, not spawned by UIManager, so the state
                 // fills the slot itself. Args goes in without the flag that turns the gift box
                 // off.
                 Engine::GameObject* copy = Engine::Object::Instantiate(std::string(Harrowind::TQV::RewardPanelTemplates::CommonPanel));
                 Shown() = copy;
                 auto* panel = copy->GetComponent<UI::UICommonRewardPanelHandler>();
                 panel->InitRewardPanel(Args());
                 auto bundle = std::make_shared<Bundle>();
                 bundle->CatalogItemId = "gallery.gift";
                 bundle->Items = std::vector<BundleItem>{Item("HammerBooster", 2), Item("ColorBombBooster", 1)};
                 bundle->VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 250}};
                 panel->StartEventBundleReward(bundle, 0);
                 co_await stage.Seconds(2.0f);
               },
               Leave});
  screens.Add({"reward_grid", "An event's rewards in a grid: items, coins and a closed chest", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 UI::UIGridRewardPanelHandler* panel = UIManager::SpawnGridRewardPanel(false);
                 if (panel == nullptr) co_return;
                 ShowPanel(*panel, true);
                 auto booster = std::make_shared<Bundle>();
                 booster->Items = std::vector<BundleItem>{Item("RowBooster", 1)};
                 auto coins = std::make_shared<Bundle>();
                 coins->VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 120}};
                 auto lives = std::make_shared<Bundle>();
                 lives->VirtualCurrencies = std::map<std::string, uint32_t>{{"HE", 2}};
                 // The chest is filled with three boosters like any other bundle; only isOpened
                 // makes it count as closed.
                 auto chest = std::make_shared<ClosedChest>();
                 chest->CatalogItemId = "chestbox";
                 chest->Items = std::vector<BundleItem>{Item("SwapBooster", 1), Item("HammerBooster", 1), Item("AreaBombsBooster", 1)};
                 // The vector's type is spelled out because the list mixes pointers to Bundle with
                 // one to ClosedChest, which converts to the base without losing its override.
                 panel->StartEventBundleReward(std::vector<std::shared_ptr<Bundle>>{booster, coins, lives, chest}, 0);
                 co_await stage.Seconds(2.0f);
               },
               Leave});
  screens.Add({"reward_sticker", "A sticker reward laid out with its items, coins and lives", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 UI::UIStickerRewardPanelHandler* panel = UIManager::SpawnStickerReward(false);
                 if (panel == nullptr) co_return;
                 // With the gift box off the sticker's rewards are laid out at once, so two
                 // seconds show the finished layout.
                 ShowPanel(*panel, false);
                 auto bundle = std::make_shared<Bundle>();
                 bundle->Items = std::vector<BundleItem>{Item("HammerBooster", 1), Item("RowColumnHomingBombsBooster", 2),
                                                         BundleItem{"lives.gallery", "UnlimitedLivesBooster", 0, 3600}};
                 bundle->VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 1500}, {"HE", 3}};
                 panel->StartEventBundleReward(bundle, 0);
                 co_await stage.Seconds(2.0f);
               },
               Leave});
  // This state and the next share EventReward and differ only in the tap, so a change to the
  // bundle there shows in both.
  screens.Add({"event_reward", "An event reward on the event panel, waiting for the tap", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await EventReward(stage, false); }, Leave});
  screens.Add({"event_reward_items", "An event reward laid out: two boosters and coins, about to fly", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await EventReward(stage, true); }, Leave});
}

}  // namespace Dwimbles::Gallery
