#include "session/hub/NotificationBadgeData.h"

#include "platform/system/RecordJson.h"

NotificationBadgeData NotificationBadgeData::Create(std::string_view json) {
  return System::FromJsonText<NotificationBadgeData>(json);
}
