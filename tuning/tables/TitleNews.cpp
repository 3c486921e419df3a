#include "tuning/tables/TitleNews.h"

#include "platform/playfab/PlayFabJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<TitleNews> TitleNews::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create TitleNews");
  return std::make_shared<TitleNews>(System::FromJsonText<TitleNews>(jsonPayload));
}

std::optional<System::DateTime> TitleNews::GetExpireTimestamp(const Data& item) const {
  if (item.ExpireTimestamp) return item.ExpireTimestamp;
  if (item.Item.empty() || DefaultItemTimeSeconds < 1) return std::nullopt;
  return item.Timestamp.AddSeconds(DefaultItemTimeSeconds);
}

}  // namespace Harrowind::TQV
