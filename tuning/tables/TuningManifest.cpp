#include "tuning/tables/TuningManifest.h"

#include <algorithm>

#include "platform/system/RecordJson.h"
#include "platform/system/String.h"
#include "platform/system/Version.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

namespace {

// A revision or news version that does not parse is logged and skipped.
std::optional<System::Version> EntryVersion(const std::string& text) {
  try {
    return System::Version::Parse(text);
  } catch (const std::exception& e) {
    TuningLog::Warning(std::string("Invalid version ") + e.what());
    return std::nullopt;
  }
}

bool HoldsIgnoreCase(const std::vector<std::string>& list, std::string_view value) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return System::String::EqualsIgnoreCase(s, value); });
}

}  // namespace

std::shared_ptr<TuningManifest> TuningManifest::Create(std::string_view json) {
  if (json.empty()) return nullptr;
  auto manifest = std::make_shared<TuningManifest>();
  System::FromJson(System::Json::parse(json), *manifest);
  return manifest;
}

std::optional<TuningManifest::Revision> TuningManifest::GetRevision(std::string_view applicationVersion,
                                                                    const std::optional<UserSegmentData>& user) const {
  const System::Version app = System::Version::Parse(applicationVersion);
  const Revision* best = nullptr;
  System::Version bestVersion;
  for (const Revision& revision : TuningRevisions) {
    const auto version = EntryVersion(revision.clientVersion);
    if (!version) continue;
    if (app < *version) continue;
    if (IsSegmented(&revision)) {
      if (MeetsSegmentedCriteria(&revision, user ? &*user : nullptr)) return revision;
      continue;
    }
    if (!best || !(*version < bestVersion)) {
      best = &revision;
      bestVersion = *version;
    }
  }
  if (!best) return std::nullopt;
  return *best;
}

bool TuningManifest::IsSegmented(const Revision* revision) {
  if (!revision || !revision->segment) return false;
  const auto& s = *revision->segment;
  return (s.users && !s.users->empty()) || (s.tags && !s.tags->empty());
}

bool TuningManifest::MeetsSegmentedCriteria(const Revision* revision, const UserSegmentData* user) {
  if (!revision || !user || !revision->segment) return false;
  const auto& segment = *revision->segment;
  if (segment.users && !segment.users->empty() &&
      HoldsIgnoreCase(*segment.users, System::String::ToLowerInvariant(user->userId)))
    return true;
  if (!segment.tags || segment.tags->empty() || !user->tags) return false;
  return std::any_of(user->tags->begin(), user->tags->end(), [&](const std::string& tag) {
    return HoldsIgnoreCase(*segment.tags, System::String::ToLowerInvariant(tag));
  });
}

std::optional<TuningManifest::UpgradeNewsMessage> TuningManifest::GetUpgradeNews(std::string_view applicationVersion) const {
  System::Version app;
  if (!System::Version::TryParse(applicationVersion, app)) return std::nullopt;
  const UpgradeNewsMessage* best = nullptr;
  System::Version bestVersion;
  for (const auto& news : UpgradeNews) {
    const auto version = EntryVersion(news.clientVersion);
    if (!version || !(app < *version)) continue;
    if (!best || !(*version < bestVersion)) {
      best = &news;
      bestVersion = *version;
    }
  }
  if (!best) return std::nullopt;
  return *best;
}

std::optional<std::string> TuningManifest::GetCDNContent(std::string_view applicationVersion) const {
  const System::Version app = System::Version::Parse(applicationVersion);
  for (const auto& revision : TuningRevisions) {
    const auto version = EntryVersion(revision.clientVersion);
    if (version && *version == app && revision.cdnVersion) return revision.cdnVersion;
  }
  return std::nullopt;
}

bool TuningManifest::IsCDNContent(const Revision* revision) { return revision && revision->cdnVersion.has_value(); }

std::shared_ptr<RevisionData> RevisionData::Create(std::string_view json) {
  auto data = std::make_shared<RevisionData>();
  System::FromJson(System::Json::parse(json), *data);
  return data;
}

}  // namespace Harrowind::TQV
