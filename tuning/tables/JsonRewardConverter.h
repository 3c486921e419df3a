#pragma once
// The JSON mapping of the reward records whose sticker weights are written inside their
// "Collectible" member ({"RewardId": ..., "Collectible": {"weights": [0, 1]}}): reading moves
// "Collectible.weights" to the record's top level first, so the record's own `weights` receives
// them and the override is read without them; writing puts them back inside "Collectible".
// A record opts in with
//
//   template <> struct System::JsonConverter<MyReward> : Harrowind::TQV::JsonRewardConverter<MyReward> {};
//
// A record with "weights" both at the top level and inside "Collectible" does not read.
#include "foundation/data/JsonExtensions.h"
#include "platform/system/RecordJson.h"

namespace Harrowind::TQV {

template <typename T>
struct JsonRewardConverter {
  static System::Json ToJson(const T& value) {
    System::Json obj = System::JsonDetail::RecordToJson(value);
    const auto weights = obj.find("weights");
    if (weights == obj.end()) return obj;
    System::Json collectible = System::Json::object();
    collectible["weights"] = std::move(*weights);
    obj.erase("weights");
    obj["Collectible"] = std::move(collectible);
    return obj;
  }

  static void FromJson(const System::Json& j, T& out) {
    if (!j.is_object()) {
      System::JsonDetail::RecordFromJson(j, out);
      return;
    }
    System::Json obj = j;
    const auto collectible = obj.find("Collectible");
    if (collectible != obj.end() && collectible->is_object() && collectible->contains("weights")) {
      // Taken out first: adding to the record may move its members in memory.
      System::Json inner = std::move(*collectible);
      try {
        JsonExtensions::MoveTo(inner, "weights", &obj);
      } catch (const std::exception& e) {
        throw System::FormatException(std::string("a reward's sticker weights: ") + e.what());
      }
      obj["Collectible"] = std::move(inner);
    }
    System::JsonDetail::RecordFromJson(obj, out);
  }
};

}  // namespace Harrowind::TQV
