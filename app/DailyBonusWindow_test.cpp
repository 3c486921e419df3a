// The daily bonus and the out-of-lives popup in the offscreen window over the game's own menu: the
// bonus's seven days, today's claim button and a sticker mark checked by pixel; today's reward
// claimed by mouse (and in a second run by touch) flying in once the account grants it; the next day offering
// the next day. The out-of-lives popup's resting advert countdown checked by pixel, and the lives
// mailbox opened by the map overlay's life button and checked by pixel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/testing/GameOnMenu.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/system/Clock.h"
#include "rewards/CoinsHolder.h"
#include "rewards/CustomerSupportPopup.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/LivesMailBoxPopup.h"
#include "rewards/LivesPopups.h"
#include "rewards/StickerInfoPopups.h"
#include "session/hub/GameData.h"
#include "session/hub/IScaleformUI.h"
#include "session/player/Preferences.h"
#include "session/player/DailyBonusRecord.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "ui/legacy/MapHUDSF.h"
#include "ui/mainmenu/news/TitleNewsManager.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::DailyBonusHolder;
using Harrowind::TQV::DailyBonusPopup;
using Harrowind::TQV::OutofLifesPopup;
using Tap = std::function<void(Engine::Vector2)>;

// Far enough from the popup's backdrop to be something drawn on it.
int Distance(Engine::Color32 a, Engine::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class DailyBonusWindow : public Testing::GameOnMenu {
 protected:
  ~DailyBonusWindow() override {
    System::Clock::SetShiftTicks(0);
    TimestampHelper::ClearServerTime();
  }

  static PlayerData* Player() { return GameData::Instance()->GetPlayerData().get(); }

  // A player past the bonus's and the stickers' unlock levels, today's day due.
  static void BonusDue(int32_t day) {
    PlayerData* player = Player();
    auto& record = player->dailyBonus;
    record = nlohmann::ordered_json::object();
    record["Day"] = day;
    record["Week"] = "1";
    record["NextDayTime"] = std::to_string(TimestampHelper::GetTimestamp(TimestampHelper::CurrentServerTime()) - 10);
    player->lastPlayerLogin = PlayerData::currentLoginTime();
    GameData::Instance()->levelInfo->SetSelectedLevelIndex(30);
  }

  DailyBonusPopup* OpenBonus() {
    Popups()->ShowPopup("Harrowind.TQV.DailyBonusPopup", nullptr, nullptr, true);
    return WaitForTop<DailyBonusPopup>();
  }

  void ClaimsTodayAndTheNextDayFollows(const Tap& tap, const std::string& shot) {
    ASSERT_NE(StartToMenu(), nullptr);
    BonusDue(1);
    DailyBonusPopup* popup = OpenBonus();
    ASSERT_NE(popup, nullptr);
    KeepShot(canvas, shot + "_today.png");
    ASSERT_EQ(popup->dailyBonusButtons.size(), 7u);
    EXPECT_EQ(popup->currentDay, 1);
    // Seven plates drawn, each with its reward picture standing out of its plate.
    for (size_t i = 0; i < popup->dailyBonusButtons.size(); ++i) {
      DailyBonusHolder* holder = popup->dailyBonusButtons[i].get();
      ASSERT_TRUE(holder != nullptr && holder->buttonBg && holder->rewardSprite) << "day " << i + 1;
      const Engine::Color32 plate = canvas.PixelAt(LeftOf(holder->buttonBg.get()));
      const Engine::Color32 picture = canvas.PixelAt(CentreOf(holder->rewardSprite.get()));
      EXPECT_GT(plate.a, 0) << "day " << i + 1;
      EXPECT_GE(Distance(plate, picture), 40) << "day " << i + 1 << " shows no reward picture";
    }
    // Today's claim button is shown and drawn; a sticker day carries its mark.
    ASSERT_TRUE(popup->collectNow && popup->collectNow->gameObject()->activeInHierarchy());
    const Engine::Color32 claim = canvas.PixelAt(LeftOf(popup->collectNow.get()));
    EXPECT_GE(Distance(claim, canvas.PixelAt({20.0f, 480.0f})), 60) << "the claim button is not drawn";
    bool marked = false;
    for (const auto& holder : popup->dailyBonusButtons) {
      if (!holder->stickerContainer || !holder->stickerContainer->gameObject()->activeInHierarchy()) continue;
      const auto* mark = holder->stickerContainer->GetComponentInChildren<Engine::Image>();
      if (mark == nullptr) continue;
      const Engine::Color32 drawn = canvas.PixelAt(CentreOf(mark));
      const Engine::Color32 plate = canvas.PixelAt(LeftOf(holder->buttonBg.get()));
      marked = marked || Distance(drawn, plate) >= 40;
    }
    EXPECT_TRUE(marked) << "no day shows a sticker mark";

    // Claimed: the popup goes, the reward flies into the header, the record moves to day 2.
    const int64_t nextBefore = *DailyBonusRecord::Number(Player()->dailyBonus, "NextDayTime");
    tap(CentreOf(popup->collectNow.get()));
    // The granted reward flies in on its own layer, which goes when it has landed.
    bool flew = false;
    for (int frame = 0; frame < 600 && !flew; ++frame) {
      runtime.RunFrames(1);
      flew = Engine::Object::FindObjectOfType<Harrowind::TQV::CoinsHolder>() != nullptr;
    }
    EXPECT_TRUE(flew) << "nothing flew in";
    runtime.AdvanceTime(6.0);
    runtime.RunFrames(60);
    EXPECT_EQ(Engine::Object::FindObjectOfType<Harrowind::TQV::CoinsHolder>(), nullptr) << "the fly-in never landed";
    EXPECT_EQ(Popups()->getTopMostPopup(false), nullptr) << "the bonus stayed open";
    const auto day = DailyBonusRecord::Number(Player()->dailyBonus, "Day");
    const auto next = DailyBonusRecord::Number(Player()->dailyBonus, "NextDayTime");
    ASSERT_TRUE(day && next);
    EXPECT_EQ(*day, 2);
    EXPECT_GT(*next, nextBefore + 86000);

    // The next day's login: day 1 ticked off, day 2 today with the claim button.
    TimestampHelper::SetServerTimeAtLogin(TimestampHelper::CurrentServerTime().Add(System::TimeSpan::FromDays(1) + System::TimeSpan::FromMinutes(1)));
    popup = OpenBonus();
    ASSERT_NE(popup, nullptr);
    KeepShot(canvas, shot + "_next_day.png");
    EXPECT_EQ(popup->currentDay, 2);
    EXPECT_TRUE(popup->dailyBonusButtons[0]->completedTickMark->activeInHierarchy());
    EXPECT_TRUE(popup->collectNow->gameObject()->activeInHierarchy());
  }
};

TEST_F(DailyBonusWindow, TodaysRewardClaimedByMouseFliesInAndTheNextDayOffersDayTwo) {
  ClaimsTodayAndTheNextDayFollows(MouseTaps(canvas, runtime), "daily_bonus_mouse");
}

TEST_F(DailyBonusWindow, TodaysRewardClaimedByTouchFliesInAndTheNextDayOffersDayTwo) {
  ClaimsTodayAndTheNextDayFollows(FingerTaps(canvas, runtime), "daily_bonus_touch");
}

// No lives, the free-life advert resting: its countdown is written in white on the popup and the
// advert's grey stand-in shows where the button was.
TEST_F(DailyBonusWindow, TheOutOfLivesPopupShowsTheRestingAdvertsCountdown) {
  ASSERT_NE(StartToMenu(), nullptr);
  Player()->SetCurrencyData(PlayerData::CURRENCY_HE, 0, 1800, 5, TimestampHelper::CurrentUTCTimestamp() + 1700);
  GameData::Instance()->preferences->SetLifeRefillLocalTime(System::DateTime::Now().AddMinutes(25));
  Popups()->ShowPopup("Harrowind.TQV.OutofLifesPopup", nullptr, nullptr, true);
  OutofLifesPopup* popup = WaitForTop<OutofLifesPopup>();
  ASSERT_NE(popup, nullptr);
  KeepShot(canvas, "lives_out_resting.png");
  ASSERT_TRUE(popup->timerCounter && popup->timerCounter->gameObject()->activeInHierarchy());
  EXPECT_FALSE(popup->timerCounter->text.empty());
  bool lettered = false;
  const Engine::Rect timer = ScreenRectOf(popup->timerCounter.get());
  for (float x = timer.xMin(); x < timer.xMax() && !lettered; x += 1.0f) {
    const Engine::Color32 p = canvas.PixelAt({x, timer.center().y});
    lettered = p.r > 200 && p.g > 200 && p.b > 200;
  }
  EXPECT_TRUE(lettered) << "the countdown's letters are not drawn";
  ASSERT_TRUE(popup->watchVideoDisabledButton);
  EXPECT_TRUE(popup->watchVideoDisabledButton->activeInHierarchy());
  EXPECT_FALSE(popup->watchVideoButton->gameObject()->activeInHierarchy());
  // A minute later the countdown has moved on.
  const std::string before = popup->timerCounter->text;
  System::Clock::SetShiftTicks(System::Clock::ShiftTicks() + System::TimeSpan::FromMinutes(1).Ticks());
  runtime.AdvanceTime(1.1);
  runtime.RunFrames(2);
  EXPECT_NE(popup->timerCounter->text, before);
}

// Three lives of five: the map overlay's life button opens the mailbox, whose heart, plus, countdown
// and coin row are drawn; a coin grant shows at once.
TEST_F(DailyBonusWindow, TheMapsLifeButtonOpensTheLivesMailBox) {
  ASSERT_NE(StartToMenu(), nullptr);
  Player()->SetCurrencyData(PlayerData::CURRENCY_HE, 3, 1800, 5, TimestampHelper::CurrentUTCTimestamp() + 1700);
  GameData::Instance()->sfUI()->CreateUI(IScaleformUI::UIScreen::MapHUD);
  runtime.RunUntil([] { return MapHUDSF::Instance() != nullptr; }, 120);
  runtime.RunFrames(2);
  ASSERT_NE(MapHUDSF::Instance(), nullptr);
  ClickAt(canvas, runtime, CentreOf(MapHUDSF::Instance()->lifeBtn));
  auto* popup = WaitForTop<Harrowind::TQV::LivesMailBoxPopup>();
  ASSERT_NE(popup, nullptr);
  runtime.AdvanceTime(1.1);
  runtime.RunFrames(3);
  KeepShot(canvas, "lives_mailbox.png");
  EXPECT_EQ(popup->heartNumText->text, "3");
  EXPECT_NE(popup->hertTimerText->text, "Full");
  ASSERT_TRUE(popup->heartPlusIcon->activeInHierarchy());

  // The heart is drawn red under its count; the plus stands out of the pill.
  const Engine::Rect heart = ScreenRectOf(popup->heartNumText->transform()->parent()->gameObject()->GetComponent<Engine::Image>());
  bool red = false;
  for (float x = heart.xMin(); x < heart.xMax() && !red; x += 1.0f) {
    const Engine::Color32 p = canvas.PixelAt({x, heart.center().y});
    red = p.r > p.g + 60 && p.r > p.b + 60;
  }
  EXPECT_TRUE(red) << "no heart drawn";
  const auto* plus = popup->heartPlusIcon->GetComponent<Engine::Image>();
  ASSERT_NE(plus, nullptr);
  EXPECT_GE(Distance(canvas.PixelAt(CentreOf(plus)), canvas.PixelAt(LeftOf(popup->hertTimerText.get()))), 40) << "no plus drawn";
  // The countdown and the coins are written in white letters.
  const auto lettered = [this](const Engine::Component* text) {
    const Engine::Rect box = ScreenRectOf(text);
    for (float x = box.xMin(); x < box.xMax(); x += 1.0f) {
      const Engine::Color32 p = canvas.PixelAt({x, box.center().y});
      if (p.r > 200 && p.g > 200 && p.b > 200) return true;
    }
    return false;
  };
  EXPECT_TRUE(lettered(popup->hertTimerText.get())) << "the countdown is not drawn";
  EXPECT_TRUE(lettered(popup->coinsTxt.get())) << "the coins are not drawn";
  const int32_t coins = Player()->TotalCoins();
  Player()->AddCurrency(PlayerData::CURRENCY_CO, 25);
  EXPECT_EQ(popup->coinsTxt->text, std::to_string(coins + 25));
}

// The news the start-up schedule finds unseen are the pages the news popup shows.
TEST_F(DailyBonusWindow, TheNewsPopupShowsTheUnseenTitleNews) {
  ASSERT_NE(StartToMenu(), nullptr);
  GameData* hub = GameData::Instance();
  ASSERT_TRUE(hub != nullptr && hub->titleNewsManager);
  // A page the schedule found unseen.
  Harrowind::TQV::TitleNews::Data page;
  page.NewsId = "window_news";
  page.Title = "New levels!";
  page.Description = "Twenty new levels wait for you.";
  hub->titleNewsManager->GetPlayerUnseenNews() = {page};
  Popups()->ShowPopup("Harrowind.TQV.CustomerSupportPopup", nullptr, nullptr, true);
  auto* popup = WaitForTop<Harrowind::TQV::CustomerSupportPopup>();
  ASSERT_NE(popup, nullptr);
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  KeepShot(canvas, "news_unseen.png");
  ASSERT_TRUE(popup->NewsHolder && popup->NewsHolder->activeInHierarchy()) << "the popup shows no news";
  ASSERT_TRUE(popup->title && popup->body);
  EXPECT_EQ(popup->title->text, page.Title);
  EXPECT_EQ(popup->body->text, page.Description);
}

}  // namespace
}  // namespace Dwimbles
