#pragma once
// The title data the tuning store is given: a map from title-data key to the JSON text of one table
// (or, for a bundle key, of a JSON object of such keys). The account service fills these from the
// backend's replies; the offline start fills the map from the built-in "Tuning/json" files.
#include <map>
#include <optional>
#include <string>

namespace Harrowind::TQV {

using TitleDataMap = std::map<std::string, std::string>;

// The reply to a title-data request.
struct GetTitleDataResult {
  TitleDataMap Data;
};

// The combined login reply, as far as the tuning store reads it: its title-data map.
struct CombinedPayload {
  std::optional<TitleDataMap> TitleData;
};

// How a load went. A failed load changed nothing: the tables of the previous load stay in use.
struct TuningLoadResult {
  bool succeeded = true;
  std::string key;    // the title-data key (or bundle key) whose text failed
  std::string error;  // what went wrong

  explicit operator bool() const { return succeeded; }
  static TuningLoadResult Failure(std::string key, std::string error) {
    return TuningLoadResult{false, std::move(key), std::move(error)};
  }
};

}  // namespace Harrowind::TQV
