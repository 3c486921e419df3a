// The tuning store's habitat lists, made from the habitat asset over the supported content.
#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/habitats/HabitatTuning.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {

void TuningData::MakeHabitatLists() const {
  // Held while in use, so that a replaced asset never shares an address with the one in use.
  const auto tuningAsset = HabitatTuning::Shared();
  const auto supported = SupportedContent::Shared();
  if (habitatList_ && habitatSources_[0] == tuningAsset && habitatSources_[1] == supported) return;
  const HabitatTuning& tuning = *tuningAsset;
  auto specials = TQV::SpecialHabitatList<Habitat>::Create(std::make_shared<std::vector<Habitat>>(tuning.Customs));
  habitatList_ = ::HabitatList::Create(tuning.Habitats, specials);
  specialHabitatList_ = std::move(specials);
  habitatSources_[0] = tuningAsset;
  habitatSources_[1] = supported;
}

std::shared_ptr<const ::HabitatList> TuningData::HabitatList() const {
  std::lock_guard lock(habitatLock_);
  MakeHabitatLists();
  return habitatList_;
}

std::shared_ptr<const TQV::SpecialHabitatList<Habitat>> TuningData::SpecialHabitatList() const {
  std::lock_guard lock(habitatLock_);
  MakeHabitatLists();
  return specialHabitatList_;
}

}  // namespace Harrowind::TQV
