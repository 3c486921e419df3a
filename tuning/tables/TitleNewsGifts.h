#pragma once
// The player's record of the gifts claimed from the title news: per news id the catalogue item
// claimed. The player data reads it from the read-only user data "NewsGifts" and keeps it.
#include <map>
#include <string>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class TitleNewsGifts {
 public:
  struct Gift {
    std::string ItemId;
    static constexpr auto Schema = System::Record<Gift>(System::Field("ItemId", &Gift::ItemId, "i"));
  };

  std::map<std::string, Gift> Gifts;
  static constexpr auto Schema = System::Record<TitleNewsGifts>(System::Field("Gifts", &TitleNewsGifts::Gifts, "g"));
};

}  // namespace Harrowind::TQV
