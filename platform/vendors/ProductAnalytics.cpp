#include "platform/vendors/ProductAnalytics.h"

#include "platform/vendors/AnalyticsSink.h"

namespace Vendors {

std::string ProductAnalytics::FilePath() { return AnalyticsSink::FilePath(); }

void ProductAnalytics::SetUserProperty(const std::string& name, int32_t value) {
  AnalyticsSink::Append({{"kind", "userProperty"}, {"name", name}, {"value", value}});
}

void ProductAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  AnalyticsSink::Append({{"kind", "userProperty"}, {"name", name}, {"value", value}});
}

}  // namespace Vendors
