#pragma once
// Reads the rows of one data sheet's text with the game's CSV reader, leniently: a short row is
// read as far as it goes, a "#" column or line is skipped.
#include <sstream>
#include <string>
#include <vector>

#include "foundation/data/CsvUtil.h"

namespace Harrowind::TQV::SheetRows {

template <typename T>
std::vector<T> Read(const std::string& text) {
  std::istringstream stream(text);
  return Utilities::CsvUtil::LoadObjects<T>(stream, false);
}

}  // namespace Harrowind::TQV::SheetRows
