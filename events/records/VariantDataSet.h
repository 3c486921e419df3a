#pragma once
// The event-style records the player data keeps outside the live events: a flat map from key to
// text saved as one user-data record under its header. The end-game loop's counters ("Tracking")
// and the bonus-level state ("bonusLv") use it. JSON form: {"key": {"val": "text"}, ...}.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Harrowind::TQV {

class VariantDataSet {
 public:
  explicit VariantDataSet(std::string header) : header(std::move(header)) {}
  virtual ~VariantDataSet() = default;

  std::string header;  // the user-data key
  std::map<std::string, std::string> values;

  // Replaces the contents with the JSON text's; raises FormatException for a text that does not read.
  virtual void Deserialize(std::string_view json);
  // The JSON text that Deserialize reads back.
  std::string Serialize() const;
};

class TrackingDataSet : public VariantDataSet {
 public:
  TrackingDataSet() : VariantDataSet("Tracking") {}
};

// Its reader ignores an empty text and logs a text that does not read.
class VariantDataSetWrapper : public VariantDataSet {
 public:
  VariantDataSetWrapper() : VariantDataSet("bonusLv") {}
  void Deserialize(std::string_view json) override;
};

}  // namespace Harrowind::TQV
