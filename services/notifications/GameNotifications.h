/*
 * Planning and push share one component, which survives scene changes and is kept in _instance. A
 * notification is known by two ids: a text key that finds its record in the tuning data, and the
 * number the device schedules and cancels by. The overloads lead from the first form to the
 * second. Awake settles which component stays, Start subscribes it to messages, and
 * StartCheckingLocalNotifications has to be called before any check plans something.
 */
#pragma once
// Plans the device's local notifications from the game's state when the game goes to the
// background (live events, sales, auto-scheduled messages, the first-level reminder and, on the
// map or in a level, lives, welcome-back and the daily bonus) and cancels them all when it comes
// back. Also registers the push token with the backend after each online login.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/system/DateTime.h"
#include "tuning/tables/LeaderboardsData.h"

class GameNotifications : public Engine::Cloneable<GameNotifications, Engine::MonoBehaviour> {
 public:
  // A localisation key, not a text; used when a notification has no title of its own.
  static constexpr const char* DefaultTitleLocKey = "id_notifi_2";
  // These keys must match the unique ids of records in the tuning data. A key without a record is
  // skipped silently when scheduling or cancelling.
  static constexpr const char* OneLifeUniqueID = "one_life";
  static constexpr const char* RefillLivesUniqueID = "refill_lives";
  // The days in these three names do not set the time: the delay comes from WaitTimeDays of the
  // reward at the same position.
  static constexpr const char* WelcomeBackNotification7UniqueID = "wb_7days";
  static constexpr const char* WelcomeBackNotification30UniqueID = "wb_30days";
  static constexpr const char* WelcomeBackNotification90UniqueID = "wb_90days";
  static constexpr const char* DailyBonusUniqueID = "db_ready";
  static constexpr const char* TrophyRoomStartUniqueID = "tr_start";
  static constexpr const char* TrophyRoom1HourUniqueID = "tr_start";
  static constexpr const char* TrophyRoom1DayUniqueID = "tr_1day";
  static constexpr const char* CollectObject1DayUniqueID = "rtm_1day";
  static constexpr const char* EasterEgg1DayUniqueID = "e_egg_1day";
  static constexpr const char* EndGameLoop1DayUniqueID = "egl_1day";
  static constexpr const char* MushroomHike1DayUniqueID = "mh_1day";
  static constexpr const char* MushroomHike1HourUniqueID = "mh_1hour";
  static constexpr const char* Climb15_StartUniqueID = "climb15_start";
  static constexpr const char* Climb15_1DayUniqueID = "climb15_1day";
  static constexpr const char* WeekendSaleStartUniqueID = "wkd_sale_start";
  static constexpr const char* HalloweenEventStartUniqueID = "hallow_start";
  static constexpr const char* HolidayEventStartUniqueID = "hol_start";
  static constexpr const char* HolidayEvent1DayUniqueID = "hol_1day";
  static constexpr const char* mordquill_tower_Start = "g_tower_start";
  static constexpr const char* mordquill_tower_1day = "g_tower_1day";
  static constexpr const char* autumn_Start = "autumn_start";
  static constexpr const char* autumn_1day = "=autumn_1day";
  static constexpr const char* TreasureHuntStartUniqueID = "th_start";
  static constexpr const char* ftue_remind = "ftue_remind";
  static constexpr int32_t TreasurehuntNotificationID = 17;
  static constexpr int32_t TestNotificationID = 1500;

  // Set by the first component to wake; later ones compare themselves with it and give way.
  static inline Engine::Ref<GameNotifications> _instance;

  // Nothing in this class sets it back to false, so one call of StartCheckingLocalNotifications is
  // enough for the component's life.
  bool isGameLoaded = false;
  // Empty until the push service delivers a token; RegisterForPush does nothing before that.
  std::string pushToken;
  // Filled from the session when the token arrives, or at registration if still empty.
  std::string playFabId;

  void StartCheckingLocalNotifications();
  void CheckLocalNotifications();
  void OnFirebaseInitialized();
  void RegisterForPush();
  // Can be called on its own: it tests the preferences and the data it needs, but not isGameLoaded
  // or the scene.
  void CheckDailyBonusNotification();

  // The time is on the device's UTC clock. Dates from the server have to be shifted first, as
  // ScheduleAhead does.
  void CreateScheduledNotifications(const System::DateTime& timestamp, const std::string& uniqueId);
  void CreateScheduledNotifications(int64_t seconds, const std::string& uniqueId);
  void CreateScheduledNotifications(const System::DateTime& timestamp, const Harrowind::TQV::NotificationData& data);
  // The message and title are localisation keys. Nothing is checked here, so the caller must pass
  // a usable id and message.
  void CreateScheduledNotifications(const System::DateTime& sendDate, const std::string& msg, int32_t id,
                                    const std::string& customTitle);
  void CreateScheduledNotifications(int64_t seconds, const std::string& msg, int32_t id, const std::string& customTitle);
  void CancelNotification(const std::string& uniqueId);
  void CancelNotification(int32_t id);
  void CancelAllNotifications();
  static int64_t GetNotificationSeconds(const Harrowind::TQV::NotificationData& notification);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void InitializeLocalNotifications();
  // Expects the server's current time, because the event dates are compared with it.
  void CheckEvents(const System::DateTime& now);
  void CheckSales();
  void CheckLives();
  void CheckWelcomeBack();
  // At `when` when it is at least a second after `now`.
  void ScheduleAhead(const System::DateTime& now, const System::DateTime& when, const std::string& uniqueId);
  bool NotificationsOn() const;
};
