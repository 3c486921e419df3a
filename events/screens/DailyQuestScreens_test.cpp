// The daily quests' popup, its slots and the skip confirmation: the slots' order and faces, the
// day's reward handed out once, and every way a skip is paid, refused or left.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/engine/DailyQuestObjective.h"
#include "events/engine/testing/EventTestSupport.h"
#include "events/screens/DailyQuestPopup.h"
#include "events/screens/DailyQuestTemplates.h"
#include "events/screens/SkipQuestConfirmationPopup.h"
#include "events/screens/WidgetDailyQuest.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/RecordingAccountService.h"
#include "session/ports/testing/FakeAdverts.h"
#include "session/ports/testing/ScopedPort.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "ui/framework/popups/PopupFrame.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/framework/popups/PopupService.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "session/ports/testing/FakeScreens.h"
#include "session/ports/PopupsPort.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV::UI {
namespace {

using EventSystem::DailyQuestObjective;
using SpendReply = ::TQV::PlayFabService::PlayFabServiceResponse<::TQV::PlayFabService::Api::Models::SpendCurrencyResult>;

// The event as the screens see it: its quests, and the rewards it was asked for.
class FakeDaily : public EventSystem::Testing::TestTimeEvent, public EventSystem::IDailyQuestEvent {
 public:
  // The type has to match the "DailyQuest" row of the schedule set up in the fixture, because the
  // manager looks the event up by it.
  FakeDaily() { eventType = EventSystem::TQVEventType::DailyQuest; }
  std::vector<std::unique_ptr<DailyQuestObjective>> list;
  int rewards = 0;
  int commits = 0;

