#pragma once
// The special (event) habitats, looked up by id. It shares the list it is made from, so the
// habitat asset's event habitats and this list stay one list.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/RecordJson.h"

namespace Harrowind::TQV {

// HabitatRecord is the habitat asset's record; only its Id is read here.
template <typename HabitatRecord>
class SpecialHabitatList {
 public:
  using List = std::vector<HabitatRecord>;

  const std::shared_ptr<List>& Habitats() const { return habitats_; }
  void SetHabitats(std::shared_ptr<List> habitats) { habitats_ = std::move(habitats); }

  // Reads a JSON array of habitat records. Bad JSON raises FormatException.
  static std::shared_ptr<SpecialHabitatList> Create(std::string_view jsonPayload) {
    auto list = std::make_shared<SpecialHabitatList>();
    list->habitats_ = std::make_shared<List>(System::FromJsonText<List>(jsonPayload));
    return list;
  }
  static std::shared_ptr<SpecialHabitatList> Create(std::shared_ptr<List> habitats) {
    auto list = std::make_shared<SpecialHabitatList>();
    list->habitats_ = std::move(habitats);
    return list;
  }

  // The first habitat of exactly that id, or nothing.
  const HabitatRecord* GetHabitat(const std::string& Id) const {
    if (!habitats_) return nullptr;
    for (const HabitatRecord& habitat : *habitats_)
      if (habitat.Id == Id) return &habitat;
    return nullptr;
  }

 private:
  std::shared_ptr<List> habitats_;
};

}  // namespace Harrowind::TQV
