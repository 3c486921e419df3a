#pragma once
// The characters that levels rescue (title-data key "DwimblesData"), with the text id of each
// one's name and its icon key. The icon key is also the speaker id of story lines; the picture is
// the sprite labelled "Story_" + the key.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class DwimblesData {
 public:
  struct Data {
    int32_t RescueLevel = 0;
    std::string DwimbleName;
    std::string DwimbleIcon;
    std::string Description;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("RescueLevel", &Data::RescueLevel), System::Field("DwimbleName", &Data::DwimbleName),
        System::Field("DwimbleIcon", &Data::DwimbleIcon), System::Field("Description", &Data::Description));
  };

  std::vector<Data> Items;
  std::map<int32_t, Data> dwimblesInfo;   // by rescue level
  std::map<std::string, Data> dwimblesData;  // by icon key, the first row of an icon

  // Reads a JSON array of rows. Bad JSON raises FormatException; two rows of one rescue level, or
  // a row without an icon key, raise ArgumentException.
  static std::shared_ptr<DwimblesData> Create(std::string_view jsonPayload);
  // The row of that rescue level, or nothing.
  const Data* GetData(int32_t RescueLevel) const;
};

}  // namespace Harrowind::TQV
