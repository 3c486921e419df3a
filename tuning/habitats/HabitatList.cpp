/*
 * Keeps the full habitat list and a filtered copy of it, made from the supported-content asset at
 * creation. The episode lookups and GetNextHabitat read the copy, while GetHabitat reads the full
 * list and then the special habitats. Returned pointers point into these lists, so they last no
 * longer than the list object.
 */
#include "tuning/habitats/HabitatList.h"

#include <algorithm>

#include "platform/system/RecordJson.h"
#include "platform/system/String.h"
#include "tuning/build/SupportedContent.h"

std::shared_ptr<HabitatList> HabitatList::Create(std::string_view json, std::shared_ptr<const Specials> specials) {
  return Create(System::FromJsonText<std::vector<Habitat>>(json), std::move(specials));
}

std::shared_ptr<HabitatList> HabitatList::Create(std::vector<Habitat> habitats, std::shared_ptr<const Specials> specials) {
  auto list = std::make_shared<HabitatList>();
  list->_habitats = std::move(habitats);
  list->specials_ = std::move(specials);
  const auto& supported = Harrowind::TQV::SupportedContent::Instance().SupportedHabitats;
  // An asset without supported habitats filters everything out, yet GetHabitat still finds each
  // habitat by id.
  list->FilterAvailable(supported ? *supported : std::vector<std::string>{});
  return list;
}

void HabitatList::FilterAvailable(const std::vector<std::string>& supportedIds) {
  // Starts again from the full list, which ends the life of pointers into the old copy. The order
  // of _habitats is kept, not that of the ids: habitats A, U, B with ids "b", "A" give A, B.
  _filteredHabitats.clear();
  for (const Habitat& habitat : _habitats) {
    const bool supported = std::any_of(supportedIds.begin(), supportedIds.end(),
                                       [&](const std::string& id) { return System::String::EqualsIgnoreCase(id, habitat.Id); });
    if (supported) _filteredHabitats.push_back(habitat);
  }
}

const HabitatList::Habitat* HabitatList::GetEpisodeHabitat(const std::string& id) const {
  for (const Habitat& habitat : _filteredHabitats)
    if (habitat.Id == id) return &habitat;
  return nullptr;
}

const HabitatList::Habitat* HabitatList::GetLastEpisodeHabitat() const {
  return _filteredHabitats.empty() ? nullptr : &_filteredHabitats.back();
}

const HabitatList::Habitat* HabitatList::GetHabitat(const std::string& id) const {
  for (const Habitat& habitat : _habitats)
    if (habitat.Id == id) return &habitat;
  return specials_ ? specials_->GetHabitat(id) : nullptr;
}

const std::string* HabitatList::GetNextHabitat(const std::string& currentId) const {
  // The following habitat's id is returned as written, without checking that it is supported
  // itself.
  for (const Habitat& habitat : _filteredHabitats)
    if (habitat.Id == currentId && !habitat.NextHabitat.empty()) return &habitat.NextHabitat;
  return nullptr;
}
