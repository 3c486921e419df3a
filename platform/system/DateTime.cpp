#include "platform/system/DateTime.h"

#include <date/date.h>
#include <date/tz.h>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/system/Clock.h"
#include "platform/system/Exceptions.h"
#include "platform/system/ZoneFile.h"

namespace System {
namespace {

constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// The date library finds a zone by name in a list it builds by walking the whole zone folder, some
// 600 files, which is most of a first start's file work, and it builds that list even to read one
// zone. The usual zones are found and read here from their one file instead; whatever this does
// not settle goes to the library, so the answers are the library's.

// The zone folder, as the library finds it; empty when there is none.
const std::string& ZoneFolder() {
  static const std::string folder = [] {
    struct stat info {};
    for (const char* candidate : {"/usr/share/zoneinfo/uclibc", "/usr/share/zoneinfo"})
      if (stat(candidate, &info) == 0 && S_ISDIR(info.st_mode)) return std::string(candidate);
    return std::string();
  }();
  return folder;
}

// Whether the library's walk of the zone folder lists `name`: each part of the path a plain name the
// walk does not pass over, the whole a file. Stricter where unsure, as a name it refuses goes to the
// library.
bool ListedZone(const std::string& name) {
  if (name.empty() || ZoneFolder().empty()) return false;
  size_t begin = 0;
  while (begin <= name.size()) {
    size_t end = name.find('/', begin);
    if (end == std::string::npos) end = name.size();
    const std::string_view part(name.data() + begin, end - begin);
    static constexpr std::string_view kPassedOver[] = {"Factory",  "iso3166.tab", "right",     "+VERSION",
                                                       "version",  "zone.tab",    "zone1970.tab", "tzdata.zi",
                                                       "leapseconds", "leap-seconds.list"};
    if (part.empty() || part[0] == '.' || part.starts_with("posix") ||
        std::find(std::begin(kPassedOver), std::end(kPassedOver), part) != std::end(kPassedOver))
      return false;
    begin = end + 1;
  }
  struct stat info {};
  return stat((ZoneFolder() + '/' + name).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// The zone the system is set to, when /etc/localtime links into the zone folder as usual.
std::string SystemZoneName() {
  struct stat info {};
  if (lstat("/etc/localtime", &info) != 0 || !S_ISLNK(info.st_mode) || info.st_size <= 0) return {};
  char resolved[PATH_MAX + 1] = {};
  if (realpath("/etc/localtime", resolved) == nullptr) return {};
  std::string name = resolved;
  const size_t folder = name.rfind("zoneinfo");
  if (folder == std::string::npos) return {};
  name.erase(0, name.find('/', folder) + 1);
  // The library reads the link itself rather than its end when that end is the rules file.
  if (name == "posixrules") return {};
  return name;
}

// The zone local time is read in: one read here from its file, or the library's.
struct Zone {
  const ZoneFile* file = nullptr;
  const date::time_zone* library = nullptr;
};

// The zone named, or the system's for an empty name; none when there is no such zone.
Zone FindZone(const std::string& name) {
  const std::string listed = name.empty() ? SystemZoneName() : name;
  if (ListedZone(listed)) {
    // Kept for the program's life: the zones handed out are used after the lock is let go.
    static std::map<std::string, std::optional<ZoneFile>, std::less<>> read;
    auto it = read.find(listed);
    if (it == read.end()) it = read.emplace(listed, ZoneFile::Read(ZoneFolder() + '/' + listed)).first;
    if (it->second) return Zone{&*it->second, nullptr};
  }
  return Zone{nullptr, name.empty() ? date::current_zone() : date::locate_zone(name)};
}

// The zone local time is read in: TZ when set, else the system's; UTC when neither is usable.
Zone LocalZone() {
  static std::mutex lock;
  static std::string lastTz = "\x01";
  static Zone zone;
  const std::lock_guard<std::mutex> guard(lock);
  const char* tz = std::getenv("TZ");
  const std::string current = tz ? tz : "";
  if (current != lastTz) {
    lastTz = current;
    zone = Zone{};
    try {
      std::string name = current;
      if (!name.empty() && name[0] == ':') name.erase(0, 1);
      zone = FindZone(name);
    } catch (const std::exception&) {
      zone = Zone{};
    }
  }
  return zone;
}

using Seconds = std::chrono::seconds;
constexpr int64_t kUnixEpochSeconds = Clock::UnixEpochTicks / TimeSpan::TicksPerSecond;

// Offset in ticks of local time from UTC at a UTC instant.
int64_t OffsetAtUtc(int64_t utcTicks) {
  const Zone zone = LocalZone();
  const int64_t seconds = utcTicks / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
  if (zone.file) return zone.file->OffsetAtUtc(seconds) * TimeSpan::TicksPerSecond;
  if (!zone.library) return 0;
  return zone.library->get_info(date::sys_seconds{Seconds(seconds)}).offset.count() * TimeSpan::TicksPerSecond;
}

// Offset in ticks at a local reading; an ambiguous reading takes standard time, a skipped one the
// offset before the gap.
int64_t OffsetAtLocal(int64_t localTicks) {
  const Zone zone = LocalZone();
  const int64_t seconds = localTicks / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
  if (zone.file) return zone.file->OffsetAtLocal(seconds) * TimeSpan::TicksPerSecond;
  if (!zone.library) return 0;
  const date::local_info info = zone.library->get_info(date::local_seconds{Seconds(seconds)});
  if (info.result == date::local_info::ambiguous) return info.second.offset.count() * TimeSpan::TicksPerSecond;
  return info.first.offset.count() * TimeSpan::TicksPerSecond;
}

void CheckTicks(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxTicks)
    throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

int64_t TimeToTicks(int32_t h, int32_t m, int32_t s) {
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
    throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  return (int64_t{h} * 3600 + m * 60 + s) * TimeSpan::TicksPerSecond;
}

void GetDate(int64_t ticks, int32_t& year, int32_t& month, int32_t& day, int32_t& dayOfYear) {
  int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
  const int y400 = n / 146097;
  n -= y400 * 146097;
  int y100 = n / 36524;
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  const int y4 = n / 1461;
  n -= y4 * 1461;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;
  year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  n -= y1 * 365;
  dayOfYear = n + 1;
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  int m = (n >> 5) + 1;
  while (n >= days[m]) m++;
  month = m;
  day = n - days[m - 1] + 1;
}

struct CivilDate {
  int32_t year = 0, month = 0, day = 0, dayOfYear = 0;
};
CivilDate DateOf(int64_t ticks) {
  CivilDate date;
  GetDate(ticks, date.year, date.month, date.day, date.dayOfYear);
  return date;
}

DateTime AddUnits(const DateTime& d, double value, int64_t ticksPerUnit) {
  const double millis = value * (static_cast<double>(ticksPerUnit) / TimeSpan::TicksPerMillisecond);
  const double rounded = millis + (millis >= 0 ? 0.5 : -0.5);
  if (!(std::fabs(rounded) < 315537897600000.0)) throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
  return d.AddTicks(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

const DateTime DateTime::MinValue{0, DateTimeKind::Unspecified};
const DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified};
const DateTime DateTime::UnixEpoch{Clock::UnixEpochTicks, DateTimeKind::Utc};

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks); }

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second), kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
                   [&] {
                     if (millisecond < 0 || millisecond > 999) throw ArgumentOutOfRangeException("Millisecond out of range");
                     return int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
                   }(),
               kind) {}

int64_t DateTime::DateToTicks(int32_t year, int32_t month, int32_t day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1])
    throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
  const int64_t y = year - 1;
  const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::TicksPerDay;
}

