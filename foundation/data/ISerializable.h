#pragma once
// Objects that save their state into a plain JSON map and restore it from one.
#include "platform/system/RecordJson.h"

namespace Harrowind::Serialization {

class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual System::Json Serialize() const = 0;
  virtual void Deserialize(const System::Json& map) = 0;
};

}  // namespace Harrowind::Serialization
