#pragma once
// The offline account's record as the file holds it: currencies and their recharge state, the
// inventory, and the two kinds of player data, each key with the time of its last write. The
// account's id and creation time stand here too, beside their copies in the stored settings, so
// that a lost settings file leaves the account whole; files from before they were kept have
// neither, and readers of older builds pass over them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/ClientModels.h"
#include "platform/playfab/PlayFabJson.h"
#include "platform/system/RecordJson.h"
#include "session/player/InventoryItem.h"

namespace Harrowind::LocalFileService {

struct UserDataRecord {
  System::DateTime LastUpdated;
  std::string Value;
  static constexpr auto Schema = System::Record<UserDataRecord>(System::Field("LastUpdated", &UserDataRecord::LastUpdated, "t"),
                                                                System::Field("Value", &UserDataRecord::Value, "v"));
};

struct UserData {
  int32_t DataVersion = 0;
  std::map<std::string, UserDataRecord> Data;
  static constexpr auto Schema =
      System::Record<UserData>(System::Field("DataVersion", &UserData::DataVersion), System::Field("Data", &UserData::Data));
};

struct SaveData {
  int32_t FormatVersion = 1;
  UserData userData;
  UserData ReadOnlyUserData;
  std::map<std::string, int32_t> VirtualCurrency;
  std::map<std::string, PlayFab::ClientModels::VirtualCurrencyRechargeTime> VirtualCurrencyRechargeTimes;
  std::vector<InventoryItem> UserInventory;
  std::string AccountId;
  std::optional<System::DateTime> AccountCreated;
  // The profile the leaderboards show: the title display name and the avatar id.
  std::string DisplayName;
  std::string AvatarId;
  static constexpr auto Schema = System::Record<SaveData>(
      System::Field("FormatVersion", &SaveData::FormatVersion), System::Field("UserData", &SaveData::userData),
      System::Field("ReadOnlyUserData", &SaveData::ReadOnlyUserData),
      System::Field("VirtualCurrency", &SaveData::VirtualCurrency),
      System::Field("VirtualCurrencyRechargeTimes", &SaveData::VirtualCurrencyRechargeTimes),
      System::Field("UserInventory", &SaveData::UserInventory),
      System::Field("AccountId", &SaveData::AccountId, System::FieldOptions::OmitWhenEmpty),
      System::Field("AccountCreated", &SaveData::AccountCreated, System::FieldOptions::OmitWhenEmpty),
      System::Field("DisplayName", &SaveData::DisplayName, System::FieldOptions::OmitWhenEmpty),
      System::Field("AvatarId", &SaveData::AvatarId, System::FieldOptions::OmitWhenEmpty));
};

}  // namespace Harrowind::LocalFileService
