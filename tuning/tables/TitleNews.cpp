#include "tuning/tables/TitleNews.h"

#include "platform/playfab/PlayFabJson.h"
#include "tuning/titledata/TableReading.h"

namespace Harrowind::TQV {

std::shared_ptr<TitleNews> TitleNews::Create(std::string_view jsonPayload) {
  return TableReading::ReadRecord<TitleNews>(jsonPayload, "TitleNews");
}

std::optional<System::DateTime> TitleNews::GetExpireTimestamp(const Data& item) const {
  if (item.ExpireTimestamp) return item.ExpireTimestamp;
  if (item.Item.empty() || DefaultItemTimeSeconds < 1) return std::nullopt;
  return item.Timestamp.AddSeconds(DefaultItemTimeSeconds);
}

}  // namespace Harrowind::TQV
