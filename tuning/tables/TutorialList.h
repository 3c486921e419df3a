#pragma once
// The tutorial files (title-data key "TutorialList") with the version of each one's save and a
// flag that replays a completed tutorial.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class TutorialList {
 public:
  struct Data {
    int32_t ver = 0;
    std::string fileName;
    bool force = false;
    int32_t size = 0;  // not part of the JSON

    static constexpr auto Schema = System::Record<Data>(
        System::Field("ver", &Data::ver), System::Field("fileName", &Data::fileName), System::Field("force", &Data::force));
  };

  std::vector<Data> items;

  // Reads a JSON array of rows. Bad JSON raises FormatException.
  static std::shared_ptr<TutorialList> Create(std::string_view jsonPayload);
  // Whether a row has exactly that file name.
  bool IsContains(const std::string& name) const;
  // The first row of that file name, or nothing.
  const Data* GetInfo(const std::string& name) const;
};

}  // namespace Harrowind::TQV
