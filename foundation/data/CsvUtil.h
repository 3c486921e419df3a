#pragma once
// CSV sheets to typed records and back. Three forms: the table form (a header line naming the
// columns, then one record per line), the key/value form (one "field,value" line per field of a
// single record) and the single-value form (GetTfromString). Records are described by their
// System::Record schema; columns map to fields by name without regard to letter case, array
// fields by their name followed by "[]", through the converters registered in
// CsvUtilArrayHelper. Quoted cells may hold commas, quotes (doubled) and line breaks; the writer
// quotes every value that needs it, so a written sheet reads back unchanged.
//
//   struct Row { int32_t id = 0; std::string name; std::vector<int32_t> tiers;
//                static constexpr auto Schema = System::Record<Row>(System::Field("id", &Row::id),
//                    System::Field("name", &Row::name), System::Field("tiers", &Row::tiers)); };
//   auto rows = CsvUtil::LoadObjectsFromText<Row>("id,name,tiers[]\n1,Red,1|2\n", false);
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/data/CSVHelper.h"
#include "foundation/data/CsvUtilArrayHelper.h"
#include "platform/system/ContainerTraits.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Number.h"
#include "platform/system/Record.h"
#include "platform/system/String.h"

namespace Harrowind::Utilities {

// Column name to column number, in header order (a repeated name keeps its first place and takes
// the right-most number).
using CsvColumnMap = std::vector<std::pair<std::string, int32_t>>;

template <typename T>
struct CsvField {
  std::string name;
  bool isArray = false;
  std::function<void(T&, const std::string&)> set;  // converts the cell and stores it
  std::function<std::string(const T&)> get;         // the value's text form
};

class CsvUtil {
 public:
  // Table form -------------------------------------------------------------------------------
  template <typename T>
  static std::vector<T> LoadObjects(const std::string& fileName, bool strict = true) {
    return LoadObjectsFromText<T>(ReadFile(fileName), strict);
  }
  template <typename T>
  static std::vector<T> LoadObjects(std::istream& stream, bool strict = true) {
    std::ostringstream s;
    s << stream.rdbuf();
    return LoadObjectsFromText<T>(s.str(), strict);
  }
  // The reader over a whole text (a UTF-8 byte-order mark is skipped; lines end with LF, CR or CRLF).
  template <typename T>
  static std::vector<T> LoadObjectsFromText(std::string_view text, bool strict = true) {
    text = SkipByteOrderMark(text);
    size_t pos = 0;
    if (text.empty()) throw System::FormatException("CsvUtil: the sheet has no header line");
    const CsvColumnMap columns = ParseHeader(CSVHelper::NextRecord(text, pos, ""));
    const auto fields = GetFields<T>();
    const std::vector<int32_t> columnFields = FieldsOfColumns(columns, fields);
    std::vector<T> result;
    while (pos < text.size()) {
      const std::string_view line = CSVHelper::NextRecord(text, pos, "#");
      T record{};
      if (ParseLineToObject(line, columns, columnFields, fields, record, strict)) result.push_back(std::move(record));
    }
    return result;
  }
  // A text resource of the build: split at every line feed, then read in the lines form.
  template <typename T>
  static std::vector<T> LoadObjectsFromResource(std::string_view text, bool strict = true) {
    std::vector<std::string> lines;
    for (std::string& l : System::String::Split(SkipByteOrderMark(text), "\n")) lines.push_back(std::move(l));
    return LoadObjects<T>(lines, strict);
  }
  // Lines form: empty and "#" lines are skipped; the first other line is the header.
  template <typename T>
  static std::vector<T> LoadObjects(const std::vector<std::string>& lines, bool strict = true) {
    const std::vector<std::string> records = JoinQuotedLines(lines);
    std::optional<CsvColumnMap> columns;
    std::vector<int32_t> columnFields;
    const auto fields = GetFields<T>();
    std::vector<T> result;
    for (const std::string& line : records) {
      if (line.empty() || line[0] == '#') continue;
      if (!columns) {
        columns = ParseHeader(line);
        columnFields = FieldsOfColumns(*columns, fields);
        continue;
      }
      T record{};
      if (ParseLineToObject(line, *columns, columnFields, fields, record, strict)) result.push_back(std::move(record));
    }
    if (!columns) throw System::FormatException("CsvUtil: the sheet has no header line");
    return result;
  }

