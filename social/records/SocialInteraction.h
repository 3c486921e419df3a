#pragma once
// A friend's message as the older social server delivers it (a request or gift of lives, items,
// boosters, currency or clothing), with the friend who sent it. The social client fills it; the
// session's message centre keeps what it reads of it.
#include <cstdint>
#include <string>

struct SocialFriend {
  std::string firstName;
  std::string lastName;
  std::string userId;
};

struct SocialInteraction {
  std::string interactionId;
  int64_t age = 0;
  SocialFriend socialFriend;
  int32_t interactionType = 0;
  std::string interactionData;  // comma-separated parts, by interaction type
  std::string appVersion;
};
