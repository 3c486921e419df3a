#include "tuning/sheets/StaticTable.h"

#include "tuning/store/TuningResources.h"

namespace Harrowind::TQV {

std::optional<std::string> LoadByteTableResource(const std::string& resourceName) {
  if (auto file = TuningResources::LoadWritableFile(resourceName)) return file;
  if (auto exact = TuningResources::LoadText(resourceName)) return exact;
  // Built-in resource names carry no extension.
  const auto dot = resourceName.rfind('.');
  if (dot != std::string::npos && dot > 0) return TuningResources::LoadText(resourceName.substr(0, dot));
  return std::nullopt;
}

}  // namespace Harrowind::TQV
