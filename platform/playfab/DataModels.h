#pragma once
// The backend client's player-data and title-data requests and results.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/PlayerRecords.h"

namespace PlayFab::ClientModels {

using System::Field;
using System::Record;

// --- player data
struct GetUserDataRequest {
  std::optional<uint32_t> IfChangedFromDataVersion;
  std::vector<std::string> Keys;
  std::string PlayFabId;
  static constexpr auto Schema = Record<GetUserDataRequest>(
      Field("IfChangedFromDataVersion", &GetUserDataRequest::IfChangedFromDataVersion, System::FieldOptions::OmitWhenEmpty),
      Field("Keys", &GetUserDataRequest::Keys, System::FieldOptions::OmitWhenEmpty),
      Field("PlayFabId", &GetUserDataRequest::PlayFabId, System::FieldOptions::OmitWhenEmpty));
};

struct GetUserDataResult {
  std::map<std::string, UserDataRecord> Data;
  uint32_t DataVersion = 0;
  static constexpr auto Schema = Record<GetUserDataResult>(Field("Data", &GetUserDataResult::Data),
                                                           Field("DataVersion", &GetUserDataResult::DataVersion));
};

// A key written with an empty text goes out in KeysToRemove: the service stores an empty text, where
// the game means the key to go (as the offline account has it).
struct UpdateUserDataRequest {
  std::map<std::string, std::string> Data;
  std::vector<std::string> KeysToRemove;
  std::optional<UserDataPermission> Permission;
  static constexpr auto Schema = Record<UpdateUserDataRequest>(
      Field("Data", &UpdateUserDataRequest::Data, System::FieldOptions::OmitWhenEmpty),
      Field("KeysToRemove", &UpdateUserDataRequest::KeysToRemove, System::FieldOptions::OmitWhenEmpty),
      Field("Permission", &UpdateUserDataRequest::Permission, System::FieldOptions::OmitWhenEmpty));
};

struct UpdateUserDataResult {
  uint32_t DataVersion = 0;
  static constexpr auto Schema = Record<UpdateUserDataResult>(Field("DataVersion", &UpdateUserDataResult::DataVersion));
};

// --- title data
struct GetTitleDataRequest {
  std::vector<std::string> Keys;
  std::string OverrideLabel;
  static constexpr auto Schema = Record<GetTitleDataRequest>(
      Field("Keys", &GetTitleDataRequest::Keys, System::FieldOptions::OmitWhenEmpty),
      Field("OverrideLabel", &GetTitleDataRequest::OverrideLabel, System::FieldOptions::OmitWhenEmpty));
};

struct GetTitleDataResult {
  std::map<std::string, std::string> Data;
  static constexpr auto Schema = Record<GetTitleDataResult>(Field("Data", &GetTitleDataResult::Data));
};

}  // namespace PlayFab::ClientModels
