#pragma once
// One version of the backend's item catalogue as the game reads it: every item by its id, and
// every item that grants other items or currency (bundles and containers) as a Bundle with its
// consumable content already counted. Filled from the backend's catalogue reply or from the
// built-in "Tuning/json/Catalog"; a later load replaces both maps whole.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/ClientModels.h"
#include "session/player/Bundle.h"

class Catalog {
 public:
  // The local catalogue file's form.
  struct CatalogWrapper {
    std::string CatalogVersion;
    std::vector<PlayFab::ClientModels::CatalogItem> Catalog;
    static constexpr auto Schema = System::Record<CatalogWrapper>(System::Field("CatalogVersion", &CatalogWrapper::CatalogVersion),
                                                                  System::Field("Catalog", &CatalogWrapper::Catalog));
  };

  static constexpr const char* LocalFile = "Tuning/json/Catalog";

  std::map<std::string, PlayFab::ClientModels::CatalogItem> Items;
  std::optional<std::map<std::string, Bundle>> Bundles;  // none until the first load

  // A duplicate item id raises ArgumentException and keeps both maps; a bundle naming an item the
  // catalogue lacks raises ArgumentException after Items is already replaced.
  void Load(const PlayFab::ClientModels::GetCatalogItemsResult* payload);
  // The built-in file; a missing file or a JSON null changes nothing.
  void LoadLocalFile();
  void Load(const std::vector<PlayFab::ClientModels::CatalogItem>& items);

  static std::map<std::string, PlayFab::ClientModels::CatalogItem> BuildCatalogItems(
      const std::vector<PlayFab::ClientModels::CatalogItem>& items);
  std::map<std::string, Bundle> BuildBundles() const;
  // Repeated ids count as units, in order of first occurrence; durable items are left out.
  std::vector<BundleItem> GetBundledItems(const std::vector<std::string>& rawItemIds) const;

  const PlayFab::ClientModels::CatalogItem* GetCatalogItemById(const std::string& itemId) const;
  const Bundle* GetBundleByItemId(const std::string& itemId) const;
  // Every bundle whose item id contains the keyword (case-sensitive), in id order.
  std::vector<const Bundle*> GetBundleByItemKeyword(const std::string& itemKeyword) const;

 private:
  // The built-in file's text the maps were last loaded from, while no other load came after: the
  // same text would load the same maps again.
  std::optional<std::string> localText_;
  // The items the maps were last built from, whole: the same items again build the same maps. The
  // level end asks for the catalogue again after a win.
  std::optional<std::vector<PlayFab::ClientModels::CatalogItem>> loadedItems_;
};
