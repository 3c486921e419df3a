#pragma once
// The older social server's records: a friend known through a social network (with the metadata
// the server keeps of them and their picture), and a friend's message as the server delivers it
// (a request or gift of lives, items, boosters, currency or clothing). The social client fills
// them; the session's message centre keeps what it reads of them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum SocialServiceType : int32_t {
  SocialServiceType_Facebook = 0,
  SocialServiceType_Gamecenter = 1,
  SocialServiceType_Hive = 2,
  SocialServiceType_Twitter = 3,
  SocialServiceType_Count = 4,
};

// A downloaded picture: its file bytes (JPEG or PNG) and the size its header gives; or a
// built-in picture, by its sprite name.
struct SocialPicture {
  std::string builtInName;
  std::vector<uint8_t> bytes;
  int32_t width = 0;
  int32_t height = 0;
};

struct SocialFriend {
  SocialServiceType friendType = SocialServiceType_Facebook;
  std::string firstName;
  std::string lastName;
  std::string userId;
  std::string uniqueId;  // the same person across networks; empty when not known
  std::string metaData;  // begins with the friend's level progress before the first ":"
  std::string userImageUrl;
  std::shared_ptr<const SocialPicture> userImage;
  bool hiddenAsSecondary = false;
  bool hiddenByUser = false;
  bool hiddenDueToMissingMetadata = false;
  bool hiddenDueToServiceLoggedOut = false;
  bool hiddenDueToAppNotInstalled = false;

  SocialFriend() = default;
  SocialFriend(std::string first, std::string last, std::string user, std::string unique, std::string meta,
               std::string imageUrl, SocialServiceType type)
      : friendType(type),
        firstName(std::move(first)),
        lastName(std::move(last)),
        userId(std::move(user)),
        uniqueId(std::move(unique)),
        metaData(std::move(meta)),
        userImageUrl(std::move(imageUrl)) {}

  void tick(int64_t) {}
  bool isHidden() const {
    return hiddenAsSecondary || hiddenByUser || hiddenDueToMissingMetadata || hiddenDueToServiceLoggedOut ||
           hiddenDueToAppNotInstalled;
  }
  bool isDuplicateOf(const SocialFriend& other) const { return userId == other.userId; }
};

struct SocialInteraction {
  std::string interactionId;
  int64_t age = 0;
  SocialFriend socialFriend;
  int32_t interactionType = 0;
  std::string interactionData;  // comma-separated parts, by interaction type
  std::string appVersion;

  bool matches(const SocialInteraction& other) const { return interactionId == other.interactionId; }

  // The interaction of one signed record text, or none when it has too few fields or its digest
  // does not match under the salt. Read by the social client (social/legacy).
  static std::optional<SocialInteraction> deserialize(const std::string& record, const std::string& salt);
};
