/*
 * Keeps the player's settings, fail counters and timer dates in memory and mirrors them to
 * PlayerPrefs. Construction loads the stored values, and after that each setter updates the member
 * and writes its key at once, so the two stay in step. Flags are stored as 1 or 0, and dates as
 * text in one fixed pattern, with an empty text for no date. The date getters can write too: the
 * first read of an unset date starts it at the current time.
 */
#include "session/player/Preferences.h"

#include "platform/engine/PlayerPrefs.h"

namespace {

// These names are the stored keys, so changing one makes existing players fall back to that
// setting's default.
constexpr const char* kSfx = "Prefs_SFX";
constexpr const char* kMusic = "Prefs_Music";
constexpr const char* kNotification = "Prefs_Notification";
constexpr const char* kHint = "Prefs_Hint";
constexpr const char* kRateUs = "Prefs_Rateus";
constexpr const char* kLevelFail = "Prefs_LevelFail";
constexpr const char* kEventStepFail = "Prefs_EventStepFail";
constexpr const char* kFreeLiveCounter = "Prefs_FreeLiveCounter_v2";
constexpr const char* kLiveRefill = "Prefs_LiveRefill_v2";
constexpr const char* kLevelStart = "Prefs_LevelStart_v2";
constexpr const char* kFreeLivePeriod = "Prefs_FreeLivePeriod_v2";
// Used for both writing and parsing, so the two must change together. It holds neither fractions
// of a second nor a time zone; ReadOrStartNow and ParseDate make up for these.
constexpr const char* kDatePattern = "MM/dd/yyyy HH:mm:ss";

void WriteFlag(const char* key, bool value) { Engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }
// The default applies only when the key is missing; a stored 0 reads as false even where the
// default is true.
bool ReadFlag(const char* key, bool defaultValue) {
  return Engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) > 0;
}
void WriteDate(const char* key, const std::optional<System::DateTime>& value) {
  Engine::PlayerPrefs::SetString(key, Preferences::FormatDate(value));
}

}  // namespace

Preferences::Preferences() { LoadData(); }

std::string Preferences::FormatDate(const std::optional<System::DateTime>& value) {
  return value ? value->ToString(kDatePattern) : std::string();
}

// An empty or unreadable text gives no date, which the getters later treat as not started. The
// pattern carries no zone, so the result is marked as local time.
std::optional<System::DateTime> Preferences::ParseDate(const std::string& text) {
  if (text.empty()) return std::nullopt;
  System::DateTime parsed;
  if (!System::DateTime::TryParseExact(text, kDatePattern, System::DateTimeStyles::None, parsed)) return std::nullopt;
  return System::DateTime::SpecifyKind(parsed, System::DateTimeKind::Local);
}

void Preferences::SetIsSFXEnabled(bool value) {
  // The comparison has to come before SetValue, after which the old value is gone. Setting the
  // same value again does not count as a toggle.
  if (value != IsSFXEnabledProperty.Value()) sfxToggled = true;
  IsSFXEnabledProperty.SetValue(value);
  WriteFlag(kSfx, value);
}

void Preferences::SetIsMusicEnabled(bool value) {
  if (value != IsMusicEnabledProperty.Value()) musicToggled = true;
  IsMusicEnabledProperty.SetValue(value);
  WriteFlag(kMusic, value);
}

void Preferences::SetNotificationsEnabled(bool value) {
  _notificationsEnabled = value;
  WriteFlag(kNotification, value);
}

void Preferences::SetHintEnabled(bool value) {
  _hintEnabled = value;
  WriteFlag(kHint, value);
}

void Preferences::SetLevelFailCounter(int32_t value) {
  _levelfailCounter = value;
  Engine::PlayerPrefs::SetInt(kLevelFail, value);
}

void Preferences::SetEventStepFailCounter(int32_t value) {
  _eventStepfailCounter = value;
  Engine::PlayerPrefs::SetInt(kEventStepFail, value);
}

void Preferences::SetFreeLiveCounter(int32_t value) {
  _freeLiveCounter = value;
  Engine::PlayerPrefs::SetInt(kFreeLiveCounter, value);
}

void Preferences::SetShowRateUs(bool value) {
  ShowRateUsProperty.SetValue(value);
  WriteFlag(kRateUs, value);
}

