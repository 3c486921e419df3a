/*
 * Each record lists its members in a constexpr Schema that pairs a key string with a member
 * pointer, and that list decides what is serialised. AssetCatalogInfo nests three address records
 * and adds label lists and cache fields. The data asset and the remote record both wrap a list of
 * it under the same key, so one JSON shape serves both. A new member has to be added to its Schema
 * too, or it stays out of the serialised form.
 */
#pragma once
// The serialisable records that describe remote content catalogues (the content service's
// addresses per environment, the labels to fetch first, mandatorily or silently, and the local
// cache). Their JSON keys are the field names as written.
#include <string>
#include <vector>

#include "platform/engine/assets/ScriptableObject.h"
#include "platform/system/Record.h"

namespace HW::Core {

struct AssetCatalogURLInfo {
  std::string catalogHashKey;
  std::string catalogName;
  std::string URL;

  // The key strings are written out separately from the members, so renaming a member leaves the
  // JSON unchanged, while changing a string stops existing data from matching.
  static constexpr auto Schema = System::Record<AssetCatalogURLInfo>(
      System::Field("catalogHashKey", &AssetCatalogURLInfo::catalogHashKey),
      System::Field("catalogName", &AssetCatalogURLInfo::catalogName), System::Field("URL", &AssetCatalogURLInfo::URL));
};

struct AssetCatalogInfo {
  std::string catalogProjectName;
  AssetCatalogURLInfo URLInfo_Dev;
  AssetCatalogURLInfo URLInfo_Prod;
  // Despite the suffix, the _localVar members are listed in the Schema like the others and so
  // belong to the serialised form.
  AssetCatalogURLInfo URLInfo_Final_localVar;
  bool canCacheLocally = false;
  std::vector<std::string> fueLabels;
  std::vector<std::string> mandatoryLabels;
  // The spelling is also the JSON key; correcting it in the Schema would lose the list from data
  // already written.
  std::vector<std::string> slientLabels;
  bool isCacheReady_localVar = false;
  std::string cacheFileName_localVar;
  std::string cacheURL_localVar;
  std::string finalCatalogPath;

  static constexpr auto Schema = System::Record<AssetCatalogInfo>(
      System::Field("catalogProjectName", &AssetCatalogInfo::catalogProjectName),
      System::Field("URLInfo_Dev", &AssetCatalogInfo::URLInfo_Dev),
      System::Field("URLInfo_Prod", &AssetCatalogInfo::URLInfo_Prod),
      System::Field("URLInfo_Final_localVar", &AssetCatalogInfo::URLInfo_Final_localVar),
      System::Field("canCacheLocally", &AssetCatalogInfo::canCacheLocally),
      System::Field("fueLabels", &AssetCatalogInfo::fueLabels),
      System::Field("mandatoryLabels", &AssetCatalogInfo::mandatoryLabels),
      System::Field("slientLabels", &AssetCatalogInfo::slientLabels),
      System::Field("isCacheReady_localVar", &AssetCatalogInfo::isCacheReady_localVar),
      System::Field("cacheFileName_localVar", &AssetCatalogInfo::cacheFileName_localVar),
      System::Field("cacheURL_localVar", &AssetCatalogInfo::cacheURL_localVar),
      System::Field("finalCatalogPath", &AssetCatalogInfo::finalCatalogPath));
};

// The data asset form.
class AssetCatalogInfo_Serialize : public Engine::ScriptableObject {
 public:
  std::vector<AssetCatalogInfo> assetCatalogInfo;
  static constexpr auto Schema = System::Record<AssetCatalogInfo_Serialize>(
      System::Field("assetCatalogInfo", &AssetCatalogInfo_Serialize::assetCatalogInfo));
};

// The plain record form, as remote configuration sends it.
struct AssetCatalogInfo_Serialize_RemoteConfig {
  std::vector<AssetCatalogInfo> assetCatalogInfo;
  // Keep this key equal to the one in AssetCatalogInfo_Serialize, or the two forms stop sharing
  // one JSON shape.
  static constexpr auto Schema = System::Record<AssetCatalogInfo_Serialize_RemoteConfig>(
      System::Field("assetCatalogInfo", &AssetCatalogInfo_Serialize_RemoteConfig::assetCatalogInfo));
};

}  // namespace HW::Core
