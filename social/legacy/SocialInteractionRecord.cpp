#include "social/legacy/SocialInteractionRecord.h"

#include <vector>

#include "platform/system/Number.h"
#include "session/hub/Md5Util.h"

namespace SocialInteractionRecord {

std::optional<Fields> Split(const std::string& record) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t colon = record.find(':', start);
    parts.push_back(record.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  const size_t n = parts.size();
  if (n < 10) return std::nullopt;
  Fields fields;
  for (size_t i = 0; i + 9 < n; ++i) fields.data += (i == 0 ? "" : ":") + parts[i];
  fields.interactionType = parts[n - 9];
  fields.userId = parts[n - 8];
  fields.firstName = parts[n - 7];
  fields.lastName = parts[n - 6];
  fields.serviceType = parts[n - 5];
  fields.appVersion = parts[n - 4];
  fields.digest = parts[n - 3];
  fields.age = parts[n - 2];
  return fields;
}

std::string ServiceTypeName(int32_t type) {
  static const char* names[] = {"SocialServiceType_Facebook", "SocialServiceType_Gamecenter", "SocialServiceType_Hive",
                                "SocialServiceType_Twitter", "SocialServiceType_Count"};
  if (type >= 0 && type <= SocialServiceType_Count) return names[type];
  return std::to_string(type);
}

std::string Digest(const std::string& salt, const std::string& data, int32_t interactionType, const std::string& userId,
                   const std::string& firstName, const std::string& lastName, const std::string& serviceType,
                   const std::string& appVersion) {
  return Md5Util::Md5Sum(salt + data + ":" + std::to_string(interactionType) + ":" + userId + ":" + firstName + ":" +
                         lastName + ":" + serviceType + ":" + appVersion);
}

}  // namespace SocialInteractionRecord

std::optional<SocialInteraction> SocialInteraction::deserialize(const std::string& record, const std::string& salt) {
  const std::optional<SocialInteractionRecord::Fields> fields = SocialInteractionRecord::Split(record);
  if (!fields) return std::nullopt;
  int32_t type = 0;
  int32_t service = 0;
  int64_t age = 0;
  if (!System::Number::TryParse(fields->interactionType, type)) type = 0;
  if (!System::Number::TryParse(fields->serviceType, service)) service = 0;
  if (!System::Number::TryParse(fields->age, age)) age = 0;
  const std::string digest =
      SocialInteractionRecord::Digest(salt, fields->data, type, fields->userId, fields->firstName, fields->lastName,
                                      SocialInteractionRecord::ServiceTypeName(service), fields->appVersion);
  if (digest != fields->digest) return std::nullopt;
  SocialInteraction interaction;
  interaction.interactionType = type;
  interaction.interactionData = fields->data;
  interaction.appVersion = fields->appVersion;
  interaction.age = age;
  return interaction;
}
