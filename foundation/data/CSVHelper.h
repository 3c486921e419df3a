#pragma once
// The record-line scanner of the CSV sheets: one line cut into its cell texts at commas, with
// quoted stretches kept together. A cell wrapped in double quotes loses the outer pair and has
// its doubled quotes made single again, so every value the sheet writer writes reads back as it
// was; a line feed outside quotes ends the scan.
#include <string>
#include <string_view>
#include <vector>

namespace Harrowind::Utilities {

class CSVHelper : public std::vector<std::string> {
 public:
  char separator = ',';

  // `capacity` is only a size hint.
  static CSVHelper Create(std::string_view line, char separator = ',', size_t capacity = 0);

  // Scans from `start` (moved along) and adds the cells.
  void ParseCSVLine(std::string_view text, size_t& start, char separator);
  // Cuts the cell [start, end), unquotes it and adds it; start becomes end + 1.
  void ParseCSVToken(std::string_view text, size_t end, size_t& start);

  // Where the record that begins at `pos` ends: the first line end outside quotes (a line that
  // begins with `commentChars` ends at its line end whatever quotes it holds). Returns the record
  // text and moves `pos` past its line end.
  static std::string_view NextRecord(std::string_view text, size_t& pos, std::string_view commentChars);
  // Whether a line leaves a quoted stretch open at its end (the record goes on in the next line).
  static bool EndsInsideQuotes(std::string_view line);
};

}  // namespace Harrowind::Utilities
