#include "platform/system/JsonDump.h"

#include <charconv>
#include <string_view>

namespace System {
namespace {

using Json = nlohmann::ordered_json;

struct Writer {
  std::string& out;
  bool pretty;
  int step;
  char indentChar;
  Json::error_handler_t errors;

  void Text(const std::string& text) {
    // One pass: plain runs are copied whole, a quote or back-slash is escaped; at the first control
    // or byte beyond ASCII what was written of the text is taken back and the library writes it.
    const size_t start = out.size();
    out += '"';
    const char* const data = text.data();
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(data[i]);
      if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') continue;
      if (byte < 0x20 || byte >= 0x80) {
        out.resize(start);
        out += Json(text).dump(-1, ' ', false, errors);
        return;
      }
      out.append(data + run, i - run);
      out += '\\';
      out += static_cast<char>(byte);
      run = i + 1;
    }
    out.append(data + run, text.size() - run);
    out += '"';
  }

  template <typename N>
  void Whole(N number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
  }

  void Indent(int level) { out.append(static_cast<size_t>(level), indentChar); }

  // An object's or an array's members between its brackets, one a line when indented.
  template <typename Each>
  void Members(const Json& value, int level, char open, char close, Each each) {
    out += open;
    if (value.empty()) {
      out += close;
      return;
    }
    if (pretty) out += '\n';
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it != value.begin()) out += pretty ? ",\n" : ",";
      if (pretty) Indent(level + step);
      each(it);
    }
    if (pretty) {
      out += '\n';
      Indent(level);
    }
    out += close;
  }

  void Value(const Json& value, int level) {
    switch (value.type()) {
      case Json::value_t::object:
        Members(value, level, '{', '}', [&](Json::const_iterator it) {
          Text(it.key());
          out += pretty ? ": " : ":";
          Value(it.value(), level + step);
        });
        return;
      case Json::value_t::array:
        Members(value, level, '[', ']', [&](Json::const_iterator it) { Value(*it, level + step); });
        return;
      case Json::value_t::string:
        Text(value.get_ref<const std::string&>());
        return;
      case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
      case Json::value_t::number_integer:
        Whole(value.get<int64_t>());
        return;
      case Json::value_t::number_unsigned:
        Whole(value.get<uint64_t>());
        return;
      case Json::value_t::null:
        out += "null";
        return;
      default:
        // Decimals, binary values and a discarded parse: the library's own forms.
        out += value.dump(-1, ' ', false, errors);
        return;
    }
  }
};

}  // namespace

std::string DumpJson(const Json& value, int indent, char indentChar, Json::error_handler_t errors) {
  std::string out;
  Writer writer{out, indent >= 0, indent >= 0 ? indent : 0, indentChar, errors};
  writer.Value(value, 0);
  return out;
}

}  // namespace System
