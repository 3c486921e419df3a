/*
 * Keeps the badges as a list in the order they were added: new ones go to the end, and both
 * removals filter in place without moving the rest. The list is read from JSON through the Schema
 * in the header.
 */
#include "session/hub/NotificationBadgeData.h"

#include <utility>

#include "platform/system/Guid.h"
#include "platform/system/RecordJson.h"

NotificationBadgeData NotificationBadgeData::Create(std::string_view json) {
  return System::FromJsonText<NotificationBadgeData>(json);
}

// The returned reference points into `items`, so the next badge added or removed can leave it
// dangling.
NotificationBadgeData::BadgeItem& NotificationBadgeData::AddBadge(const std::string& type,
                                                                 std::map<std::string, std::string> data) {
  BadgeItem badge;
  badge.id = System::Guid::NewGuid().ToString("D");
  badge.type = type;
  badge.timestamp = System::DateTime::Now();
  badge.data = std::move(data);
  items.push_back(std::move(badge));
  return items.back();
}

void NotificationBadgeData::RemoveCollectibleNotificationsFromCollection(const std::string& collectionId) {
  std::erase_if(items, [&](const BadgeItem& badge) {
    if (badge.type != TypeCollectibles) return false;
    // A sticker badge without a "collectionId" belongs to no collection and is kept.
    const auto it = badge.data.find("collectionId");
    return it != badge.data.end() && it->second == collectionId;
  });
}

void NotificationBadgeData::RemoveNotificationsOfType(const std::string& type) {
  std::erase_if(items, [&](const BadgeItem& badge) { return badge.type == type; });
}
