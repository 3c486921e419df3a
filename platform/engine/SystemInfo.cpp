/*
 * Asks the system for its name, memory and machine id through uname, sysconf and two id files. The
 * string answers are worked out once, on the first call, and kept in function-local statics, so
 * the returned references see one fixed value for the run; the memory size is asked for again on
 * each call.
 */
#include "platform/engine/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>

#include "platform/system/Guid.h"

namespace Engine {

const std::string& SystemInfo::deviceModel() {
  static const std::string model = "Linux Desktop";
  return model;
}

const std::string& SystemInfo::operatingSystem() {
  static const std::string name = [] {
    utsname info{};
    if (uname(&info) != 0) return std::string("Linux");
    return std::string(info.sysname) + " " + info.release;
  }();
  return name;
}

namespace {

// FNV-1a over the text, from a given start: two starts give 128 bits.
uint64_t Fnv1a(const std::string& text, uint64_t hash) {
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

const std::string& SystemInfo::deviceUniqueIdentifier() {
  static const std::string id = [] {
    std::string machine;
    // The first file with a non-empty first line wins. Clearing after a failed try makes the empty
    // check below mean that neither gave an id.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
      std::ifstream in(path);
      if (in && std::getline(in, machine) && !machine.empty()) break;
      machine.clear();
    }
    if (machine.empty()) {
      std::string made = System::Guid::NewGuid().ToString("N");
      return made;
    }
    const std::string salted = "Dwimbles Thistlewick/" + machine;
    // Two hashes of 16 zero-padded digits and the closing null fill exactly 33 characters.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(Fnv1a(salted, 14695981039346656037ull)),
                  static_cast<unsigned long long>(Fnv1a(salted, 0x84222325cbf29ce4ull)));
    return std::string(text);
  }();
  return id;
}

int32_t SystemInfo::systemMemorySize() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before the multiplication: 4194304 pages of 4096 bytes come to 16384 megabytes.
  const long long megabytes = static_cast<long long>(pages) * pageSize / (1024 * 1024);
  return static_cast<int32_t>(std::min<long long>(megabytes, std::numeric_limits<int32_t>::max()));
}

}  // namespace Engine
