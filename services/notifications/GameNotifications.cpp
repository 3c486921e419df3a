/*
 * Turns the game's state into scheduled local notifications and registers the device's push token.
 * CheckLocalNotifications is the central pass: it reads the tuning tables, live events, sales,
 * news and player state, and its helpers all end in the one CreateScheduledNotifications overload
 * that calls Schedule. Event, sale and news dates are measured against the server's clock, and the
 * time left is then added to the device's UTC clock. Nothing is planned until
 * StartCheckingLocalNotifications has marked the game as loaded. Push runs on its own path and
 * needs both a token and a player id.
 */
#include "services/notifications/GameNotifications.h"

#include <utility>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/MessageBroker.h"
#include "platform/vendors/Attribution.h"
#include "platform/vendors/TestNotifications.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/Notificationupdate.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/player/DailyBonusRecord.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "session/ports/PushRegistrationPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ABVariables.h"
#include "session/account/IAccountService.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/EventList.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/mainmenu/news/TitleNewsManager.h"

namespace {

using Harrowind::TQV::NotificationData;
using Harrowind::TQV::TuningData;
using Harrowind::TQV::EventSystem::TQVEventLookup;
using Harrowind::TQV::EventSystem::TQVEventType;
using Vendors::TestNotifications;

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;

// Falls back to the key itself when there is no GameManager or it has no text for the key.
std::string Localized(const std::string& key) {
  GameManager* manager = GameManager::Instance();
  return manager != nullptr ? manager->GetlocalizeString(key).value_or(key) : key;
}

System::DateTime UtcNow() { return System::DateTime::UtcNow(); }

// Negative when `to` is the earlier time, which ScheduleAhead relies on to drop past dates.
double SecondsBetween(const System::DateTime& from, const System::DateTime& to) { return (to - from).TotalSeconds(); }

// The session's backend player id; empty before a login.
std::string SessionUserId() {
  const GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->UserId.Value().value_or("") : std::string();
}

}  // namespace