  // Builds a quest with its progress already made. The state holds what is left: goal 10 and count
  // 4 give state 6 and no success. AmountHigh is 5 above the goal, so a skip that sets the high
  // amount can be told from one that merely reaches the goal. The returned reference stays valid
  // as more quests are added, since the vector holds pointers and not the quests themselves.
  DailyQuestObjective& Add(const std::string& id, const std::string& difficulty, int32_t goal, int32_t count) {
    DailyQuestObjectives::Data row;
    row.GoalID = id;
    row.Difficulty = difficulty;
    row.AmountLow = goal;
    row.AmountHigh = goal + 5;
    row.CostToSkip = 120;
    row.TextLong = "id_quest_collect_blue_long";
    list.push_back(std::make_unique<DailyQuestObjective>(0, row, goal));
    list.back()->count = count;
    list.back()->state = goal - count;
    list.back()->IsSuccess = count >= goal;
    return *list.back();
  }
  EventSystem::TQVTimeBaseEvent& Event() override { return *this; }
  // Hands out borrowed pointers in the order the quests were added; the list keeps ownership.
  std::vector<DailyQuestObjective*> Quests() override {
    std::vector<DailyQuestObjective*> quests;
    for (const auto& quest : list) quests.push_back(quest.get());
    return quests;
  }
  // A day without quests does not count as done, so an empty list cannot earn the reward.
  bool IsSuccessAll() const override {
    for (const auto& quest : list)
      if (!quest->IsSuccess) return false;
    return !list.empty();
  }
  // Counts the call and sets both steps to the same value, which later openings of the popup see
  // as a reward already given. The callback is dropped, so nothing may wait for it here.
  void GivePlayerReward(std::function<void()>) override {
    ++rewards;
    m_maxStep = 9;
    m_currStep = 9;
  }
  void CommitQuests() override {
    ++commits;
    for (const auto& quest : list) quest->CommitObjectives(false, "");
  }
};

// Keeps each spend's answer for the test to give.
class SpendingAccount : public RecordingAccountService {
 public:
  std::vector<std::pair<int32_t, Callback<::TQV::PlayFabService::Api::Models::SpendCurrencyResult>>> spends;
  // Nothing is answered here. The press and the reply are two separate moments, so a test can look
  // at the buttons while the spend is still open.
  void SpendCurrency(int32_t amount, const std::string&,
                     Callback<::TQV::PlayFabService::Api::Models::SpendCurrencyResult> onResponse) override {
    spends.emplace_back(amount, std::move(onResponse));
  }
};

// Reads the drawn fill and not a stored progress value: the bar templates put the filled image on
// the object that frameArea points to.
float Fill(const ImageProgressBar* bar) { return bar->frameArea->GetComponent<Engine::Image>()->fillAmount(); }

// The coin fly-in, ended by the test.
class HeldFlyIn : public IRewardFlyIn {
 public:
  std::vector<Completion> pending;
  // Holds back the completion, so a test can check what happens between the paid spend and the
  // landing of the coins. The two overloads below drop theirs.
  void PlayAnimation(const std::string&, Completion onComplete, int32_t, int32_t, bool, bool,
                     std::shared_ptr<const Engine::Sprite>) override {
    pending.push_back(std::move(onComplete));
  }
  void PlayAnimation(const std::string&, Engine::GameObject*, Completion) override {}
  void PurchasedConfirmed(const std::string&, Completion, float, std::shared_ptr<const Engine::Sprite>) override {}
};

// Puts the popups on an offline account, a fixed clock and faked ports. The members are
// initialised before the constructor body runs, so the ports are already bound when the body hooks
// into them.
class DailyQuestScreens : public UISystem::Testing::PopupTest {
 protected:
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  Ports::Testing::ScopedFakeScreens screensPort;
  Ports::Testing::ScopedPort<Ports::IPopups> popupService{std::make_shared<UISystem::PopupService>()};
  DailyQuestScreens() {
    UseOfflineTestAccount<SpendingAccount>(account);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app->popupManager = manager;
    DailyQuestTemplates::Register(*manager->popupPrefabGroup);
    // The two popups that a failed skip leads to are replaced by counting ones. The name is
    // captured by value, as the loop variable is gone by the time the template is built.
    for (const char* name : {"OutofCoinsPopup", "NoAdAvailablePopup"})
      UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, name, [name] {
        return UISystem::Testing::BuildCountingPopup<UISystem::Testing::CountingPopup>(name);
      });
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& p) {
      sent.emplace_back(name, p);
    };
    // The fly-in is a member of the fixture, so the pointer handed out stays good for the whole
    // test.
    screensPort->onSpawnRewardFlyIn = [this](bool) -> IRewardFlyIn* { return &flyIn; };
    // The event manager finds the event by its type, as the widget's tap asks it.
    EventSystem::Testing::PutSchedule(R"([{"Id": 107, "type": "DailyQuest", "nick": "dailyquest", "actived": true, "rev": 1,
        "dateStart": "2024-03-01T00:00:00Z", "loop": true, "period": "excluded", "t_limits": "days", "timeLimits": 1,
        "t_period": "days", "timePeriod": 1}])");
    EventSystem::Testing::EventSystemObject system;
    daily = system.Add<FakeDaily>();
    system.Start();
    EventSystem::IDailyQuestEvent::Register(daily);
    // Needs the hub created above. Starting from 500, one skip at 120 leaves the 380 that the
    // tests expect.
    SetCoins(500);
  }
  // The loaded flag, the registered event and the preference live outside the fixture and would
  // carry over into the next test. A kid-safe flag left on, for example, would hide the advert
  // button that other tests press.
  ~DailyQuestScreens() override {
    EventSystem::TQVEventManager::IsLoaded = false;
    EventSystem::IDailyQuestEvent::Register(nullptr, daily);
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
    ReleaseOfflineTestAccount();
  }
  // Takes away the whole current balance before adding, so the result is exact: from 500,
  // SetCoins(50) subtracts 500 and adds 50.
  void SetCoins(int32_t coins) {
    PlayerData& player = *hub->playerData;
    player.SubtractCurrency(PlayerData::CURRENCY_CO, player.GetCurrencyValue(PlayerData::CURRENCY_CO));
    player.AddCurrency(PlayerData::CURRENCY_CO, coins);
  }
  template <typename T>
  T* Show(const std::string& name, std::shared_ptr<ArgBundle> args) {
    // The popup is found by its type after three frames, not taken from the call. The result is
    // null when none of that type exists, which is why callers assert on it.
    manager->ShowPopup(name, nullptr, std::move(args), false);
    runtime.RunFrames(3);
    return Engine::Object::FindObjectOfType<T>();
  }
  DailyQuestPopup* ShowDaily() { return Show<DailyQuestPopup>("DailyQuestPopup", std::make_shared<ArgBundle>()); }
  // The skip popup of a bundle with a cost, the advert offer and a report counter.
  SkipQuestConfirmationPopup* ShowSkip(bool offerAd, std::vector<std::string>& reports, bool withCost = true) {
    auto args = std::make_shared<ArgBundle>();
    // Without a cost the key is left out altogether instead of being set to 0, so the popup has to
    // supply its own default.
    if (withCost) args->PutInt("SkipCost", 120);
    if (offerAd) args->PutBool("ShowWatchAd", true);
    // A close that called the listener without a type would still add an empty string. An empty
    // list therefore proves that the listener did not run at all.
    args->AddListner("OnClose", [&reports](const ArgBundle& result) { reports.push_back(result.GetString("SkipType", "")); });
    return Show<SkipQuestConfirmationPopup>("SkipQuestConfirmationPopup", args);
  }
  // Two seconds give an opening or closing popup time to finish before a test looks for it.
  void Settle() { runtime.AdvanceTime(2.0); }
  void AnswerSpend(bool ok, int32_t balance) {
    // The assertion leaves this helper only; the calling test goes on and fails at its own later
    // checks.
    ASSERT_FALSE(account->spends.empty());
    SpendReply reply;
    // An accepted spend carries the new balance under the coin currency. A refused one has just
    // the error, and the balance argument is ignored.
    if (ok) {
      reply.Result.emplace();
      PlayFab::ClientModels::ModifyUserVirtualCurrencyResult coins;
      coins.VirtualCurrency = PlayerData::CURRENCY_CO;
      coins.Balance = balance;
      reply.Result->Currencies[PlayerData::CURRENCY_CO] = coins;
    } else {
      reply.error.emplace();
    }
    // The callback is moved out and its entry removed before it runs, so a spend started from
    // inside it cannot disturb the entry being answered.
    auto callback = std::move(account->spends.back().second);
    account->spends.pop_back();
    callback(reply);
  }
  int Popups(const std::string& name) const {
    int n = 0;
    // Both replaced popups share one type, so the object's name tells them apart. A partial match
    // is enough, which allows for extra text around the template name.
    for (const auto* popup : Engine::Object::FindObjectsOfType<UISystem::Testing::CountingPopup>())
      n += popup->gameObject()->name.find(name) != std::string::npos ? 1 : 0;
    return n;
  }

  // The first number is 2024-03-01 00:00 UTC, the schedule's start date, so the clock stands one
  // hour into the first one-day run.
  EventSystem::Testing::EventClock clock{1709251200 + 3600};
  EventSystem::Testing::RecordWrites writes;
  Utilities::Testing::TestLogCapture log;
  SpendingAccount* account = nullptr;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  FakeDaily* daily = nullptr;
  HeldFlyIn flyIn;
  // Has to be declared before the port and the reference below, since both are initialised from it
  // in declaration order.
  std::shared_ptr<Ports::Testing::FakeAdverts> adverts = std::make_shared<Ports::Testing::FakeAdverts>();
  Ports::Testing::ScopedPort<Ports::IAdverts> advertsPort{adverts};
  // Refers to the list inside the fake and is no copy, so it shows placements as they come in.
  // Pointing adverts at another object would leave it on the old one.
  std::vector<std::string>& adsShown = adverts->placements;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> sent;
};

