/*
 * Cuts sheet text into records and records into cells, carrying one state along: whether the scan
 * stands inside quotes. NextRecord finds where a record ends, ParseCSVLine walks a line and passes
 * each cell's bounds to ParseCSVToken, which unquotes and stores it. The scans share StepQuote for
 * a quote met inside a quoted stretch, so they agree on which commas and line ends are plain text.
 */
#include "foundation/data/CSVHelper.h"

namespace Harrowind::Utilities {
namespace {

// Steps over the quote at `i` while inside a quoted stretch; returns whether the stretch goes on.
bool StepQuote(std::string_view s, size_t& i) {
  if (i + 1 >= s.size() || s[i + 1] != '"') {
    i += 1;
    return false;
  }
  // Three quotes in a row are a doubled quote followed by the closing one: in "a""",b the first
  // cell is a" and the comma separates.
  if (i + 2 < s.size() && s[i + 2] == '"') {
    i += 3;
    return false;
  }
  i += 2;
  return true;
}

}  // namespace

CSVHelper CSVHelper::Create(std::string_view line, char separator, size_t capacity) {
  CSVHelper h;
  h.separator = separator;
  h.reserve(capacity);
  size_t start = 0;
  h.ParseCSVLine(line, start, separator);
  return h;
}

void CSVHelper::ParseCSVLine(std::string_view text, size_t& start, char /*separator*/) {
  // Cells are split at commas whatever separator the helper was given.
  bool quoted = false;
  size_t i = start;
  while (i < text.size()) {
    const char c = text[i];
    if (!quoted) {
      if (c == ',') {
        ParseCSVToken(text, i, start);
      } else if (c == '\n') {
        ParseCSVToken(text, i, start);
        return;
      } else if (c == '"') {
        quoted = true;
      }
      ++i;
    } else if (c != '"') {
      ++i;
    } else {
      quoted = StepQuote(text, i);
    }
  }
  // Text after the last comma makes a cell only when there is some: "a,b" gives two cells, "a,"
  // gives one.
  if (start < text.size()) ParseCSVToken(text, text.size(), start);
}

void CSVHelper::ParseCSVToken(std::string_view text, size_t end, size_t& start) {
  std::string_view cell = text.substr(start, end - start);
  start = end + 1;
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') {
    cell = cell.substr(1, cell.size() - 2);
    std::string out;
    out.reserve(cell.size());
    for (size_t k = 0; k < cell.size(); ++k) {
      out += cell[k];
      // Skips the second quote of a pair, so "a""b" is stored as a"b.
      if (cell[k] == '"' && k + 1 < cell.size() && cell[k + 1] == '"') ++k;
    }
    push_back(std::move(out));
    return;
  }
  emplace_back(cell);
}

bool CSVHelper::EndsInsideQuotes(std::string_view line) {
  bool quoted = false;
  size_t i = 0;
  while (i < line.size()) {
    if (!quoted) {
      if (line[i] == '"') quoted = true;
      ++i;
    } else if (line[i] != '"') {
      ++i;
    } else {
      quoted = StepQuote(line, i);
    }
  }
  return quoted;
}

std::string_view CSVHelper::NextRecord(std::string_view text, size_t& pos, std::string_view commentChars) {
  const size_t begin = pos;
  // A lone quote in a comment must not open a stretch, or the record would run on over the lines
  // below it.
  const bool comment = begin < text.size() && commentChars.find(text[begin]) != std::string_view::npos;
  bool quoted = false;
  size_t i = begin;
  while (i < text.size()) {
    const char c = text[i];
    if (!quoted && (c == '\n' || c == '\r')) {
      const std::string_view record = text.substr(begin, i - begin);
      // CR followed by LF is one line end; stepping over the CR alone would yield an extra empty
      // record.
      pos = i + ((c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1);
      return record;
    }
    if (comment) {
      ++i;
    } else if (!quoted) {
      if (c == '"') quoted = true;
      ++i;
    } else if (c != '"') {
      ++i;
    } else {
      quoted = StepQuote(text, i);
    }
  }
  pos = text.size();
  return text.substr(begin);
}

}  // namespace Harrowind::Utilities
