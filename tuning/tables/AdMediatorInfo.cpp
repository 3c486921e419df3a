/*
 * Parses the advert mediator record in two passes: it first reads the default, default
 * interstitial and named placements, then fills empty placement types and logs unknown ones. Bad
 * text is reported through a null result instead of an exception.
 */
#include "tuning/tables/AdMediatorInfo.h"

#include <nlohmann/json.hpp>

#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

namespace {

using Json = nlohmann::ordered_json;

// A missing or null member gives the fallback. A value that is not a string is kept as its JSON
// text, so the number 12 becomes "12".
std::string Text(const Json& object, const char* key, std::string fallback = {}) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return fallback;
  return found->is_string() ? found->get<std::string>() : found->dump();
}

// A missing member or one that is not an object gives an absent placement. The type falls back to
// the struct's own default when its key is missing.
std::optional<AdMediatorInfo::AdPlacementInfo> ReadPlacement(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_object()) return std::nullopt;
  AdMediatorInfo::AdPlacementInfo info;
  info.Mediator = Text(*found, "Mediator");
  info.AndroidPlacementId = Text(*found, "AndroidPlacementId");
  info.iOSPlacementId = Text(*found, "iOSPlacementId");
  info.PlacementType = Text(*found, "PlacementType", info.PlacementType);
  return info;
}

// Because ReadPlacement has already filled a missing type, emptyType takes effect only for a type
// given as an empty string.
void Settle(std::optional<AdMediatorInfo::AdPlacementInfo>& info, const char* emptyType) {
  if (!info) return;
  if (info->PlacementType.empty()) info->PlacementType = emptyType;
  if (!AdMediatorInfo::IsValidPlacementType(info->PlacementType))
    TuningLog::Error("Invalid Ad Mediator placement type " + info->PlacementType);
}

}  // namespace

bool AdMediatorInfo::IsValidPlacementType(const std::string& type) {
  return type == PlacementType_Reward || type == PlacementType_Interstitial;
}

std::shared_ptr<AdMediatorInfo> AdMediatorInfo::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create AdMediatorInfo");
  // The final false turns parse exceptions off, so bad text comes back as a discarded value that
  // has to be tested.
  const Json json = Json::parse(jsonPayload, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    if (json.is_discarded()) TuningLog::Error("AdMediators is not JSON: the advert defaults stand");
    return nullptr;
  }
  auto record = std::make_shared<AdMediatorInfo>();
  record->Default = ReadPlacement(json, "Default");
  record->DefaultInterstitial = ReadPlacement(json, "DefaultInterstitial");
  if (const auto placements = json.find("Placements"); placements != json.end() && placements->is_object())
    for (const auto& [name, value] : placements->items()) {
      (void)value;
      // A named placement whose value is not an object still gets its map entry, but an absent
      // one, so callers must check the optional as well as the key.
      record->Placements[name] = ReadPlacement(*placements, name.c_str());
    }
  Settle(record->Default, PlacementType_Reward);
  Settle(record->DefaultInterstitial, PlacementType_Interstitial);
  for (auto& [name, info] : record->Placements) Settle(info, PlacementType_Reward);
  return record;
}

}  // namespace Harrowind::TQV