TEST_F(DailyQuestScreens, SlotsSortByDifficultyAndShowTheirProgress) {
  // Added out of order on purpose: slots[i] follows the order of adding, while the place on screen
  // follows the difficulty.
  daily->Add("hard", "Hard", 10, 0);
  daily->Add("easy", "Easy", 10, 10);
  daily->Add("mid", "Mid", 10, 4);
  DailyQuestPopup* popup = ShowDaily();
  ASSERT_NE(popup, nullptr);
  runtime.AdvanceTime(2.5);  // the main bar fills over two seconds
  ASSERT_EQ(popup->slots.size(), 3u);
  DailyQuestSlot* hard = popup->slots[0].get();
  DailyQuestSlot* easy = popup->slots[1].get();
  DailyQuestSlot* mid = popup->slots[2].get();
  // The sibling index decides the place in the column. Easy comes first at 0 and Hard last at 2,
  // though Hard is slots[0].
  EXPECT_EQ(easy->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(hard->transform()->GetSiblingIndex(), 2);
  EXPECT_NEAR(Fill(hard->progressBar.get()), 0.01f, 1e-5) << "a quest at 0 is never empty";
  // 4 of 10 gives 0.4 here, and one finished quest of three gives a third on the main bar.
  EXPECT_FLOAT_EQ(Fill(mid->progressBar.get()), 0.4f);
  EXPECT_FLOAT_EQ(Fill(easy->progressBar.get()), 1.0f);
  EXPECT_NEAR(Fill(popup->mainFillBar.get()), 1.0f / 3.0f, 1e-5);
  EXPECT_TRUE(easy->checkmark->activeSelf());
  EXPECT_FALSE(easy->skipButton->gameObject()->activeSelf());
  EXPECT_TRUE(hard->skipButton->gameObject()->activeSelf());
  EXPECT_EQ(mid->currentCount->text, "4/10");
  EXPECT_EQ(popup->mainFillBar->textNumber->text, "1/3");
  // The banner of each difficulty.
  EXPECT_TRUE(hard->difficultyBanner->transform()->GetChild(2)->gameObject()->activeSelf());
  // Child 0 is the Easy banner and child 2 the Hard one, the order in which the template builds
  // them.
  EXPECT_FALSE(hard->difficultyBanner->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(daily->rewards, 0);
}

TEST_F(DailyQuestScreens, AHardQuestOffersOnlyCoinsAndASkipSetsTheHighAmount) {
  DailyQuestObjective& hard = daily->Add("hard", "Hard", 10, 2);
  daily->Add("easy", "Easy", 10, 0);
  daily->Add("mid", "Mid", 10, 0);
  DailyQuestPopup* popup = ShowDaily();
  ASSERT_NE(popup, nullptr);
  popup->slots[0]->skipButton->onClick.Invoke();
  runtime.RunFrames(3);
  auto* skip = Engine::Object::FindObjectOfType<SkipQuestConfirmationPopup>();
  ASSERT_NE(skip, nullptr);
  EXPECT_FALSE(skip->argBundle->ContainsKey("ShowWatchAd"));
  EXPECT_EQ(skip->coinsText->text, "120");
  EXPECT_FALSE(skip->watchAdContainer->activeSelf());
  EXPECT_FALSE(skip->watchAdButton->interactable());
  skip->buyButton->onClick.Invoke();
  // The service's balance is 500 - 120 = 380. The total takes it over, while the displayed amount
  // stays at 500 until the flight ends.
  AnswerSpend(true, 380);
  ASSERT_EQ(flyIn.pending.size(), 1u);
  EXPECT_EQ(hub->playerData->DisplayCoins(), 500) << "the header waits for the coins' flight";
  flyIn.pending.front()(nullptr);
  Settle();
  EXPECT_EQ(Engine::Object::FindObjectOfType<SkipQuestConfirmationPopup>(), nullptr);
  EXPECT_EQ(hub->playerData->TotalCoins(), 380);
  EXPECT_EQ(hard.count, 15) << "the high amount, not the day's goal";
  EXPECT_TRUE(hard.IsSuccess);
  EXPECT_TRUE(popup->slots[0]->checkmark->activeSelf());
  EXPECT_EQ(popup->mainFillBar->textNumber->text, "1/3");
  EXPECT_GE(daily->commits, 1);
  // Without this flag the checks inside the loop would pass silently if the event had never been
  // sent.
  bool reported = false;
  for (const auto& [name, properties] : sent)
    if (name == "Daily_Quest_Task_Complete") {
      reported = true;
      EXPECT_EQ(properties.at("skipped"), "true");
      EXPECT_EQ(properties.at("skip_type"), "coins");
    }
  EXPECT_TRUE(reported);

  // An easy quest offers the advert too.
  popup->slots[1]->skipButton->onClick.Invoke();
  runtime.RunFrames(3);
  skip = Engine::Object::FindObjectOfType<SkipQuestConfirmationPopup>();
  ASSERT_NE(skip, nullptr);
  EXPECT_TRUE(skip->argBundle->GetBool("ShowWatchAd", false));
  EXPECT_TRUE(skip->watchAdContainer->activeSelf());
  EXPECT_TRUE(skip->watchAdButton->interactable());
}

TEST_F(DailyQuestScreens, TheThirdQuestDoneHandsOutTheRewardOnceAndCloses) {
  for (const char* id : {"a", "b", "c"}) daily->Add(id, "Easy", 5, 5);
  int closes = 0;
  // An own bundle is needed to count the closes, because ShowDaily passes an empty one.
  auto args = std::make_shared<ArgBundle>();
  args->AddListner("OnClose", [&closes](const ArgBundle&) { ++closes; });
  manager->ShowPopup("DailyQuestPopup", nullptr, args, false);
  runtime.RunFrames(3);
  Settle();
  EXPECT_EQ(daily->rewards, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Engine::Object::FindObjectOfType<DailyQuestPopup>(), nullptr);

  // With the reward given the popup shows 3/3 and gives nothing more.
  DailyQuestPopup* again = ShowDaily();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->mainFillBar->textNumber->text, "3/3");
  // The second wait gives a repeated reward or an automatic close the same time to happen as on
  // the first opening.
  Settle();
  EXPECT_EQ(daily->rewards, 1);
  EXPECT_NE(Engine::Object::FindObjectOfType<DailyQuestPopup>(), nullptr);
}

TEST_F(DailyQuestScreens, ASkipLeftUnpaidOrRefusedReportsNothing) {
  // One list collects from the whole run and is checked once at the end, so a report from any of
  // the four refused or abandoned skips fails the test.
  std::vector<std::string> reports;
  // Closed at once.
  SkipQuestConfirmationPopup* skip = ShowSkip(true, reports);
  ASSERT_NE(skip, nullptr);
  skip->closeButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(Engine::Object::FindObjectOfType<SkipQuestConfirmationPopup>(), nullptr);
  // Too few coins: the out-of-coins popup, nothing spent.
  SetCoins(50);
  skip = ShowSkip(false, reports);
  // 50 coins do not cover the cost of 120, so the check happens before the account is asked. The
  // skip popup stays open beneath, and the same pointer is used again below.
  skip->buyButton->onClick.Invoke();
  runtime.RunFrames(3);
  EXPECT_TRUE(account->spends.empty());
  EXPECT_EQ(app->purchaseView, "Skip_Quest");
  EXPECT_EQ(Popups("OutofCoinsPopup"), 1);
  // A refused spend gives the buttons back.
  SetCoins(500);
  skip->buyButton->onClick.Invoke();
  // The button is off while the answer is pending, so a second press cannot pay twice.
  EXPECT_FALSE(skip->buyButton->interactable());
  AnswerSpend(false, 0);
  EXPECT_TRUE(skip->buyButton->interactable());
  skip->closeButton->onClick.Invoke();
  Settle();
  // An advert that fails: the no-advert popup, the buttons back.
  adverts->rewarded = false;
  skip = ShowSkip(true, reports);
  skip->watchAdButton->onClick.Invoke();
  runtime.RunFrames(3);
  EXPECT_EQ(adsShown, std::vector<std::string>{"DailyQuest"});
  EXPECT_EQ(Popups("NoAdAvailablePopup"), 1);
  EXPECT_TRUE(skip->watchAdButton->interactable());
  skip->closeButton->onClick.Invoke();
  Settle();
  EXPECT_TRUE(reports.empty());
}

TEST_F(DailyQuestScreens, PaidSkipsReportHowTheyWerePaid) {
  std::vector<std::string> reports;
  SkipQuestConfirmationPopup* skip = ShowSkip(true, reports);
  skip->watchAdButton->onClick.Invoke();
  Settle();
  EXPECT_EQ(reports, std::vector<std::string>{"ad"});
  // Without a cost any balance pays 0.
  reports.clear();
  skip = ShowSkip(false, reports, false);
  EXPECT_EQ(skip->coinsText->text, "0");
  // The balance is emptied after the popup opened. A cost of 0 is still covered by 0 coins, and
  // the spend goes through the account like any other.
  SetCoins(0);
  skip->buyButton->onClick.Invoke();
  ASSERT_EQ(account->spends.size(), 1u);
  EXPECT_EQ(account->spends.front().first, 0);
  AnswerSpend(true, 0);
  flyIn.pending.front()(nullptr);
  Settle();
  EXPECT_EQ(reports, std::vector<std::string>{"coins"});
}

TEST_F(DailyQuestScreens, ASkipPopupGoneBeforeTheCoinFlightStillReportsThePaidSkip) {
  std::vector<std::string> reports;
  SkipQuestConfirmationPopup* skip = ShowSkip(false, reports);
  skip->buyButton->onClick.Invoke();
  AnswerSpend(true, 380);
  // The popup goes away between the accepted spend and the end of the flight, so the held
  // completion has to work without it.
  Engine::Object::Destroy(skip->gameObject());
  runtime.RunFrames(2);
  EXPECT_EQ(reports, std::vector<std::string>{"coins"}) << "the coins are spent: the skip counts";
  // The flight ends later: the balance is applied, nothing is reported again.
  flyIn.pending.front()(nullptr);
  Settle();
  EXPECT_EQ(hub->playerData->TotalCoins(), 380);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(DailyQuestScreens, KidSafeModeKeepsTheAdvertButtonOff) {
  // Set before the popup opens, since that is when the advert offer is decided. The fixture's
  // destructor deletes the key again.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  std::vector<std::string> reports;
  SkipQuestConfirmationPopup* skip = ShowSkip(true, reports);
  ASSERT_NE(skip, nullptr);
  EXPECT_FALSE(skip->watchAdContainer->activeSelf());
  EXPECT_FALSE(skip->watchAdButton->interactable());
  // A refused spend gives back the buy button only.
  skip->buyButton->onClick.Invoke();
  AnswerSpend(false, 0);
  EXPECT_TRUE(skip->buyButton->interactable());
  EXPECT_FALSE(skip->watchAdButton->interactable());
}

// The widget built as the menu builds it: a badge to tap, its countdown, mini bars and the panel.
WidgetDailyQuest* BuildWidget() {
  Engine::RectTransform* rect = Engine::CreateUiObject("WidgetDailyQuest");
  // Kept inactive while its parts are put in, so the widget comes to life only once its id, button
  // and slots are set.
  rect->gameObject()->SetActive(false);
  rect->SetSizeDelta({200.0f, 220.0f});
  Engine::Image* badge = UISystem::BuildPicture(rect, "Badge", "event_badge_quest", {0.0f, 30.0f}, {150.0f, 150.0f});
  auto* button = badge->gameObject()->AddComponent<Engine::Button>();
  auto* widget = rect->gameObject()->AddComponent<WidgetDailyQuest>();
  widget->Id = EventSystem::TQVEventType::DailyQuest;
  widget->button = button;
  DailyQuestTemplates::FillWidget(*widget);
  rect->gameObject()->SetActive(true);
  return widget;
}

TEST_F(DailyQuestScreens, TheWidgetSlidesOutForProgressAndOpensThePopupWhenAllAreDone) {
  DailyQuestObjective& moving = daily->Add("easy", "Easy", 10, 6);
  daily->Add("mid", "Mid", 10, 0);
  daily->Add("hard", "Hard", 10, 0);
  WidgetDailyQuest* widget = BuildWidget();
  runtime.RunFrames(2);
  // Nothing to show: it stays in.
  widget->CheckWidgetObjectives(false);
  EXPECT_FALSE(widget->isSlideOn);
  // Progress to show: the panel slides out from the previous count to the new one.
  moving.committedCount = 4;
  moving.playAnim = true;
  widget->CheckWidgetObjectives(false);
  EXPECT_TRUE(widget->isSlideOn);
  EXPECT_NEAR(widget->slots[0]->progressBar->fillAmount(), 0.2f, 1e-5);
  Engine::GameObject* panel = widget->transform()->Find("SlidePanel")->gameObject();
  // The slide counts as on at once, but the panel itself appears later, so the two are checked
  // separately.
  EXPECT_FALSE(panel->activeSelf());
  runtime.AdvanceTime(2.0);
  EXPECT_TRUE(panel->activeSelf()) << "out after one duration";
  runtime.AdvanceTime(3.0);
  EXPECT_FALSE(moving.playAnim);
  EXPECT_NEAR(widget->slots[0]->progressBar->fillAmount(), 0.6f, 1e-5);
  EXPECT_FALSE(widget->isSlideOn) << "the close clip ran the closing node";
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Engine::Object::FindObjectOfType<DailyQuestPopup>(), nullptr);

  // All done, the reward still to come: out again with nothing pending, then the popup opens.
  for (const auto& quest : daily->list) {
    // No quest has playAnim set now, so the slide that follows comes from the finished day and not
    // from progress waiting to be shown.
    quest->count = quest->goal;
    quest->IsSuccess = true;
  }
  widget->CheckWidgetObjectives(false);
  EXPECT_TRUE(widget->isSlideOn);
  // Long enough for the slide out and back, and for the popup to open, give the reward and close.
  runtime.AdvanceTime(7.0);
  // The popup opened, gave the reward and closed; its opening updated the widget, which the
  // completed day takes off the menu.
  EXPECT_EQ(daily->rewards, 1);
  EXPECT_FALSE(widget->gameObject()->activeSelf());
  EXPECT_EQ(Engine::Object::FindObjectOfType<DailyQuestPopup>(), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::UI
