#pragma once
// The small "new" marks the game shows for newly collected stickers and new avatars. They travel
// as the JSON text of the backend user-data key "Badges": {"items": [{"id", "type", "timestamp",
// "data"}]}.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/playfab/PlayFabJson.h"
#include "platform/system/DateTime.h"
#include "platform/system/Record.h"

class NotificationBadgeData {
 public:
  static inline const std::string TypeCollectibles = "collectibles";
  static inline const std::string TypeAvatars = "avatars";

  struct BadgeItem {
    std::string id;
    std::string type;
    System::DateTime timestamp;
    std::map<std::string, std::string> data;
    static constexpr auto Schema =
        System::Record<BadgeItem>(System::Field("id", &BadgeItem::id), System::Field("type", &BadgeItem::type),
                                  System::Field("timestamp", &BadgeItem::timestamp), System::Field("data", &BadgeItem::data));
  };

  std::vector<BadgeItem> items;
  static constexpr auto Schema = System::Record<NotificationBadgeData>(System::Field("items", &NotificationBadgeData::items));

  // Raises FormatException for a text that does not read; missing members keep their defaults.
  static NotificationBadgeData Create(std::string_view json);

  // Appends a badge with a new id and the device's local time now.
  BadgeItem& AddBadge(const std::string& type, std::map<std::string, std::string> data);
  // Drops the sticker badges of that collection; every other badge keeps its place.
  void RemoveCollectibleNotificationsFromCollection(const std::string& collectionId);
  void RemoveNotificationsOfType(const std::string& type);
};
