#pragma once
// What a catalogue bundle or container gives (its items and currencies): plain records filled by
// the store catalogue; the reward bundles of the live events derive from Bundle and answer its
// properties themselves. The reward item of a sticker-book tier stands with the tuning tables.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tuning/tables/RewardItem.h"

class BundleItem {
 public:
  std::string ItemId;
  std::string ItemClass;
  uint32_t UsageCount = 0;
  uint32_t UsagePeriod = 0;  // seconds
};

class Bundle {
 public:
  virtual ~Bundle() = default;

  std::string CatalogItemId;
  std::string DisplayName;
  std::optional<std::vector<BundleItem>> Items;
  std::optional<std::map<std::string, uint32_t>> VirtualCurrencies;
  bool IsContainer = false;

  virtual bool isOpened() const { return false; }
  virtual int32_t idx() const { return 0; }
  virtual bool hasSticker() const { return false; }
  virtual bool hasAvatar() const { return false; }
  // The avatars won with an event reward; none for a plain bundle.
  virtual const std::vector<BundleItem>* avatarItems() const { return nullptr; }
  virtual int32_t TotalItems() const {
    return static_cast<int32_t>((Items ? Items->size() : 0) + (VirtualCurrencies ? VirtualCurrencies->size() : 0));
  }
};
