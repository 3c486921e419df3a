#include "platform/engine/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "platform/system/Guid.h"

namespace Engine {

const std::string& SystemInfo::deviceModel() {
  static const std::string model = "Linux Desktop";
  return model;
}

const std::string& SystemInfo::operatingSystem() {
  static const std::string text = [] {
    utsname name{};
    if (::uname(&name) != 0) return std::string("Linux");
    return std::string(name.sysname) + " " + name.release;
  }();
  return text;
}

const std::string& SystemInfo::deviceUniqueIdentifier() {
  static const std::string id = System::Guid::NewGuid().ToString("N");
  return id;
}

int32_t SystemInfo::systemMemorySize() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  const long long megabytes = static_cast<long long>(pages) * pageSize / (1024 * 1024);
  return static_cast<int32_t>(std::min<long long>(megabytes, std::numeric_limits<int32_t>::max()));
}

}  // namespace Engine
