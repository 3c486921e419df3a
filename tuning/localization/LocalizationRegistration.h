#pragma once
// Joins the localised texts to the tuning store: the text asset "TextFiles/Localizationdata" fills
// the slot "localizationData", and each new table registers and selects the duration words of the
// current language.
namespace Harrowind::TQV {

class TuningData;

void RegisterLocalization(TuningData& store);

}  // namespace Harrowind::TQV
