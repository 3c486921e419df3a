#pragma once
// The rules behind the profile and rename popups, kept apart from their screens: the name shown
// for a player without a display name, the length and word-filter tests of a new name, and the
// unlock and "new" state of every avatar of the avatar table.
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "session/hub/NotificationBadgeData.h"
#include "tuning/tables/AvatarsList.h"

namespace Harrowind::TQV::ProfileRules {

constexpr size_t MinNameLength = 3;
constexpr size_t MaxNameLength = 29;

// "Dodididu_" and the five characters that begin six before the end of the id (its last one left
// out); a shorter id gives what it has before its last character.
std::string FallbackName(const std::string& titleUserId);
// Counted in UTF-16 units, as the input field counts them.
size_t NameLength(const std::string& utf8);
bool NameLongEnough(const std::string& name);
// The first word of the comma-separated filter text (empty pieces kept, words neither trimmed nor
// lower-cased) that occurs in the lower-cased name; none when no word does.
std::optional<std::string> FindFilteredWord(const std::string& filterText, const std::string& name);

struct AvatarState {
  std::string id;
  bool unlocked = false;
  bool isNew = false;
};
struct AvatarList {
  std::vector<AvatarState> avatars;  // in table order
  // The last avatar carrying a "new" banner, which the list scrolls to; none without one.
  std::optional<size_t> snapTo;
};
// Free avatars and those the player was granted are unlocked; each completed collection unlocks
// the first still-locked avatar it names (one per building of the list); an "avatars" badge marks
// its avatar new.
AvatarList BuildAvatarList(const AvatarsList& table, const std::vector<std::string>& granted,
                           const std::vector<std::string>& completedCollections, const NotificationBadgeData& badges);

}  // namespace Harrowind::TQV::ProfileRules
