/*
 * Holds the parts of the sheet reader and writer that do not depend on the record type. Reading
 * skips the byte-order mark, maps header names to column numbers and, for sheets given as lines,
 * joins those that a quoted cell spans. Writing quotes values so that the reader gets them back.
 * Array cells go through converters kept in one registry by type.
 */
#include "foundation/data/CsvUtil.h"

#include <fstream>

#include "platform/engine/Debug.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Number.h"
#include "platform/system/Regex.h"

namespace Harrowind::Utilities {

CsvColumnMap CsvUtil::ParseHeader(std::string_view header) {
  CsvColumnMap map;
  int32_t column = 0;
  for (const std::string& raw : EnumerateCsvLine(header)) {
    const std::string cell = System::String::Trim(raw);
    // A column whose name starts with # is left out of the map but still counted, so
    // "id,#note,name" puts name at 2, where its cells stand.
    if (!cell.empty() && cell[0] == '#') {
      ++column;
      continue;
    }
    bool found = false;
    for (auto& entry : map) {
      if (entry.first == cell) {
        entry.second = column;
        found = true;
      }
    }
    if (!found) map.emplace_back(cell, column);
    ++column;
  }
  return map;
}

std::vector<std::string> CsvUtil::EnumerateCsvLine(std::string_view line) {
  // The quoted form is tried before the plain one, which would cut "a,b" at its comma. The first
  // form matches an empty cell and lets the trailing comma be consumed, so a,,b gives three cells.
  static const System::Regex cellPattern(R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re",
                                         System::RegexOptions::ExplicitCapture);
  std::vector<std::string> cells;
  for (const auto& m : cellPattern.Matches(System::String::Trim(line))) cells.push_back(m["x"].Value);
  return cells;
}

std::string CsvUtil::QuoteValue(const std::string& value) {
  // A leading "#" or "!" would read as a comment line.
  const bool commentLike = !value.empty() && (value[0] == '#' || value[0] == '!');
  // A value such as a"b becomes "a""b", which CSVHelper turns back.
  if (!commentLike && value.find_first_of(",;\"\r\n") == std::string::npos) return value;
  return "\"" + System::String::Replace(value, "\"", "\"\"") + "\"";
}

std::string CsvUtil::ReadFile(const std::string& fileName) {
  std::string text;
  if (!System::AtomicFile::Read(fileName, text)) throw std::runtime_error("CsvUtil: could not open file '" + fileName + "'");
  return text;
}

void CsvUtil::WriteFile(const std::string& fileName, const std::string& text) { System::AtomicFile::Write(fileName, text); }

std::string_view CsvUtil::SkipByteOrderMark(std::string_view text) {
  // Left in place, the mark would become part of the first column's name.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

std::vector<std::string> CsvUtil::JoinQuotedLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool open = false;
  for (const std::string& line : lines) {
    if (open) {
      out.back() += "\n" + line;
    } else {
      out.push_back(line);
      // Quotes in a comment line are not counted, so an odd one cannot swallow the next line.
      // Inside an open cell a leading # is ordinary text and does not get here.
      if (!line.empty() && line[0] == '#') continue;
    }
    // Scans the joined record from its start, since the quote state is not kept between lines.
    open = CSVHelper::EndsInsideQuotes(out.back());
  }
  return out;
}

void CsvUtil::LogWarning(const std::string& message) { Engine::Debug::LogWarning(message); }
void CsvUtil::LogError(const std::string& message) { Engine::Debug::LogError(message); }

std::map<std::type_index, std::shared_ptr<void>>& CsvUtilArrayHelper::Registry() {
  static std::map<std::type_index, std::shared_ptr<void>> registry;
  return registry;
}

// Has to run before a sheet with such array fields is read: CsvUtil throws FormatException for a
// vector type without a converter.
void CsvUtilArrayHelper::AddCustumTypeDescriptorProvider() {
  Register<std::vector<std::string>>(&StringArrayDescriptor);
  Register<std::vector<int32_t>>(&IntArrayDescriptor);
  Register<std::vector<float>>(&FloatArrayDescriptor);
}

std::vector<std::string> CsvUtilArrayHelper::StringArrayDescriptor(const std::string& cell) {
  if (cell.empty()) return {};
  return System::String::Split(cell, "\n|");
}

std::vector<int32_t> CsvUtilArrayHelper::IntArrayDescriptor(const std::string& cell) {
  std::vector<int32_t> out;
  if (cell.empty()) return out;
  for (const std::string& piece : System::String::Split(cell, "\n|")) {
    int32_t v = 0;
    // A piece that does not read becomes 0 and keeps its place, with no log line: 1|x|3 gives 1,
    // 0, 3.
    if (!System::Number::TryParse(piece, System::NumberStyles::Integer, v)) v = 0;
    out.push_back(v);
  }
  return out;
}

std::vector<float> CsvUtilArrayHelper::FloatArrayDescriptor(const std::string& cell) {
  std::vector<float> out;
  if (cell.empty()) return out;
  for (const std::string& piece : System::String::Split(cell, "\n|")) {
    float v = 0;
    // The same number styles as for a single float cell, so 1,000.5|2 gives 1000.5 and 2.
    if (!System::Number::TryParse(piece, System::NumberStyles::Float | System::NumberStyles::AllowThousands, v)) v = 0;
    out.push_back(v);
  }
  return out;
}

}  // namespace Harrowind::Utilities
