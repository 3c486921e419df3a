#pragma once
// What the game below the social layer asks of the older social server's client: the message
// centre, the main-menu scene, level play's invite prompt and the older screens. The client the
// session hub builds implements it.
#include <cstdint>
#include <string>

#include "records/social/SocialInteraction.h"

class ISocialManager {
 public:
  virtual ~ISocialManager() = default;
  virtual bool isLoggedIn(SocialServiceType type) const = 0;
  virtual void logout(SocialServiceType type) = 0;
  // The first friend with exactly that user id, or none.
  virtual const SocialFriend* getFriendWithId(const std::string& userId) const = 0;
  // Deletes a social-network app request through the service at the index; false when there is
  // no service there.
  virtual bool deleteAppRequest(int32_t serviceIndex, const std::string& appRequestId) = 0;
  virtual void triggerInviteFriendDialog() = 0;
  virtual void StopGettingHighScores() = 0;
  virtual bool isShowingFriendInvitePrompt() const = 0;
  virtual void setShowingFriendInvitePrompt(bool showing) = 0;
};
