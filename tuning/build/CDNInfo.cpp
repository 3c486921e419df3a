/*
 * Holds the one cached content-delivery record behind Instance, read from its asset through the
 * cache's loader; SetInstance replaces it for the catalogue-path getter and setter too.
 */
#include "tuning/build/CDNInfo.h"

#include "tuning/titledata/AssetCache.h"
#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

namespace {

AssetCache<CDNInfo>& Cache() {
  static AssetCache<CDNInfo> cache([] { return TableReading::ReadAssetOrDefaults<CDNInfo>(CDNInfo::ResourcePath); });
  return cache;
}

}  // namespace

CDNInfo& CDNInfo::Instance() { return Cache().Get(); }

void CDNInfo::SetInstance(std::shared_ptr<CDNInfo> asset) { Cache().Set(std::move(asset)); }

}  // namespace Harrowind::TQV
