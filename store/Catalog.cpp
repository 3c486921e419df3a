/*
 * Turns a list of catalogue items into two lookup maps, the items by id and the bundles made from
 * them. The backend's reply and the built-in file both end in Load(items), which skips the work
 * when the list equals the one last built. BuildBundles reads Items, so the items must be in place
 * before the bundles are made. The remembered file text and item list are cleared before a rebuild
 * and set again after it succeeds.
 */
#include "store/Catalog.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningResources.h"

using PlayFab::ClientModels::CatalogItem;

void Catalog::Load(const PlayFab::ClientModels::GetCatalogItemsResult* payload) {
  if (payload) Load(payload->Catalog);
}

namespace {

// Field by field through the records' schemas, so that a field added to a record is compared too.
template <typename T>
bool Same(const T& a, const T& b) {
  // Records recurse into their schema's fields; after the first difference no further field is
  // compared.
  if constexpr (System::IsRecord<T>) {
    bool same = true;
    System::ForEachField<T>([&](const auto& field) { same = same && Same(field.Get(a), field.Get(b)); });
    return same;
  } else if constexpr (System::IsOptional<T>::value) {
    return a.has_value() == b.has_value() && (!a || Same(*a, *b));
  } else if constexpr (requires { a.begin()->second; }) {
    return a == b;  // maps of currencies
  } else if constexpr (requires { a.size(); a[0]; } && !std::is_convertible_v<T, std::string_view>) {
    // Strings have a size and an index too, so the string_view test sends them to the plain
    // comparison below. Order counts: the same items in another order are a change.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!Same(a[i], b[i])) return false;
    return true;
  } else {
    return a == b;
  }
}

}  // namespace

void Catalog::Load(const std::vector<CatalogItem>& items) {
  // Cleared even when the items turn out the same; LoadLocalFile sets it again once this returns.
  localText_.reset();
  if (loadedItems_ && Same(*loadedItems_, items)) return;
  // Forgotten before the rebuild: if BuildBundles throws, Items is new and Bundles old, and a
  // remembered list would let a later load skip the rebuild.
  loadedItems_.reset();
  Items = BuildCatalogItems(items);
  Bundles = BuildBundles();
  loadedItems_ = items;
}

void Catalog::LoadLocalFile() {
  auto text = Harrowind::TQV::TuningResources::LoadText(LocalFile);
  if (!text) return;
  // The start loads it once for the store and again with the built-in tuning.
  if (localText_ == text) return;
  const System::Json json = System::Json::parse(*text);
  if (json.is_null()) return;
  Load(System::FromJson<CatalogWrapper>(json).Catalog);
  localText_ = std::move(text);
}

std::map<std::string, CatalogItem> Catalog::BuildCatalogItems(const std::vector<CatalogItem>& items) {
  std::map<std::string, CatalogItem> map;
  for (const auto& item : items)
    if (!map.emplace(item.ItemId, item).second)
      throw System::ArgumentException("catalogue item " + item.ItemId + " stands twice");
  return map;
}

std::map<std::string, Bundle> Catalog::BuildBundles() const {
  std::map<std::string, Bundle> bundles;
  const auto make = [&](const CatalogItem& item, const std::vector<std::string>& ids,
                        const std::map<std::string, uint32_t>& currencies, bool container) {
    // An item that grants nothing gets no entry, so a lookup by its id gives null.
    if (ids.empty() && currencies.empty()) return;
    Bundle bundle;
    bundle.CatalogItemId = item.ItemId;
    bundle.DisplayName = item.DisplayName;
    bundle.VirtualCurrencies = currencies;
    // Items stays unset for currency alone; a bundle of durables alone gets an empty list.
    if (!ids.empty()) bundle.Items = GetBundledItems(ids);
    bundle.IsContainer = container;
    bundles.emplace(item.ItemId, std::move(bundle));
  };
  for (const auto& [id, item] : Items) {
    if (item.Bundle) make(item, item.Bundle->BundledItems, item.Bundle->BundledVirtualCurrencies, false);
    else if (item.Container) make(item, item.Container->ItemContents, item.Container->VirtualCurrencyContents, true);
  }
  return bundles;
}

std::vector<BundleItem> Catalog::GetBundledItems(const std::vector<std::string>& rawItemIds) const {
  // A vector of pairs keeps the first-seen order: booster, frame, booster, lives becomes booster
  // 2, frame 1, lives 1.
  std::vector<std::pair<std::string, uint32_t>> counted;
  for (const auto& id : rawItemIds) {
    auto it = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == id; });
    if (it == counted.end()) counted.emplace_back(id, 1);
    else ++it->second;
  }
  std::vector<BundleItem> out;
  for (const auto& [id, count] : counted) {
    const auto found = Items.find(id);
    if (found == Items.end()) throw System::ArgumentException("bundled item " + id + " is not in the catalogue");
    const CatalogItem& item = found->second;
    if (!item.Consumable) continue;
    BundleItem entry;
    entry.ItemId = id;
    entry.ItemClass = item.ItemClass;
    // A period wins over a count, and either is multiplied by the units: 3600 seconds bundled
    // twice gives 7200.
    if (item.Consumable->UsagePeriod) entry.UsagePeriod = *item.Consumable->UsagePeriod * count;
    else if (item.Consumable->UsageCount && *item.Consumable->UsageCount > 0) entry.UsageCount = *item.Consumable->UsageCount * count;
    out.push_back(std::move(entry));
  }
  return out;
}

const CatalogItem* Catalog::GetCatalogItemById(const std::string& itemId) const {
  const auto it = Items.find(itemId);
  // The pointer leads into the map, so a load that rebuilds the maps leaves it dangling.
  return it == Items.end() ? nullptr : &it->second;
}

const Bundle* Catalog::GetBundleByItemId(const std::string& itemId) const {
  if (!Bundles) return nullptr;
  const auto it = Bundles->find(itemId);
  return it == Bundles->end() ? nullptr : &it->second;
}

std::vector<const Bundle*> Catalog::GetBundleByItemKeyword(const std::string& itemKeyword) const {
  std::vector<const Bundle*> found;
  // An empty keyword would be found in every id, so it is answered with no bundles.
  if (!Bundles || itemKeyword.empty()) return found;
  for (const auto& [id, bundle] : *Bundles)
    if (id.find(itemKeyword) != std::string::npos) found.push_back(&bundle);
  return found;
}