bool DateTime::IsLeapYear(int32_t year) {
  if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("Year out of range");
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
  if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month out of range");
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
  return DateTime(Clock::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, kind);
}

DateTime DateTime::UtcNow() { return DateTime(Clock::UtcNowTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

int32_t DateTime::Year() const { return DateOf(ticks_).year; }
int32_t DateTime::Month() const { return DateOf(ticks_).month; }
int32_t DateTime::Day() const { return DateOf(ticks_).day; }
int32_t DateTime::DayOfYear() const { return DateOf(ticks_).dayOfYear; }

DateTime DateTime::AddMilliseconds(double v) const { return AddUnits(*this, v, TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double v) const { return AddUnits(*this, v, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMinutes(double v) const { return AddUnits(*this, v, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddHours(double v) const { return AddUnits(*this, v, TimeSpan::TicksPerHour); }
DateTime DateTime::AddDays(double v) const { return AddUnits(*this, v, TimeSpan::TicksPerDay); }

DateTime DateTime::AddMonths(int32_t months) const {
  if (months < -120000 || months > 120000) throw ArgumentOutOfRangeException("Months out of range");
  int32_t y, m, d, doy;
  GetDate(ticks_, y, m, d, doy);
  int i = m - 1 + months;
  if (i >= 0) {
    m = i % 12 + 1;
    y += i / 12;
  } else {
    m = 12 + (i + 1) % 12;
    y += (i - 11) / 12;
  }
  if (y < 1 || y > 9999) throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
  const int32_t dim = DaysInMonth(y, m);
  if (d > dim) d = dim;
  return DateTime(DateToTicks(y, m, d) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  int64_t t = ticks_ - OffsetAtLocal(ticks_);
  if (t < 0) t = 0;
  if (t > MaxTicks) t = MaxTicks;
  return DateTime(t, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  int64_t t = ticks_ + OffsetAtUtc(ticks_);
  if (t < 0) t = 0;
  if (t > MaxTicks) t = MaxTicks;
  return DateTime(t, DateTimeKind::Local);
}

TimeSpan DateTime::LocalOffset() const {
  if (kind_ == DateTimeKind::Utc) return TimeSpan(OffsetAtUtc(ticks_));
  return TimeSpan(OffsetAtLocal(ticks_));
}

}  // namespace System
