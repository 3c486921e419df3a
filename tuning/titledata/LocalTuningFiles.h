#pragma once
// The built-in tuning files of the folder "Tuning/json", one per title-data key, as a title-data
// map. The event list and the end-game-loop versions come in environment variants
// ("EventList_QA"); only the variant of the build's environment is taken, under the plain key.
#include <optional>
#include <string>

#include "tuning/titledata/TitleData.h"

namespace Harrowind::TQV::LocalTuningFiles {

inline constexpr const char* Folder = "Tuning/json";

// The map for a build of that environment ("prod", "qa", "dev"; any other gives no variants).
TitleDataMap Read(const std::optional<std::string>& environment);

}  // namespace Harrowind::TQV::LocalTuningFiles
