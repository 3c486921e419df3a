/*
 * Keeps the shared theme set, builds the built-in one and answers lookups through a map made from
 * Themes at the first GetTheme call.
 */
#include "store/ThemeData.h"

namespace Harrowind::TQV {

// Returns the slot by reference so that it can be assigned; it is empty until then.
std::shared_ptr<ThemeData>& ThemeData::Instance() {
  static std::shared_ptr<ThemeData> instance;
  return instance;
}

std::shared_ptr<ThemeData> ThemeData::LoadBuiltIn() {
  auto data = std::make_shared<ThemeData>();
  // The seasons share the plain featured-sale popup; each holiday has its own.
  for (const char* id : {"Spring", "Summer", "Autumn", "Winter"})
    data->Themes.push_back({id, "FeatureSalePopup", "Prefabs/StorePackFeatureSale", "Prefabs/FeatureSaleTimer"});
  // The popup class is made from the id: Easter gives EasterSalePopup.
  for (const char* id : {"Christmas", "Easter", "Halloween", "MothersDay", "NewYears", "Spooky", "Thanksgiving", "ValentinesDay"})
    data->Themes.push_back({id, std::string(id) + "SalePopup", "Prefabs/StorePackFeatureSale", "Prefabs/FeatureSaleTimer"});
  return data;
}

const ThemeData::ThemeContents* ThemeData::GetTheme(const std::string& themeId) {
  if (!built_) {
    built_ = true;
    // The map points into Themes, so the list must be complete before the first lookup. A theme
    // added later is not found, and growing the vector can invalidate the stored pointers.
    for (const ThemeContents& theme : Themes) themeMap.emplace(theme.id, &theme);
  }
  const auto it = themeMap.find(themeId);
  return it != themeMap.end() ? it->second : nullptr;
}

}  // namespace Harrowind::TQV