// Returns the date, starting it now if there is none, and stores that start at once. Later calls,
// also after a restart, then return the same moment and the timer does not begin again.
System::DateTime Preferences::ReadOrStartNow(std::optional<System::DateTime>& field, const char* key) {
  if (!field) {
    // Stored at whole seconds, so the value read back after a restart is the one returned now.
    const System::DateTime now = System::DateTime::Now();
    // Removes the ticks beyond the last full second: 12:30:05.7 becomes 12:30:05.
    field = now.AddTicks(-(now.Ticks() % System::TimeSpan::TicksPerSecond));
    WriteDate(key, field);
  }
  return *field;
}

System::DateTime Preferences::LifeRefillLocalTime() { return ReadOrStartNow(_lifeRefillLocalTime, kLiveRefill); }
void Preferences::SetLifeRefillLocalTime(System::DateTime value) {
  _lifeRefillLocalTime = value;
  WriteDate(kLiveRefill, _lifeRefillLocalTime);
}

System::DateTime Preferences::LevelStartLocalTime() { return ReadOrStartNow(_levelStartLocalTime, kLevelStart); }
void Preferences::SetLevelStartLocalTime(System::DateTime value) {
  _levelStartLocalTime = value;
  WriteDate(kLevelStart, _levelStartLocalTime);
}

System::DateTime Preferences::FreeLivePeriodLocalTime() {
  return ReadOrStartNow(_freeLivePeriodLocalTime, kFreeLivePeriod);
}
void Preferences::SetFreeLivePeriodLocalTime(System::DateTime value) {
  _freeLivePeriodLocalTime = value;
  WriteDate(kFreeLivePeriod, _freeLivePeriodLocalTime);
}

// Sets the properties and fields directly and not through the setters, so loading neither writes
// to the store nor marks sound or music as toggled. With nothing stored, sound, music,
// notifications and hints are on, rate-us is off and the counters are 0.
void Preferences::LoadData() {
  IsSFXEnabledProperty.SetValue(ReadFlag(kSfx, true));
  IsMusicEnabledProperty.SetValue(ReadFlag(kMusic, true));
  ShowRateUsProperty.SetValue(ReadFlag(kRateUs, false));
  _notificationsEnabled = ReadFlag(kNotification, true);
  _hintEnabled = ReadFlag(kHint, true);
  _levelfailCounter = Engine::PlayerPrefs::GetInt(kLevelFail, 0);
  _eventStepfailCounter = Engine::PlayerPrefs::GetInt(kEventStepFail, 0);
  _freeLiveCounter = Engine::PlayerPrefs::GetInt(kFreeLiveCounter, 0);
  _lifeRefillLocalTime = ParseDate(Engine::PlayerPrefs::GetString(kLiveRefill, ""));
  _levelStartLocalTime = ParseDate(Engine::PlayerPrefs::GetString(kLevelStart, ""));
  _freeLivePeriodLocalTime = ParseDate(Engine::PlayerPrefs::GetString(kFreeLivePeriod, ""));
}

// Writes the current value under each key. An unset date goes out as an empty text, which
// ParseDate turns back into no date.
void Preferences::SaveData() {
  WriteFlag(kSfx, IsSFXEnabled());
  WriteFlag(kMusic, IsMusicEnabled());
  WriteFlag(kNotification, _notificationsEnabled);
  Engine::PlayerPrefs::SetInt(kLevelFail, _levelfailCounter);
  Engine::PlayerPrefs::SetInt(kEventStepFail, _eventStepfailCounter);
  WriteDate(kLiveRefill, _lifeRefillLocalTime);
  WriteDate(kLevelStart, _levelStartLocalTime);
  WriteDate(kFreeLivePeriod, _freeLivePeriodLocalTime);
  WriteFlag(kRateUs, ShowRateUs());
  Engine::PlayerPrefs::SetInt(kFreeLiveCounter, _freeLiveCounter);
  WriteFlag(kHint, _hintEnabled);
}

// Returns to the same defaults that LoadData uses for missing keys, then saves them, so the old
// values do not come back at the next start. The cleared dates begin again from the moment each is
// next read.
void Preferences::ResetSaveData() {
  sfxToggled = false;
  musicToggled = false;
  IsSFXEnabledProperty.SetValue(true);
  IsMusicEnabledProperty.SetValue(true);
  ShowRateUsProperty.SetValue(false);
  _levelfailCounter = 0;
  _notificationsEnabled = true;
  _hintEnabled = true;
  _lifeRefillLocalTime.reset();
  _levelStartLocalTime.reset();
  _freeLivePeriodLocalTime.reset();
  _freeLiveCounter = 0;
  SaveData();
  // Held in memory only: SaveData does not write the version.
  version = static_cast<int32_t>(Vers::LASTEST);
}
