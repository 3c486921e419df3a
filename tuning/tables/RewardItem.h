#pragma once
// One catalogue item granted as a reward: the prize of a completed sticker-book tier. A player
// record of the session that the collectibles table names, so it stands on the tables' floor.
#include <string>

#include "platform/system/Record.h"

class RewardItem {
 public:
  std::string CatalogVersion;
  std::string CatalogItemId;
  static constexpr auto Schema = System::Record<RewardItem>(System::Field("CatalogVersion", &RewardItem::CatalogVersion),
                                                            System::Field("CatalogItemId", &RewardItem::CatalogItemId));
};
