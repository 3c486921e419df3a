/*
 * Reads the version entries from JSON and picks the one that applies to a client. Create goes
 * through private JSON structs first, so that a date arrives as text and is parsed in a separate
 * step. GetCurrentEGLVersion then scans the finished list, whose order matters only between equal
 * versions.
 */
#include "tuning/tables/EGLVersions.h"

#include "platform/system/RecordJson.h"
#include "platform/system/Version.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

namespace {

// The JSON form of one entry, with the date kept as text until it is read.
struct EGLVersionJson {
  std::string ClientVersion;
  std::optional<std::string> EndDate;
  static constexpr auto Schema = System::Record<EGLVersionJson>(System::Field("ClientVersion", &EGLVersionJson::ClientVersion),
                                                                System::Field("EndDate", &EGLVersionJson::EndDate));
};

struct EGLVersionsJson {
  int32_t FileVersion = -1;
  std::vector<EGLVersionJson> Versions;
  static constexpr auto Schema = System::Record<EGLVersionsJson>(System::Field("FileVersion", &EGLVersionsJson::FileVersion),
                                                                 System::Field("Versions", &EGLVersionsJson::Versions));
};

}  // namespace

std::shared_ptr<EGLVersions> EGLVersions::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create EGLVersions");
  EGLVersionsJson read;
  System::FromJson(System::FromJsonText<System::Json>(jsonPayload), read);
  auto table = std::make_shared<EGLVersions>();
  table->FileVersion = read.FileVersion;
  for (const EGLVersionJson& entry : read.Versions) {
    EGLVersion version{entry.ClientVersion, std::nullopt};
    // An entry without EndDate keeps an empty optional. RoundtripKind preserves the universal or
    // local marking that the text carries.
    if (entry.EndDate) version.EndDate = System::DateTime::Parse(*entry.EndDate, System::DateTimeStyles::RoundtripKind);
    table->Versions.push_back(std::move(version));
  }
  return table;
}

const EGLVersions::EGLVersion* EGLVersions::GetCurrentEGLVersion(const std::optional<std::string>& version) const {
  System::Version current;
  if (!System::Version::TryParse(version ? *version : TuningResources::ApplicationVersion(), current)) return nullptr;
  const EGLVersion* best = nullptr;
  // Means something only once best is set, which is why the comparison below tests best first.
  System::Version bestVersion;
  for (const EGLVersion& entry : Versions) {
    System::Version client;
    // The catch sits inside the loop, so one unreadable entry costs only itself.
    try {
      client = System::Version::Parse(entry.ClientVersion);
    } catch (const std::exception& e) {
      TuningLog::Error("Invalid version " + std::string(e.what()));
      continue;
    }
    if (current < client) continue;
    // Only a strictly lower version is passed over, so an equal one replaces the earlier pick. For
    // client 1.5 and entries 1.2, 1.6, 1.4, 1.4, the result is the last 1.4.
    if (best && client < bestVersion) continue;
    // Points into Versions, so the result is valid only while the table lives and its list is
    // unchanged.
    best = &entry;
    bestVersion = client;
  }
  return best;
}

}  // namespace Harrowind::TQV
