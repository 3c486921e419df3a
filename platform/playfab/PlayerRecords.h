/*
 * Defines plain data records, each with a Schema that pairs a JSON field name with the member that
 * holds it. The record JSON code works from that Schema, so the structs need no parsing code of
 * their own. A member added to a struct needs its Field entry too, and the quoted name has to
 * match the service's spelling exactly.
 */
#pragma once
// The backend records every part of the account shares: a player-data record, a currency's
// recharge state and an inventory item instance.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/PlayFabJson.h"
#include "platform/system/DateTime.h"
#include "platform/system/RecordJson.h"

namespace PlayFab::ClientModels {

using System::Field;
using System::Record;

// Written as its name, as the service has it.
DW_ENUM(UserDataPermission, int32_t, Private, Public)

struct UserDataRecord {
  System::DateTime LastUpdated;
  // Optional, so a record that came without a permission can be told from one marked Private.
  std::optional<UserDataPermission> Permission;
  std::string Value;
  static constexpr auto Schema = Record<UserDataRecord>(Field("LastUpdated", &UserDataRecord::LastUpdated),
                                                        Field("Permission", &UserDataRecord::Permission),
                                                        Field("Value", &UserDataRecord::Value));
};

struct VirtualCurrencyRechargeTime {
  // The numbers start at 0, so a record made without any JSON holds no indeterminate values.
  int32_t RechargeMax = 0;
  System::DateTime RechargeTime;
  int32_t SecondsToRecharge = 0;
  static constexpr auto Schema =
      Record<VirtualCurrencyRechargeTime>(Field("RechargeMax", &VirtualCurrencyRechargeTime::RechargeMax),
                                          Field("RechargeTime", &VirtualCurrencyRechargeTime::RechargeTime),
                                          Field("SecondsToRecharge", &VirtualCurrencyRechargeTime::SecondsToRecharge));
};

struct ItemInstance {
  std::string Annotation;
  std::vector<std::string> BundleContents;
  std::string BundleParent;
  std::string CatalogVersion;
  std::map<std::string, std::string> CustomData;
  std::string DisplayName;
  // Empty when the item has no expiry given, which a plain DateTime could only express through a
  // special date.
  std::optional<System::DateTime> Expiration;
  std::string ItemClass;
  std::string ItemId;
  std::string ItemInstanceId;
  std::optional<System::DateTime> PurchaseDate;
  // Empty and 0 differ: empty means no count was given, 0 means that none are left.
  std::optional<int32_t> RemainingUses;
  std::string UnitCurrency;
  // Unsigned, so a difference of two prices wraps instead of going below zero: 1 - 2 gives
  // 4,294,967,295.
  uint32_t UnitPrice = 0;
  std::optional<int32_t> UsesIncrementedBy;
  static constexpr auto Schema = Record<ItemInstance>(
      Field("Annotation", &ItemInstance::Annotation), Field("BundleContents", &ItemInstance::BundleContents),
      Field("BundleParent", &ItemInstance::BundleParent), Field("CatalogVersion", &ItemInstance::CatalogVersion),
      Field("CustomData", &ItemInstance::CustomData), Field("DisplayName", &ItemInstance::DisplayName),
      Field("Expiration", &ItemInstance::Expiration), Field("ItemClass", &ItemInstance::ItemClass),
      Field("ItemId", &ItemInstance::ItemId), Field("ItemInstanceId", &ItemInstance::ItemInstanceId),
      Field("PurchaseDate", &ItemInstance::PurchaseDate), Field("RemainingUses", &ItemInstance::RemainingUses),
      Field("UnitCurrency", &ItemInstance::UnitCurrency), Field("UnitPrice", &ItemInstance::UnitPrice),
      Field("UsesIncrementedBy", &ItemInstance::UsesIncrementedBy));
};

}  // namespace PlayFab::ClientModels
