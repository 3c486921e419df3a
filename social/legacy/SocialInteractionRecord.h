#pragma once
// The social server's signed text record of one interaction. Fields are separated by ":" and
// counted from the end, since the data may hold colons of its own: data, interaction type, the
// sender's user id, first and last name, service type, app version, digest, age, and one field
// not read. The digest is the lower-case hexadecimal MD5 of salt + data + ":" + type + ":" + user
// id + ":" + first name + ":" + last name + ":" + service type + ":" + app version; the server
// speaks it, so it is kept as it is.
#include <cstdint>
#include <optional>
#include <string>

#include "records/social/SocialInteraction.h"

namespace SocialInteractionRecord {

struct Fields {
  std::string data;
  std::string interactionType;
  std::string userId;
  std::string firstName;
  std::string lastName;
  std::string serviceType;
  std::string appVersion;
  std::string digest;
  std::string age;
};

// None below ten fields.
std::optional<Fields> Split(const std::string& record);
std::string Digest(const std::string& salt, const std::string& data, int32_t interactionType, const std::string& userId,
                   const std::string& firstName, const std::string& lastName, const std::string& serviceType,
                   const std::string& appVersion);
// The member name of a service type, or its decimal digits outside the enumeration.
std::string ServiceTypeName(int32_t type);

}  // namespace SocialInteractionRecord
