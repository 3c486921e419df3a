#pragma once
// The product-analytics client's stand-in: each user property set is appended as one JSON line
// to "analytics.jsonl" in the data folder and written to the log. It reaches no network.
#include <cstdint>
#include <string>

namespace Vendors {

class ProductAnalytics {
 public:
  static void SetUserProperty(const std::string& name, int32_t value);
  static void SetUserProperty(const std::string& name, const std::string& value);

  // The file the properties go to.
  static std::string FilePath();
};

}  // namespace Vendors
