#pragma once
// The player's device-side settings and the few local counters and clocks that must outlive a
// restart without being part of the backend's player data: sound, music, notifications, hints,
// the rate-us flag, the fail counters and the local times that pace free lives, the advert life
// refill and the level start. Each value lives in the stored settings under a "Prefs_" key, is
// read when the object is made and written back as soon as it is set.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/rx/ReactiveProperty.h"
#include "platform/system/DateTime.h"

class Preferences {
 public:
  enum class Vers : int32_t { FIRST_SOFT_RELEASE = 0, LASTEST = 1 };

  // Set when the setting was changed during this run; the session hub clears them.
  bool sfxToggled = false;
  bool musicToggled = false;
  int32_t version = static_cast<int32_t>(Vers::LASTEST);
  Rx::ReactiveProperty<bool> IsSFXEnabledProperty{true};
  Rx::ReactiveProperty<bool> IsMusicEnabledProperty{true};
  Rx::ReactiveProperty<bool> ShowRateUsProperty{false};

  Preferences();

  bool IsSFXEnabled() const { return IsSFXEnabledProperty.Value(); }
  void SetIsSFXEnabled(bool value);
  bool IsMusicEnabled() const { return IsMusicEnabledProperty.Value(); }
  void SetIsMusicEnabled(bool value);
  bool NotificationsEnabled() const { return _notificationsEnabled; }
  void SetNotificationsEnabled(bool value);
  bool HintEnabled() const { return _hintEnabled; }
  void SetHintEnabled(bool value);
  int32_t LevelFailCounter() const { return _levelfailCounter; }
  void SetLevelFailCounter(int32_t value);
  int32_t EventStepFailCounter() const { return _eventStepfailCounter; }
  void SetEventStepFailCounter(int32_t value);
  int32_t FreeLiveCounter() const { return _freeLiveCounter; }
  void SetFreeLiveCounter(int32_t value);
  bool ShowRateUs() const { return ShowRateUsProperty.Value(); }
  void SetShowRateUs(bool value);

  // An absent time reads as the device's local now, which is stored first.
  System::DateTime LifeRefillLocalTime();
  void SetLifeRefillLocalTime(System::DateTime value);
  System::DateTime LevelStartLocalTime();
  void SetLevelStartLocalTime(System::DateTime value);
  System::DateTime FreeLivePeriodLocalTime();
  void SetFreeLivePeriodLocalTime(System::DateTime value);

  void LoadData();
  void SaveData();
  // Back to the defaults, except the event-step-fail counter, and written.
  void ResetSaveData();

  // The stored date form: "03/01/2024 14:05:09", local time without a zone.
  static std::string FormatDate(const std::optional<System::DateTime>& value);
  static std::optional<System::DateTime> ParseDate(const std::string& text);

 private:
  static System::DateTime ReadOrStartNow(std::optional<System::DateTime>& field, const char* key);

  bool _notificationsEnabled = true;
  bool _hintEnabled = true;
  int32_t _levelfailCounter = 0;
  int32_t _eventStepfailCounter = 0;
  std::optional<System::DateTime> _lifeRefillLocalTime;
  std::optional<System::DateTime> _levelStartLocalTime;
  std::optional<System::DateTime> _freeLivePeriodLocalTime;
  int32_t _freeLiveCounter = 0;
};
