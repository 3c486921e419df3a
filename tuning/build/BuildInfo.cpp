/*
 * Keeps one cached build record and composes the version text from it, the application version and
 * the chosen tuning revision. The class's static getters and setters go through Instance, so
 * replacing the record changes what they and DisplayVersion see.
 */
#include "tuning/build/BuildInfo.h"

#include "platform/system/RecordJson.h"
#include "platform/system/String.h"
#include "tuning/titledata/AssetCache.h"
#include "tuning/titledata/TableReading.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

namespace {

AssetCache<BuildInfo>& Cache() {
  // An asset that is not a build-information record counts as missing.
  static AssetCache<BuildInfo> cache([] { return TableReading::ReadAssetOrDefaults<BuildInfo>(BuildInfo::ResourcePath); });
  return cache;
}

}  // namespace

BuildInfo& BuildInfo::Instance() { return Cache().Get(); }

void BuildInfo::SetInstance(std::shared_ptr<BuildInfo> asset) { Cache().Set(std::move(asset)); }

std::string BuildInfo::DisplayVersion() {
  std::string text = TuningResources::ApplicationVersion();
  // No store, no chosen revision or a revision without a name each leave out the ".r" part.
  if (const auto* store = TuningData::InstanceOrNull(); store && store->TuningRevision && store->TuningRevision->revision)
    text += ".r" + *store->TuningRevision->revision;
  const BuildInfo& info = Instance();
  // A case-blind substring match: "Prod-EU" counts as production and gets no suffix, as does an
  // unset environment.
  if (info.buildEnvironment && !System::String::Contains(System::String::ToLowerInvariant(*info.buildEnvironment), "prod"))
    text += "-" + *info.buildEnvironment + "-" + info.commitHash.value_or("");
  text += "(" + info.buildNumber.value_or("") + ")";
  return text;
}

}  // namespace Harrowind::TQV
