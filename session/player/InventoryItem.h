#pragma once
// One item instance of the player's inventory as the client keeps it: the catalogue item and
// class, the backend's instance id, and either an expiry (a time item such as unlimited lives)
// or a count of uses (a booster), with the instance's custom data.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/system/Record.h"

class InventoryItem {
 public:
  enum class UsageType : int32_t { Count = 0, Time = 1 };

  static inline const std::string DATAKEY_LocalizedMessageKey = "LocalizedMessage";
  static inline const std::string DATAKEY_MessageKey = "Message";

  std::string ItemId;
  std::string InstanceId;
  std::string ItemClass;
  std::optional<int64_t> Expiration;     // Unix seconds
  std::optional<int32_t> RemainingUses;
  // Missing for an item made from an instance without custom data.
  std::optional<std::map<std::string, std::string>> CustomData = std::map<std::string, std::string>{};

  static constexpr auto Schema = System::Record<InventoryItem>(
      System::Field("ItemId", &InventoryItem::ItemId, "uid"), System::Field("InstanceId", &InventoryItem::InstanceId, "iid"),
      System::Field("ItemClass", &InventoryItem::ItemClass, "ic"),
      System::Field("Expiration", &InventoryItem::Expiration, "exp"),
      System::Field("RemainingUses", &InventoryItem::RemainingUses, "ct"),
      System::Field("CustomData", &InventoryItem::CustomData));

  UsageType Usage() const { return Expiration ? UsageType::Time : UsageType::Count; }
  // For a time item the seconds left on the backend's clock (negative once expired); 0 otherwise.
  int32_t RemainingTime() const;
};
