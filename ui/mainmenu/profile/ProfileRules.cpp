/*
 * Decides on names and avatars with functions that keep no state and leave their arguments
 * unchanged, so the callers may use them in any order. The avatar list is built in table order
 * first, then changed in passes for grants, collections and badges; the collection pass relies on
 * the grants being applied already.
 */
#include "ui/mainmenu/profile/ProfileRules.h"

#include <algorithm>
#include <cctype>

namespace Harrowind::TQV::ProfileRules {

std::string FallbackName(const std::string& titleUserId) {
  const size_t size = titleUserId.size();
  // The guards keep the unsigned subtractions from wrapping on short ids. For "ABCDE" the start is
  // 0 and the end 4, giving "ABCD".
  const size_t start = size >= 6 ? size - 6 : 0;
  const size_t end = size > 0 ? size - 1 : 0;
  const size_t count = std::min<size_t>(5, end > start ? end - start : 0);
  return "Dodididu_" + titleUserId.substr(start, count);
}

size_t NameLength(const std::string& utf8) {
  size_t units = 0;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length of the character. A stray continuation byte counts as one, so
    // the loop always moves forward.
    const size_t bytes = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    units += bytes == 4 ? 2 : 1;  // a character beyond the basic plane takes a surrogate pair
    i += bytes;
  }
  return units;
}

bool NameLongEnough(const std::string& name) {
  const size_t length = NameLength(name);
  return length >= MinNameLength && length <= MaxNameLength;
}

std::optional<std::string> FindFilteredWord(const std::string& filterText, const std::string& name) {
  std::string lowered = name;
  // The unsigned parameter matters: tolower is undefined for the negative values that bytes above
  // 0x7F may have as plain char.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  size_t begin = 0;
  while (true) {
    const size_t comma = filterText.find(',', begin);
    const std::string word = filterText.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
    if (lowered.find(word) != std::string::npos) return word;
    if (comma == std::string::npos) return std::nullopt;
    begin = comma + 1;
  }
}

AvatarList BuildAvatarList(const AvatarsList& table, const std::vector<std::string>& granted,
                           const std::vector<std::string>& completedCollections, const NotificationBadgeData& badges) {
  AvatarList list;
  for (const AvatarsList::Data& record : table.avatarsList) list.avatars.push_back({record.AvatarId, record.IsFree, false});
  for (const std::string& id : granted)
    for (AvatarState& avatar : list.avatars)
      if (avatar.id == id) avatar.unlocked = true;
  // Row i of the table describes entry i of the list, so neither may be reordered or filtered on
  // its own. The break limits each collection to one unlock.
  for (const std::string& collection : completedCollections)
    for (size_t i = 0; i < list.avatars.size(); ++i)
      if (!list.avatars[i].unlocked && table.avatarsList[i].CollectionId == collection) {
        list.avatars[i].unlocked = true;
        break;
      }
  for (const NotificationBadgeData::BadgeItem& badge : badges.items) {
    if (badge.type != NotificationBadgeData::TypeAvatars) continue;
    const auto id = badge.data.find("AvatarId");
    if (id == badge.data.end()) continue;
    for (size_t i = 0; i < list.avatars.size(); ++i)
      if (list.avatars[i].id == id->second) {
        list.avatars[i].isNew = true;
        // Keeps the highest index, so the order of the badges does not matter.
        list.snapTo = std::max(list.snapTo.value_or(0), i);
      }
  }
  return list;
}

}  // namespace Harrowind::TQV::ProfileRules
