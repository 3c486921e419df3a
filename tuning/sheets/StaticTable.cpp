/*
 * Finds the bytes of a table resource by trying up to three names or places in turn, and refuses a
 * table whose records do not use up all of its bytes.
 */
#include "tuning/sheets/StaticTable.h"

#include <string>

#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

std::optional<std::string> LoadByteTableResource(const std::string& resourceName) {
  if (auto file = TuningResources::LoadWritableFile(resourceName)) return file;
  if (auto exact = TuningResources::LoadText(resourceName)) return exact;
  // Built-in resource names carry no extension.
  const auto dot = resourceName.rfind('.');
  // For "MapZoneData.bytes" this last try is "MapZoneData"; a name such as ".bytes" is not cut
  // down to nothing.
  if (dot != std::string::npos && dot > 0) return TuningResources::LoadText(resourceName.substr(0, dot));
  return std::nullopt;
}

void RequireEnd(const ByteTableReader& reader, size_t size, const std::string& resourceName) {
  if (reader.Position() == size) return;
  throw System::FormatException(resourceName + " holds " + std::to_string(size - reader.Position()) +
                                " bytes past its last record: a table of another layout");
}

}  // namespace Harrowind::TQV