  // Writes the header and one line per record (atomically for a file).
  template <typename T>
  static void SaveObjects(const std::vector<T>& records, const std::string& fileName) {
    std::ostringstream s;
    SaveObjects(records, s);
    WriteFile(fileName, s.str());
  }
  template <typename T>
  static void SaveObjects(const std::vector<T>& records, std::ostream& writer) {
    const auto fields = GetFields<T>();
    WriteHeader(fields, writer);
    for (size_t i = 0; i < records.size(); ++i) {
      if (i > 0) writer << '\n';
      WriteObjectToLine(records[i], fields, writer);
    }
  }

  // Key/value form ---------------------------------------------------------------------------
  template <typename T>
  static void LoadObject(const std::string& fileName, T& record) {
    LoadObjectFromText(ReadFile(fileName), record);
  }
  template <typename T>
  static void LoadObject(std::istream& stream, T& record) {
    std::ostringstream s;
    s << stream.rdbuf();
    LoadObjectFromText(s.str(), record);
  }
  template <typename T>
  static void LoadObjectFromText(std::string_view text, T& record) {
    text = SkipByteOrderMark(text);
    const auto fields = GetFields<T>();
    size_t pos = 0;
    while (pos < text.size()) {
      const std::string line(CSVHelper::NextRecord(text, pos, "#!"));
      if (!line.empty() && (line[0] == '#' || line[0] == '!')) continue;
      const CSVHelper cells = CSVHelper::Create(line, ',', 2);
      if (cells.size() < 2) {
        LogWarning("CsvUtil: ignoring line '" + line + "': not enough fields");
        continue;
      }
      SetField(System::String::Trim(cells[0]), cells[1], fields, record);
    }
  }
  template <typename T>
  static void SaveObject(const T& record, const std::string& fileName) {
    std::ostringstream s;
    SaveObject(record, s);
    WriteFile(fileName, s.str());
  }
  template <typename T>
  static void SaveObject(const T& record, std::ostream& writer) {
    const auto fields = GetFields<T>();
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) writer << '\n';
      const std::string text = fields[i].get(record);
      writer << fields[i].name << ',' << (text.empty() ? std::string("\"\"") : QuoteValue(text));
    }
  }

  // Pieces -----------------------------------------------------------------------------------
  template <typename T>
  static void WriteHeader(const std::vector<CsvField<T>>& fields, std::ostream& writer) {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) writer << ',';
      writer << fields[i].name << (fields[i].isArray ? "[]" : "");
    }
    writer << '\n';
  }
  // An empty value writes nothing between its commas; an empty last value writes "" so that the
  // line keeps all its cells.
  template <typename T>
  static void WriteObjectToLine(const T& record, const std::vector<CsvField<T>>& fields, std::ostream& writer) {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) writer << ',';
      const std::string text = fields[i].get(record);
      writer << ((text.empty() && i + 1 == fields.size() && i > 0) ? std::string("\"\"") : QuoteValue(text));
    }
  }

  static CsvColumnMap ParseHeader(std::string_view header);
  static std::vector<std::string> EnumerateCsvLine(std::string_view line);

  // `columnFields` holds, column by column, the field the column names (FieldsOfColumns).
  template <typename T>
  static bool ParseLineToObject(std::string_view line, const CsvColumnMap& columns, const std::vector<int32_t>& columnFields,
                                const std::vector<CsvField<T>>& fields, T& record, bool strict) {
    if (!line.empty() && line[0] == '#') return false;
    const CSVHelper cells = CSVHelper::Create(line, ',', fields.size());
    bool any = false;
    for (size_t i = 0; i < columns.size(); ++i) {
      const int32_t column = columns[i].second;
      if (column < static_cast<int32_t>(cells.size())) {
        if (columnFields[i] < 0) continue;
        fields[static_cast<size_t>(columnFields[i])].set(record, cells[static_cast<size_t>(column)]);
        any = true;
      } else if (strict) {
        LogWarning("CsvUtil: error parsing line '" + std::string(line) + "': not enough fields");
      }
    }
    return any;
  }

  // The first field a column names ("tiers[]" for an array field), or -1.
  template <typename T>
  static int32_t FieldIndex(std::string_view columnName, const std::vector<CsvField<T>>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
      const CsvField<T>& f = fields[i];
      const bool match = f.isArray ? (columnName.size() == f.name.size() + 2 && System::String::EndsWith(columnName, "[]") &&
                                      System::String::EqualsIgnoreCase(columnName.substr(0, f.name.size()), f.name))
                                   : System::String::EqualsIgnoreCase(columnName, f.name);
      if (match) return static_cast<int32_t>(i);
    }
    return -1;
  }
  // The field of each header column, found once for the whole sheet rather than at each cell.
  template <typename T>
  static std::vector<int32_t> FieldsOfColumns(const CsvColumnMap& columns, const std::vector<CsvField<T>>& fields) {
    std::vector<int32_t> found;
    found.reserve(columns.size());
    for (const auto& [name, column] : columns) found.push_back(FieldIndex(name, fields));
    return found;
  }

  template <typename T>
  static bool SetField(std::string_view columnName, const std::string& cell, const std::vector<CsvField<T>>& fields, T& record) {
    const int32_t index = FieldIndex(columnName, fields);
    if (index < 0) return false;
    fields[static_cast<size_t>(index)].set(record, cell);
    return true;
  }

  // A cell to a scalar value; nothing (and one error line) when it does not convert. An empty
  // cell gives the type's default.
  template <typename V>
  static std::optional<V> ParseString(const std::string& cell) {
    if (cell.empty()) return V{};
    V value{};
    if (Convert(cell, value)) return value;
    LogError("CsvUtil: cannot convert '" + cell + "' to " + TypeName<V>());
    return std::nullopt;
  }

  // The single-value form: an empty text is converted too; a failure raises FormatException.
  template <typename V>
  static V GetTfromString(const std::string& text) {
    if constexpr (System::IsVector<V>::value) {
      return ConvertArray<V>(text);
    } else {
      V value{};
      if (!Convert(text, value)) throw System::FormatException("CsvUtil: cannot convert '" + text + "' to " + TypeName<V>());
      return value;
    }
  }

  template <typename T>
  static std::vector<CsvField<T>> GetFields() {
    std::vector<CsvField<T>> out;
    System::ForEachField<T>([&](const auto& field) {
      using V = typename std::decay_t<decltype(field)>::Value;
      CsvField<T> f;
      f.name = std::string(field.name);
      f.isArray = System::IsVector<V>::value;
      f.set = [field](T& record, const std::string& cell) { StoreCell<V>(field.Ref(record), cell); };
      f.get = [field](const T& record) { return TextOf(field.Get(record)); };
      out.push_back(std::move(f));
    });
    return out;
  }

  // The text form of a value as the writer writes it (before quoting).
  template <typename V>
  static std::string TextOf(const V& v) {
    if constexpr (std::is_same_v<V, std::string>) {
      return v;
    } else if constexpr (std::is_same_v<V, bool>) {
      return v ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<V>) {
      return System::Number::ToString(v);
    } else if constexpr (std::is_enum_v<V>) {
      return System::Enum::ToString(v);
    } else if constexpr (System::IsVector<V>::value) {
      std::string out;
      for (size_t i = 0; i < v.size(); ++i) {
        if (i > 0) out += '|';
        out += TextOf(v[i]);
      }
      return out;
    } else if constexpr (System::IsOptional<V>::value) {
      return v ? TextOf(*v) : std::string();
    } else {
      return std::string();
    }
  }

  // Wraps a value that holds a comma, semicolon, double quote or line break in quotes, with its
  // quotes doubled.
  static std::string QuoteValue(const std::string& value);

 private:
  template <typename V>
  static void StoreCell(V& target, const std::string& cell) {
    if constexpr (std::is_same_v<V, std::string>) {
      target = cell;
    } else if constexpr (System::IsVector<V>::value) {
      target = ConvertArray<V>(cell);
    } else if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
      target = ParseString<V>(cell).value_or(V{});
    } else {
      // Records and other kinds have no cell form.
      if (!cell.empty()) LogError("CsvUtil: cannot convert '" + cell + "' to " + TypeName<V>());
      target = V{};
    }
  }

  template <typename V>
  static V ConvertArray(const std::string& cell) {
    const auto* converter = CsvUtilArrayHelper::Find<V>();
    if (!converter) throw System::FormatException("CsvUtil: no converter for the array type of cell '" + cell + "'");
    return (*converter)(cell);
  }

  template <typename V>
  static bool Convert(const std::string& text, V& value) {
    if constexpr (std::is_same_v<V, std::string>) {
      value = text;
      return true;
    } else if constexpr (std::is_same_v<V, bool>) {
      const std::string t = System::String::Trim(text);
      if (System::String::EqualsIgnoreCase(t, "true")) value = true;
      else if (System::String::EqualsIgnoreCase(t, "false")) value = false;
      else return false;
      return true;
    } else if constexpr (std::is_floating_point_v<V>) {
      return System::Number::TryParse(text, System::NumberStyles::Float | System::NumberStyles::AllowThousands, value);
    } else if constexpr (std::is_integral_v<V>) {
      return System::Number::TryParse(text, System::NumberStyles::Integer, value);
    } else if constexpr (std::is_enum_v<V>) {
      if constexpr (System::NamedEnum<V>) {
        if (const V* member = CaselessMember<V>(text)) {
          value = *member;
          return true;
        }
      }
      return System::Enum::TryParse(text, value, true);
    } else {
      return false;
    }
  }

  // The member a cell names as it stands, in any case, looked up in a table made at the type's
  // first cell: the sheets name members of tables hundreds long in thousands of cells. Null for
  // anything else (a number, several names, blanks around it), which the enumeration reads.
  template <typename V>
  static const V* CaselessMember(std::string_view text) {
    static const std::unordered_map<std::string, V> members = [] {
      std::unordered_map<std::string, V> byName;
      // The first member of a name wins, as the enumeration's own case-blind reading finds it.
      for (const auto& entry : DwEnumTable(V{}).Entries())
        byName.try_emplace(AsciiLower(entry.name), static_cast<V>(static_cast<std::underlying_type_t<V>>(entry.value)));
      return byName;
    }();
    thread_local std::string key;
    key.assign(text);
    for (char& c : key) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    const auto found = members.find(key);
    return found != members.end() ? &found->second : nullptr;
  }
  static std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
  }

  template <typename V>
  static std::string TypeName() {
    if constexpr (std::is_same_v<V, bool>) return "Boolean";
    else if constexpr (std::is_same_v<V, float>) return "Single";
    else if constexpr (std::is_same_v<V, double>) return "Double";
    else if constexpr (std::is_same_v<V, uint8_t>) return "Byte";
    else if constexpr (std::is_same_v<V, int16_t>) return "Int16";
    else if constexpr (std::is_same_v<V, int32_t>) return "Int32";
    else if constexpr (std::is_same_v<V, int64_t>) return "Int64";
    else if constexpr (std::is_enum_v<V>) return "an enumeration";
    else return "a record";
  }

  static std::string ReadFile(const std::string& fileName);
  static void WriteFile(const std::string& fileName, const std::string& text);
  static std::string_view SkipByteOrderMark(std::string_view text);
  static std::vector<std::string> JoinQuotedLines(const std::vector<std::string>& lines);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
};

}  // namespace Harrowind::Utilities
