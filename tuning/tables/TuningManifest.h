#pragma once
// The tuning manifest: the backend's tuning revisions with the lowest client version that may use
// each and, optionally, the players or player tags a revision is meant for; and upgrade news for
// clients older than a given version. The tuning store picks the revision for this client here.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class TuningManifest {
 public:
  struct SegmentationData {
    std::optional<std::vector<std::string>> users;
    std::optional<std::vector<std::string>> tags;
    static constexpr auto Schema = System::Record<SegmentationData>(
        System::Field("users", &SegmentationData::users), System::Field("tags", &SegmentationData::tags));
  };

  // Made by the caller from the player's backend id and profile tags.
  struct UserSegmentData {
    std::string userId;
    std::optional<std::vector<std::string>> tags;
  };

  struct Revision {
    std::string clientVersion;
    std::optional<std::string> revision;
    std::optional<SegmentationData> segment;
    std::optional<std::string> cdnVersion;
    static constexpr auto Schema = System::Record<Revision>(
        System::Field("clientVersion", &Revision::clientVersion), System::Field("revision", &Revision::revision),
        System::Field("segment", &Revision::segment), System::Field("cdnVersion", &Revision::cdnVersion));
  };

  struct UpgradeNewsMessage {
    std::string clientVersion;
    std::string message;
    std::string title;
    static constexpr auto Schema = System::Record<UpgradeNewsMessage>(
        System::Field("clientVersion", &UpgradeNewsMessage::clientVersion),
        System::Field("message", &UpgradeNewsMessage::message), System::Field("title", &UpgradeNewsMessage::title));
  };

  std::vector<Revision> TuningRevisions;
  std::vector<UpgradeNewsMessage> UpgradeNews;

  // Nothing for an empty text; bad JSON raises.
  static std::shared_ptr<TuningManifest> Create(std::string_view json);

  // The first segmented revision the client version reaches that names the player; else the
  // unsegmented revision with the highest client version not above the application's (the later
  // one among equals). An application version that does not parse raises FormatException.
  std::optional<Revision> GetRevision(std::string_view applicationVersion, const std::optional<UserSegmentData>& user) const;
  static bool IsSegmented(const Revision* revision);
  static bool MeetsSegmentedCriteria(const Revision* revision, const UserSegmentData* user);
  // The news with the highest client version above the application's; nothing when none is, or
  // when the application version does not parse.
  std::optional<UpgradeNewsMessage> GetUpgradeNews(std::string_view applicationVersion) const;
  std::optional<std::string> GetCDNContent(std::string_view applicationVersion) const;
  static bool IsCDNContent(const Revision* revision);

  static constexpr auto Schema = System::Record<TuningManifest>(
      System::Field("TuningRevisions", &TuningManifest::TuningRevisions),
      System::Field("UpgradeNews", &TuningManifest::UpgradeNews));
};

// The "Revisions" title-data key: each revision's bundle keys and the bundle with the default data.
class RevisionData {
 public:
  struct Revision {
    std::vector<std::string> Bundles;
    std::optional<std::string> Default;
    static constexpr auto Schema = System::Record<Revision>(
        System::Field("Bundles", &Revision::Bundles), System::Field("Default", &Revision::Default));
  };

  std::map<std::string, Revision> Revisions;

  static std::shared_ptr<RevisionData> Create(std::string_view json);

  static constexpr auto Schema = System::Record<RevisionData>(System::Field("Revisions", &RevisionData::Revisions));
};

}  // namespace Harrowind::TQV