void GameNotifications::Awake() {
  // The first component stays the instance, and a later one destroys its own game object without
  // touching _instance.
  if (_instance && _instance.get() != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  _instance = this;
  Engine::Object::DontDestroyOnLoad(gameObject());
}

void GameNotifications::Start() {
  // A duplicate turned away by Awake stops here, so messages are not handled twice even if its
  // Start still runs.
  if (_instance.get() != this) return;
  // The handlers hold this reference instead of a bare `this` and test it first, so a message that
  // arrives after the component is destroyed does nothing.
  const Engine::Ref<GameNotifications> self(this);
  Rx::MessageBroker::Default()
      .Receive<LoginSuccessEvent>()
      .Subscribe([self](const LoginSuccessEvent& login) {
        // Push goes to the backend's player: an offline login has none to register.
        if (self && login.playfabId) self->RegisterForPush();
      })
      .AddTo(this);
  InitializeLocalNotifications();
  Rx::MessageBroker::Default()
      .Receive<Notificationupdate>()
      .Subscribe([self](const Notificationupdate&) {
        if (self) self->CheckLocalNotifications();
      })
      .AddTo(this);
}

void GameNotifications::InitializeLocalNotifications() {
  // A repeated call has to leave here, or it would go on to cancel what has been planned since the
  // first one.
  if (TestNotifications::Initialized()) return;
  if (!TestNotifications::Initialize({"thistlewick", "thistlewick", "Default"})) return;
  // Clears what an earlier run of the game left planned, since the game is now in front of the
  // player.
  CancelAllNotifications();
}

// The cancel on return also removes plans whose reason has gone: CheckEvents and CheckSales only
// add and never withdraw an entry.
void GameNotifications::OnApplicationPause(bool paused) {
  if (paused)
    CheckLocalNotifications();
  else
    CancelAllNotifications();
}

void GameNotifications::StartCheckingLocalNotifications() {
  // Must be set before the check below, which returns at once while it is false.
  isGameLoaded = true;
  CheckLocalNotifications();
}

// Counts as off while the hub or the preferences are missing.
bool GameNotifications::NotificationsOn() const {
  const GameData* hub = GameData::Instance();
  return hub != nullptr && hub->Prefs() && hub->Prefs()->NotificationsEnabled();
}

// Plans from the current state and can be called repeatedly. The order matters at the end: the
// planners after the scene test run only on the map or in a level, those before it in any scene.
void GameNotifications::CheckLocalNotifications() {
  GameData* hub = GameData::Instance();
  // Unknown preferences leave existing plans alone, whereas notifications known to be off cancel
  // everything below.
  if (!isGameLoaded || hub == nullptr || !hub->Prefs()) return;
  const bool on = NotificationsOn();
  if (!on) {
    if (TestNotifications::Initialized()) CancelAllNotifications();
    return;
  }
  const auto records = TuningData::Instance().Get<NotificationData::List>();
  if (records)
    for (const NotificationData& record : *records) {
      if (!TestNotifications::Initialized()) break;
      if (!record.AutoScheduled()) continue;
      // The delay counts from now, so the earlier entry is withdrawn and a new one planned. A
      // record of 1 day and 2 hours is due 93600 seconds after the latest check.
      CancelNotification(record.SystemId);
      CreateScheduledNotifications(GetNotificationSeconds(record), record.Message_Id, record.SystemId, record.Title_Id);
    }
  // Taken once, so that events and news are measured from the same moment.
  const System::DateTime serverNow = TimestampHelper::CurrentServerTime();
  if (TuningData::Instance().Get<Harrowind::TQV::EventSystem::EventList>()) CheckEvents(serverNow);
  CheckSales();
  // News items carry server times, so the time left is moved to the device's clock as in
  // ScheduleAhead.
  if (hub->titleNewsManager)
    for (const auto& item : hub->titleNewsManager->GetUpcomingNotificationNewsItems())
      CreateScheduledNotifications(UtcNow().AddSeconds(SecondsBetween(serverNow, item.Timestamp)), item.Notification);
  // Index 0 is the first level: the reminder comes an hour after the check and is no longer
  // planned once the player has moved on.
  if (hub->playerData && hub->levelInfo && hub->levelInfo->SelectedLevelIndex() == 0)
    CreateScheduledNotifications(kHour, ftue_remind);
  const std::string scene = Engine::SceneManager::GetActiveScene().name();
  // In other scenes the lives, welcome-back and daily bonus entries are neither renewed nor
  // cancelled.
  if (scene != "WorldMap" && scene != "MatchThree") return;
  CheckLives();
  CheckWelcomeBack();
  CheckDailyBonusNotification();
}

void GameNotifications::ScheduleAhead(const System::DateTime& now, const System::DateTime& when,
                                      const std::string& uniqueId) {
  // Drops past dates as well, because their difference is negative.
  if (SecondsBetween(now, when) < 1.0) return;
  // Both arguments are server times, while the schedule uses the device's clock. With the server
  // at 12:00, the date at 15:00 and the device at 11:50, the entry is set for 14:50 on the device,
  // still three hours ahead.
  CreateScheduledNotifications(UtcNow().AddSeconds(SecondsBetween(now, when)), uniqueId);
}

void GameNotifications::CheckEvents(const System::DateTime& now) {
  // An event that is not time-based gives two empty dates, so each caller tests the ones it needs.
  const auto dates = [](TQVEventType type) -> std::pair<std::optional<System::DateTime>, std::optional<System::DateTime>> {
    const auto found = TQVEventLookup::Get(type);
    if (found.timeBased == nullptr) return {std::nullopt, std::nullopt};
    return {found.timeBased->StartDate(), found.timeBased->EndDate()};
  };
  // Needs only the end date. With less than a day left the reminder time is already past, and
  // ScheduleAhead drops it.
  const auto lastDay = [&](TQVEventType type, const char* key) {
    const auto [start, end] = dates(type);
    if (end) ScheduleAhead(now, end->AddDays(-1), key);
  };
  // A day before the end when more than a day remains, else an hour before it.
  const auto dayOrHour = [&](TQVEventType type, const char* startKey, const char* dayKey, const char* hourKey) {
    const auto [start, end] = dates(type);
    if (startKey != nullptr && start) ScheduleAhead(now, *start, startKey);
    if (!start || !end) return;
    // An end 30 hours ahead plans the day message in 6 hours, and one 5 hours ahead the hour
    // message in 4. Exactly 24 hours counts as the hour case, and with 40 minutes left nothing is
    // planned.
    if (SecondsBetween(now, *end) > kDay)
      ScheduleAhead(now, end->AddDays(-1), dayKey);
    else if (hourKey != nullptr)
      ScheduleAhead(now, end->AddHours(-1), hourKey);
  };
  const auto atStart = [&](TQVEventType type, const char* key) {
    const auto [start, end] = dates(type);
    if (start) ScheduleAhead(now, *start, key);
  };

  {
    const auto egg = dates(TQVEventType::EasterEgg);
    // The start belongs to the event and the end does not. While it runs, the collect event's
    // last-day reminder uses the egg message instead of the usual one.
    const bool eggRunning = egg.first && egg.second && *egg.first <= now && now < *egg.second;
    lastDay(TQVEventType::CollectObjective, eggRunning ? EasterEgg1DayUniqueID : CollectObject1DayUniqueID);
  }
  dayOrHour(TQVEventType::TrophyRoomClimb, TrophyRoomStartUniqueID, TrophyRoom1DayUniqueID, TrophyRoom1HourUniqueID);
  {
    // Unlike dayOrHour this has no message for the last day itself, and it does not need a start
    // date.
    const auto [start, end] = dates(TQVEventType::EndGameLoop);
    if (end && SecondsBetween(now, *end) > kDay) ScheduleAhead(now, end->AddDays(-1), EndGameLoop1DayUniqueID);
  }
  // The null start key means that the start of this event is not announced.
  dayOrHour(TQVEventType::TrophyRoomReset, nullptr, MushroomHike1DayUniqueID, MushroomHike1HourUniqueID);
  dayOrHour(TQVEventType::TrophyRoomClimb2nd, Climb15_StartUniqueID, Climb15_1DayUniqueID, Climb15_StartUniqueID);
  const auto ab = TuningData::Instance().Get<Harrowind::TQV::ABVariables>();
  // The sale's start is announced only when the variables are loaded and the offer is switched on.
  if (ab && ab->WeekendSaleOffer) atStart(TQVEventType::WeekendSale, WeekendSaleStartUniqueID);
  atStart(TQVEventType::Halloween, HalloweenEventStartUniqueID);
  atStart(TQVEventType::Christmas, HolidayEventStartUniqueID);
  {
    const auto [start, end] = dates(TQVEventType::Christmas);
    if (start && end) ScheduleAhead(now, end->AddDays(-1), HolidayEvent1DayUniqueID);
  }
  // Each entry holds an event with its start and last-day keys. The start message needs only a
  // start date, the last-day message needs both dates.
  for (const auto& [type, startKey, dayKey] :
       {std::tuple{TQVEventType::MordquillTower, mordquill_tower_Start, mordquill_tower_1day},
        std::tuple{TQVEventType::DwimbleLagoon, autumn_Start, autumn_1day}}) {
    const auto [start, end] = dates(type);
    if (start) ScheduleAhead(now, *start, startKey);
    if (start && end) ScheduleAhead(now, end->AddDays(-1), dayKey);
  }
}

void GameNotifications::CheckSales() {
  const auto calendar = TuningData::Instance().Get<Harrowind::TQV::SalesCalendar>();
  const GameData* hub = GameData::Instance();
  if (!calendar || hub == nullptr || !hub->levelInfo) return;
  const int32_t highest = hub->levelInfo->LevelsCompleted();
  // A player who has completed exactly FeaturedSaleLevel levels already gets the messages.
  if (highest < calendar->FeaturedSaleLevel) return;
  const System::DateTime now = TimestampHelper::CurrentServerTime();
  for (const auto& sale : calendar->Sales) {
    // Only sales still to start are announced, and an id below 1 marks a sale without a message.
    if (sale.NotificationId < 1 || sale.EndDate <= now || sale.StartDate <= now) continue;
    // The sale brings its own text, id and title, so this overload is called directly and
    // NotificationData is not consulted.
    CreateScheduledNotifications(UtcNow().AddSeconds(SecondsBetween(now, sale.StartDate)), sale.NotificationDescription,
                                 sale.NotificationId, sale.NotificationTitle);
  }
}

void GameNotifications::CheckLives() {
  const GameData* hub = GameData::Instance();
  PlayerData* player = hub != nullptr ? hub->playerData.get() : nullptr;
  // A player with full lives has nothing to wait for, so the planned refill message is withdrawn.
  if (player == nullptr || player->isAtMaxLives() || !NotificationsOn()) {
    CancelNotification(std::string(RefillLivesUniqueID));
    return;
  }
  // The first missing life returns after `next` seconds and each further one takes a full delay in
  // minutes. With 3 missing, a delay of 30 and 600 seconds to the next, the refill is due in 2 *
  // 30 * 60 + 600 = 4200 seconds.
  const int32_t missing = player->GetMaxNumLives() - player->Lives();
  const int64_t next = player->SecondsToNextLifeRecharge();
  // With one life missing it is back at the next recharge; "one_life" tells a player without any.
  CreateScheduledNotifications(static_cast<int64_t>(missing - 1) * hub->delayToNextFreeLife * 60 + next,
                               RefillLivesUniqueID);
  // With a single life missing both messages would fall due at the same moment, so only the refill
  // message is planned.
  if (player->Lives() <= 0 && missing > 1) CreateScheduledNotifications(next, OneLifeUniqueID);
}

void GameNotifications::CheckWelcomeBack() {
  if (!NotificationsOn()) return;
  // The order matters: each key is paired by position with an entry of welcomeBackRewards.
  const char* keys[] = {WelcomeBackNotification7UniqueID, WelcomeBackNotification30UniqueID,
                        WelcomeBackNotification90UniqueID};
  // Cancelled before the table is read, so old entries go even when there is no table to plan
  // from.
  for (const char* key : keys) CancelNotification(std::string(key));
  const auto table = TuningData::Instance().Get<Harrowind::TQV::WelcomeBackData>();
  if (!table) return;
  // Stops at the shorter of the two lists. A wait of 7 days is planned 8 days ahead, 691200
  // seconds, counted from this check, so each later check moves the message back.
  for (size_t i = 0; i < 3 && i < table->welcomeBackRewards.size(); ++i)
    CreateScheduledNotifications(static_cast<int64_t>(table->welcomeBackRewards[i].WaitTimeDays + 1) * kDay, keys[i]);
}

void GameNotifications::CheckDailyBonusNotification() {
  if (!NotificationsOn()) {
    CancelNotification(std::string(DailyBonusUniqueID));
    return;
  }
  const GameData* hub = GameData::Instance();
  const auto constants = TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  if (hub == nullptr || !hub->playerData || !hub->levelInfo || !constants || !constants->DailyLoginBonus) return;
  // The unlock level itself is not enough: with 10 as the limit, index 10 plans nothing and index
  // 11 does.
  if (hub->levelInfo->SelectedLevelIndex() <= constants->DailyLoginBonusUnlockLevel) return;
  // Without a readable NextDayTime in the record there is no due time, and nothing is planned.
  const std::optional<int64_t> next = DailyBonusRecord::Number(hub->playerData->dailyBonus, "NextDayTime");
  if (!next) return;
  const System::DateTime due = System::DateTime::FromUnixSeconds(*next);
  // The due time is an absolute Unix time, so it is compared with the device's UTC clock without
  // the server shift used for events.
  const double ahead = SecondsBetween(UtcNow(), due);
  // A bonus that is already due is announced five minutes from now, as its own time can no longer
  // be scheduled.
  if (ahead >= 1.0)
    CreateScheduledNotifications(due, DailyBonusUniqueID);
  else
    CreateScheduledNotifications(int64_t{300}, DailyBonusUniqueID);
}

void GameNotifications::OnFirebaseInitialized() {
  // The token can arrive much later, so the callback holds a reference and checks that the
  // component still exists.
  const Engine::Ref<GameNotifications> self(this);
  TestNotifications::StartPush(
      [self](const std::string& token) {
        GameNotifications* notifications = self.get();
        if (notifications == nullptr) return;
        notifications->pushToken = token;
        // Attribution takes the token when it starts; one that comes after that start is handed on now.
        if (Vendors::SessionAttribution::IsStarted()) Vendors::SessionAttribution::SetDeviceToken(token);
        // Before a login this is empty and RegisterForPush returns without registering; the login
        // message then calls it again with the token already stored.
        notifications->playFabId = SessionUserId();
        notifications->RegisterForPush();
      },
      [](const std::string& message) { Engine::Debug::Log("Push message received: " + message); });
}

// Called both when the token arrives and after an online login, so either may come first: the call
// that finds both values registers.
void GameNotifications::RegisterForPush() {
  if (pushToken.empty()) return;
  if (playFabId.empty()) playFabId = SessionUserId();
  if (playFabId.empty()) return;
  // The result is only logged. The callback captures nothing of the component, so it may run after
  // the component is gone.
  Ports::PushRegistration().RegisterPushToken(pushToken, [](const std::optional<std::string>& error) {
    if (error)
      Engine::Debug::Log("PlayFab: api error: " + *error);
    else
      Engine::Debug::Log("PlayFab: Push Registration Successful");
  });
}

int64_t GameNotifications::GetNotificationSeconds(const NotificationData& n) {
  // Each part is widened before it is multiplied, so large day counts do not overflow 32 bits. 1
  // day, 2 hours, 3 minutes and 4 seconds give 93784.
  return int64_t{n.Days} * kDay + int64_t{n.Hours} * kHour + int64_t{n.Minutes} * 60 + n.Seconds;
}

// An id without a record in the tuning data plans nothing and raises no error.
void GameNotifications::CreateScheduledNotifications(const System::DateTime& timestamp, const std::string& uniqueId) {
  const std::optional<NotificationData> data = NotificationData::GetNotificationData(uniqueId);
  if (data) CreateScheduledNotifications(timestamp, *data);
}

void GameNotifications::CreateScheduledNotifications(int64_t seconds, const std::string& uniqueId) {
  CreateScheduledNotifications(UtcNow().AddSeconds(static_cast<double>(seconds)), uniqueId);
}

void GameNotifications::CreateScheduledNotifications(const System::DateTime& timestamp, const NotificationData& data) {
  // A record without a message or with an id of 0 or less cannot be scheduled and is skipped.
  if (data.Message_Id.empty() || data.SystemId <= 0) return;
  CreateScheduledNotifications(timestamp, data.Message_Id, data.SystemId, data.Title_Id);
}

// All other overloads end here. The keys are turned into text now, so a later change of language
// does not reach entries already planned.
void GameNotifications::CreateScheduledNotifications(const System::DateTime& sendDate, const std::string& msg, int32_t id,
                                                     const std::string& customTitle) {
  const std::string titleKey = customTitle.empty() ? DefaultTitleLocKey : customTitle;
  TestNotifications::Schedule({id, Localized(titleKey), Localized(msg), sendDate, "icon_0", "icon_1"});
}

void GameNotifications::CreateScheduledNotifications(int64_t seconds, const std::string& msg, int32_t id,
                                                     const std::string& customTitle) {
  CreateScheduledNotifications(UtcNow().AddSeconds(static_cast<double>(seconds)), msg, id, customTitle);
}

void GameNotifications::CancelNotification(const std::string& uniqueId) {
  const std::optional<NotificationData> data = NotificationData::GetNotificationData(uniqueId);
  // Applies the same id rule as scheduling, so a record that could not be planned is not cancelled
  // either.
  if (data && data->SystemId > 0) CancelNotification(data->SystemId);
}

void GameNotifications::CancelNotification(int32_t id) {
  // Callers such as CheckLives do not test for initialisation themselves; they rely on this
  // return.
  if (!TestNotifications::Initialized()) return;
  TestNotifications::DismissNotification(id);
  TestNotifications::CancelNotification(id);
}

void GameNotifications::CancelAllNotifications() {
  if (!TestNotifications::Initialized()) return;
  TestNotifications::DismissAllNotifications();
  TestNotifications::CancelAllNotifications();
}
