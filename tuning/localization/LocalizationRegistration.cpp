/*
 * Describes the text table to the tuning store: where its asset lies, which function parses it,
 * what is logged and what runs after storing.
 */
#include "tuning/localization/LocalizationRegistration.h"

#include "tuning/localization/Localizationdata.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {

void RegisterLocalization(TuningData& store) {
  auto r = TuningTextAsset<Localizationdata>(TuningData::LocalizationAddress, "localizationData", &Localizationdata::Create);
  r.startLog = " TuningData :: LoadLocalizationTextAsset";
  r.successLog = " TuningData :: Text File Loadded Success Fully";
  r.onStored = [](const TuningTextAssetRegistration::Table& table) {
    // The cast relies on Create, named above, building this slot's table.
    if (const auto* texts = static_cast<const Localizationdata*>(table.get())) texts->RegisterTimeTexts();
  };
  store.RegisterTextAsset(std::move(r));
}

}  // namespace Harrowind::TQV
