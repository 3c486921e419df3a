#pragma once
// A saved map that is one user-data record of the player, keyed by its header: the live events'
// records, the leaderboard's "LB_Man", the end-game loop's counters ("Tracking") and the bonus
// level state ("bonusLv"). Save writes the whole record in one user-data update through the writer
// that the session installs (these records sit below the account service).
//
//   VariantDataSet::SetWriter([](const std::string& key, const std::string& text, auto done) { ... });
//   record["Serums"].SetasInt(3);
//   record.Save([](bool written) { ... });   // the completion is optional
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "records/events/VariantData.h"

namespace Harrowind::TQV {

class VariantDataSet : public VariantData {
 public:
  // Sends one user-data write of key -> text; calls done once with whether it was written.
  using Writer = std::function<void(const std::string& key, const std::string& text, std::function<void(bool)> done)>;
  static void SetWriter(Writer writer);

  VariantDataSet() = default;
  explicit VariantDataSet(std::string header) : header(std::move(header)) {}

  std::string header;  // the user-data key
  void SetHeader(std::string value) { header = std::move(value); }

  bool Deserialize(std::string_view json) override;
  // One write of the whole record under its header; onSaved (when given) learns whether it was
  // written, false at once when no writer is installed.
  virtual void Save(std::function<void(bool written)> onSaved = {});
};

// The end-game loop's counters, saved as "Tracking".
class TrackingDataSet : public VariantDataSet {
 public:
  TrackingDataSet() : VariantDataSet("Tracking") {}
  // Adds the amount to the whole number under the key (a missing key counts 0).
  void Accumulate(const std::string& key, int32_t amount, bool save);
};

// The bonus-level state, saved as "bonusLv" in the flat form {"key": "text", ...}. It also reads
// the map form that earlier builds wrote.
class VariantDataSetWrapper : public VariantDataSet {
 public:
  VariantDataSetWrapper() : VariantDataSet("bonusLv") {}
  std::string Serialize(bool indented = false) const override;
  bool Deserialize(std::string_view json) override;
};

}  // namespace Harrowind::TQV
