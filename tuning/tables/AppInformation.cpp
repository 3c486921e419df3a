/*
 * Parses the small application tables. The two that carry level lists also turn them into maps
 * during Create, so later checks are key look-ups and a repeated level stops the table from being
 * built.
 */
#include "tuning/tables/AppInformation.h"

#include <algorithm>

#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

namespace {
// An absent list leaves the map empty. The map serves as a set whose values are a constant 1, and
// emplace fails on a key already present, so [5, 5] raises on the second 5.
void FillOnce(const std::optional<std::vector<int32_t>>& list, std::map<int32_t, int32_t>& map, const char* what) {
  if (!list) return;
  for (const int32_t n : *list)
    if (!map.emplace(n, 1).second) throw System::ArgumentException(std::string(what) + " lists " + std::to_string(n) + " twice");
}
}  // namespace

std::shared_ptr<ABTestNames> ABTestNames::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&ABTestNames::abTests, jsonPayload, "ABTestNames");
}

std::string ABTestNames::GetABTestName(const std::string& id) const {
  for (const Data& test : abTests) {
    std::string bare = test.id;
    // Works on a copy, so the stored id keeps its at-signs. The argument is not stripped, which
    // means "@t1" never matches.
    std::erase(bare, '@');
    if (bare == id) return test.abTestName;
  }
  return {};
}

std::shared_ptr<AppDetails> AppDetails::Create(std::string_view jsonPayload) {
  auto table = std::make_shared<AppDetails>(System::FromJsonText<AppDetails>(jsonPayload));
  FillOnce(table->TutorialSkip, table->TutorialSkipLevels, "TutorialSkip");
  return table;
}

std::shared_ptr<AppInformation> AppInformation::Create(std::string_view jsonPayload) {
  auto table = std::make_shared<AppInformation>(System::FromJsonText<AppInformation>(jsonPayload));
  FillOnce(table->Rateus, table->RateusLevels, "Rateus");
  return table;
}

}  // namespace Harrowind::TQV
