#pragma once
// How the offline account reaches the store's catalogue, which lives a floor above it: the store
// fills this at start-up. Empty entries mean there is no store: every lookup finds nothing and no
// local catalogue is loaded.
#include <functional>
#include <string>

namespace PlayFab::ClientModels {
struct CatalogItem;
}

namespace Harrowind::LocalFileService {

struct StoreCatalogSeam {
  // The catalogue item of that id in the loaded store catalogue, or none.
  std::function<const PlayFab::ClientModels::CatalogItem*(const std::string& itemId)> getCatalogItem;
  // Loads the built-in catalogue of that version (the tuning store asks after a local load).
  std::function<void(const std::string& catalogVersion, bool isForce)> loadLocalCatalogs;

  static StoreCatalogSeam& Current();
  // Replaces every entry; tests set their own and restore the empty set after.
  static void Set(StoreCatalogSeam seam);
};

}  // namespace Harrowind::LocalFileService
