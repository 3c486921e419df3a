#include "tuning/build/BuildInfo.h"

#include "platform/system/RecordJson.h"
#include "platform/system/String.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

namespace {

std::shared_ptr<BuildInfo>& Cached() {
  static std::shared_ptr<BuildInfo> cached;
  return cached;
}

}  // namespace

BuildInfo& BuildInfo::Instance() {
  auto& cached = Cached();
  if (!cached) {
    auto asset = std::make_shared<BuildInfo>();
    if (const auto text = TuningResources::LoadText(ResourcePath)) {
      try {
        System::FromJson(System::Json::parse(*text), *asset);
      } catch (const std::exception& e) {
        // An asset that is not a build-information record counts as missing.
        TuningLog::Exception(e);
        asset = std::make_shared<BuildInfo>();
      }
    }
    cached = std::move(asset);
  }
  return *cached;
}

void BuildInfo::SetInstance(std::shared_ptr<BuildInfo> asset) { Cached() = std::move(asset); }

std::string BuildInfo::DisplayVersion() {
  std::string text = TuningResources::ApplicationVersion();
  if (const auto* store = TuningData::InstanceOrNull(); store && store->TuningRevision && store->TuningRevision->revision)
    text += ".r" + *store->TuningRevision->revision;
  const BuildInfo& info = Instance();
  if (info.buildEnvironment && !System::String::Contains(System::String::ToLowerInvariant(*info.buildEnvironment), "prod"))
    text += "-" + *info.buildEnvironment + "-" + info.commitHash.value_or("");
  text += "(" + info.buildNumber.value_or("") + ")";
  return text;
}

}  // namespace Harrowind::TQV
