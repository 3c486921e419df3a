/*
 * Tests the name and avatar rules as plain function calls, with no popup or account involved. The
 * name tests run through inputs on both sides of each limit, and the avatar tests share a small
 * table whose row order the expected lists of flags follow.
 */
#include "ui/mainmenu/profile/ProfileRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Harrowind::TQV {
namespace {

using namespace ProfileRules;

// The 16-character id starts at 10 and ends before 15, which drops the final F. Ids of one
// character or none leave nothing after the prefix.
TEST(ProfileRules, FallbackNameReadsFiveBeforeTheLastCharacterAndNeverPastAShortId) {
  const struct {
    const char* id;
    const char* name;
  } cases[] = {{"0123456789ABCDEF", "Dodididu_ABCDE"}, {"ABCDEF", "Dodididu_ABCDE"}, {"ABCDE", "Dodididu_ABCD"},
               {"A", "Dodididu_"}, {"", "Dodididu_"}};
  for (const auto& c : cases) EXPECT_EQ(FallbackName(c.id), c.name) << c.id;
}

TEST(ProfileRules, NameLengthBoundsInUtf16Units) {
  EXPECT_FALSE(NameLongEnough("ab"));
  EXPECT_TRUE(NameLongEnough("abc"));
  EXPECT_TRUE(NameLongEnough(std::string(29, 'x')));
  EXPECT_FALSE(NameLongEnough(std::string(30, 'x')));
  EXPECT_TRUE(NameLongEnough("\xC3\xA9t\xC3\xA9"));       // three characters in five bytes
  EXPECT_FALSE(NameLongEnough("\xF0\x9F\x98\x80"));          // one emoji: two units
  EXPECT_TRUE(NameLongEnough("a\xF0\x9F\x98\x80"));          // three units
}

TEST(ProfileRules, FilterWordsMatchTheLowerCasedNameAsWritten) {
  const struct {
    const char* filter;
    const char* name;
    bool refused;
  } cases[] = {
      {"bad,worse", "Badger", true},   {"bad,worse", "WORSEN", true},   {"bad,worse", "Goodie", false},
      {"Bad,worse", "Badger", false},  // a capitalised word never occurs in the lower-cased name
      {"bad,,worse", "Goodie", true},  // two commas: the empty word occurs everywhere
      {"bad,worse,", "Goodie", true},  // so does a trailing comma
      {"bad, worse", "worse", false},  // the blank belongs to the word
      {"bad, worse", "so worse", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindFilteredWord(c.filter, c.name).has_value(), c.refused) << c.filter << " / " << c.name;
}

// "fox" alone is free, and "hare" and "stag" share a collection, so a test can see which of the
// two is unlocked. Row positions 0 to 4 are the indexes used below.
AvatarsList Table() {
  AvatarsList table;
  table.avatarsList = {{"fox", true, "", "d1"},
                       {"owl", false, "", "d2"},
                       {"hare", false, "forest", "d3"},
                       {"stag", false, "forest", "d4"},
                       {"mole", false, "caves", "d5"}};
  return table;
}

TEST(ProfileRules, AvatarUnlocksByFreeGrantAndOneAvatarPerCompletedCollection) {
  // "owl" comes from the grant and "hare" from the collection; "stag" stays locked because one
  // completion unlocks one avatar.
  const AvatarList list = BuildAvatarList(Table(), {"owl"}, {"forest"}, {});
  std::vector<bool> unlocked;
  for (const auto& avatar : list.avatars) unlocked.push_back(avatar.unlocked);
  EXPECT_EQ(unlocked, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_FALSE(list.snapTo);
  // A granted first avatar of the collection lets the collection unlock the next one.
  const AvatarList granted = BuildAvatarList(Table(), {"hare"}, {"forest"}, {});
  EXPECT_TRUE(granted.avatars[3].unlocked);
}

TEST(ProfileRules, AvatarBadgesMarkBothAndSnapToTheLaterInListOrder) {
  NotificationBadgeData badges;
  // The later row gets its badge first, so snapping to index 3 shows that the list order decides,
  // not the order of the badges.
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "stag"}});
  // Carries a valid avatar id but another badge type, so "mole" must stay unmarked.
  badges.AddBadge(NotificationBadgeData::TypeCollectibles, {{"AvatarId", "mole"}});
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "owl"}});
  // The right type without an "AvatarId" entry is skipped, so "fox" stays unmarked too.
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"collectionId", "fox"}});
  const AvatarList list = BuildAvatarList(Table(), {}, {}, badges);
  std::vector<bool> marked;
  for (const auto& avatar : list.avatars) marked.push_back(avatar.isNew);
  EXPECT_EQ(marked, (std::vector<bool>{false, true, false, true, false}));
  ASSERT_TRUE(list.snapTo);
  EXPECT_EQ(*list.snapTo, 3u);
}

}  // namespace
}  // namespace Harrowind::TQV
