#pragma once
// Moving a property of one JSON object into another object.
#include <string_view>

#include "platform/system/RecordJson.h"

namespace Harrowind::TQV {

class JsonExtensions {
 public:
  // Moves the property `name` of `owner` into `newParent`. No new parent, or a new parent that is
  // not an object or already has the name, is an ArgumentException; an owner that is not an
  // object is an InvalidOperationException; a missing property does nothing.
  static void MoveTo(System::Json& owner, std::string_view name, System::Json* newParent);
};

}  // namespace Harrowind::TQV
