#pragma once
// The versions of the end-game loop, the endless event after the last level, by client version
// (title-data key "EGLVersions"). A client plays the entry with the highest client version not
// above its own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/DateTime.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

class EGLVersions {
 public:
  struct EGLVersion {
    std::string ClientVersion;
    // Read as given; the end-game loop takes it in universal time.
    std::optional<System::DateTime> EndDate;
  };

  int32_t FileVersion = -1;
  std::vector<EGLVersion> Versions;

  // Reads the JSON object. Bad JSON, or an EndDate that is no date and time, raises.
  static std::shared_ptr<EGLVersions> Create(std::string_view jsonPayload);
  // The entry with the highest client version not above version (the later one among equals);
  // without a version, the application's. Entries whose client version does not parse are logged
  // and skipped. Nothing when none qualifies or the version does not parse.
  const EGLVersion* GetCurrentEGLVersion(const std::optional<std::string>& version = std::nullopt) const;
};

// Broker message of the end-game loop, published when the tuning store sets the table: the entry
// for the application's version, none when no entry applies.
struct UpdatedEGLVersions {
  std::optional<EGLVersions::EGLVersion> eglVersion;
};

}  // namespace Harrowind::TQV
