#include "tuning/build/CDNInfo.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

namespace {

std::shared_ptr<CDNInfo>& Cached() {
  static std::shared_ptr<CDNInfo> cached;
  return cached;
}

}  // namespace

CDNInfo& CDNInfo::Instance() {
  auto& cached = Cached();
  if (!cached) {
    auto asset = std::make_shared<CDNInfo>();
    if (const auto text = TuningResources::LoadText(ResourcePath)) {
      try {
        System::FromJson(System::Json::parse(*text), *asset);
      } catch (const std::exception& e) {
        TuningLog::Exception(e);
        asset = std::make_shared<CDNInfo>();
      }
    }
    cached = std::move(asset);
  }
  return *cached;
}

void CDNInfo::SetInstance(std::shared_ptr<CDNInfo> asset) { Cached() = std::move(asset); }

}  // namespace Harrowind::TQV
