#include "foundation/data/SerializationUtils.h"

#include <cctype>

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::Serialization {

const std::vector<char> SerializationUtils::CSV_SPLIT_CHAR = {','};

bool SerializationUtils::HasValue(const System::Json& list, int32_t index) {
  if (!list.is_array() || index < 0 || static_cast<size_t>(index) >= list.size()) return false;
  const System::Json& e = list[static_cast<size_t>(index)];
  return !e.is_null() && !IsEmptyCell(e);
}

bool SerializationUtils::IsEmptyCell(const System::Json& value) { return value.is_string() && value.get<std::string>().empty(); }

const System::Json* SerializationUtils::Find(const System::Json& map, std::string_view key) {
  if (!map.is_object()) return nullptr;
  const auto it = map.find(std::string(key));
  if (it == map.end() || it->is_null()) return nullptr;
  return &*it;
}

void SerializationUtils::LogError(const std::string& message) { Engine::Debug::LogError(message); }

System::Json SerializationUtils::DeserializeMap(const System::Json& map, std::string_view key) {
  const System::Json* v = Find(map, key);
  if (!v || !v->is_object()) {
    LogError(System::String::Replace("Deserialzation of dictionary with key {0} failed.", "{0}", key));
    return System::Json::object();
  }
  return *v;
}

System::Json SerializationUtils::SerializeVector2(Engine::Vector2 v) {
  System::Json m = System::Json::object();
  m["x"] = System::ToJson(v.x);
  m["y"] = System::ToJson(v.y);
  return m;
}

System::Json SerializationUtils::SerializeVector3(Engine::Vector3 v) {
  System::Json m = SerializeVector2(Engine::Vector2(v.x, v.y));
  m["z"] = System::ToJson(v.z);
  return m;
}

Engine::Vector2 SerializationUtils::DeserializeVector2(const System::Json& map, std::string_view key) {
  const System::Json m = DeserializeMap(map, key);
  return Engine::Vector2(GetValueForKey<float>(m, VECTOR_X, 0.0f), GetValueForKey<float>(m, VECTOR_Y, 0.0f));
}

Engine::Vector3 SerializationUtils::DeserializeVector3(const System::Json& map, std::string_view key) {
  const System::Json m = DeserializeMap(map, key);
  return Engine::Vector3(GetValueForKey<float>(m, VECTOR_X, 0.0f), GetValueForKey<float>(m, VECTOR_Y, 0.0f),
                         GetValueForKey<float>(m, VECTOR_Z, 0.0f));
}

std::string SerializationUtils::SerializeColour(Engine::Color c) {
  auto channel = [](float v) {
    const long n = std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f);
    return System::Number::ToString(static_cast<int32_t>(n), "X2");
  };
  return System::Format(COLOUR_SERIALIZATION_FORMATTER, channel(c.r) + channel(c.g) + channel(c.b) + channel(c.a));
}

Engine::Color SerializationUtils::DeserializeRGBColour(std::string_view text) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"red", "FF0000FF"},     {"cyan", "00FFFFFF"},   {"blue", "0000FFFF"},    {"darkblue", "0000A0FF"},
      {"lightblue", "ADD8E6FF"}, {"purple", "800080FF"}, {"yellow", "FFFF00FF"},  {"lime", "00FF00FF"},
      {"fuchsia", "FF00FFFF"}, {"white", "FFFFFFFF"},  {"silver", "C0C0C0FF"},  {"grey", "808080FF"},
      {"black", "000000FF"},   {"orange", "FFA500FF"}, {"brown", "A52A2AFF"},   {"maroon", "800000FF"},
      {"green", "008000FF"},   {"olive", "808000FF"},  {"navy", "000080FF"},    {"teal", "008080FF"},
      {"aqua", "00FFFFFF"},    {"magenta", "FF00FFFF"},
  };
  std::string hex;
  if (!text.empty() && text[0] == '#') {
    const std::string_view h = text.substr(1);
    bool ok = (h.size() == 3 || h.size() == 4 || h.size() == 6 || h.size() == 8);
    for (char c : h) ok = ok && std::isxdigit(static_cast<unsigned char>(c));
    if (ok) {
      if (h.size() <= 4) {
        for (char c : h) hex += std::string(2, c);
        if (h.size() == 3) hex += "FF";
      } else {
        hex = std::string(h);
        if (h.size() == 6) hex += "FF";
      }
    }
  } else {
    for (const auto& [name, value] : kNames)
      if (System::String::EqualsIgnoreCase(text, name)) hex = value;
  }
  if (hex.empty()) {
    LogError("Cannot parse colour string: " + std::string(text));
    return Engine::Color(0, 0, 0, 0);
  }
  float ch[4];
  for (int i = 0; i < 4; ++i) {
    uint32_t v = 0;
    System::Number::TryParse(std::string_view(hex).substr(static_cast<size_t>(i) * 2, 2), System::NumberStyles::HexNumber, v);
    ch[i] = static_cast<float>(v) / 255.0f;
  }
  return Engine::Color(ch[0], ch[1], ch[2], ch[3]);
}

std::vector<std::string> SerializationUtils::ParseCSVLine(std::string_view text, size_t& p, char separator) {
  std::vector<std::string> fields;
  size_t s = p;
  bool q = false;
  // Taking a field: the enclosing quotes of a quoted field go first, then every pair of quotes
  // becomes one, so whatever WriteCSVLine writes reads back unchanged.
  auto take = [&](size_t end) {
    std::string_view f = text.substr(s, end - s);
    if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
    fields.push_back(System::String::Replace(f, "\"\"", "\""));
  };
  while (p < text.size()) {
    const char c = text[p];
    if (q) {
      if (c == '"') {
        if (p + 1 < text.size() && text[p + 1] == '"') {
          if (p + 2 < text.size() && text[p + 2] == '"') {
            p += 2;
            q = false;
          } else {
            p += 1;
          }
        } else {
          q = false;
        }
      }
    } else if (c == '\n' || c == separator) {
      take(p);
      s = p + 1;
      if (c == '\n') {
        p += 1;
        return fields;
      }
    } else if (c == '"') {
      q = true;
    }
    p += 1;
  }
  if (s < p) take(p);
  return fields;
}

std::vector<std::vector<std::string>> SerializationUtils::ParseCSV(std::string_view text, char separator) {
  std::vector<std::vector<std::string>> rows;
  size_t p = 0;
  while (p < text.size()) {
    auto row = ParseCSVLine(text, p, separator);
    if (row.empty()) break;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> SerializationUtils::ParseSimpleCSVLine(std::string_view text) {
  size_t p = 0;
  return ParseCSVLine(text, p, CSV_SPLIT_CHAR[0]);
}

std::string SerializationUtils::WriteCSVLine(const std::vector<std::string>& fields, char separator) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    const std::string& f = fields[i];
    if (f.find_first_of(std::string("\r\n\"") + separator) != std::string::npos)
      out += "\"" + System::String::Replace(f, "\"", "\"\"") + "\"";
    else
      out += f;
  }
  return out;
}

std::string SerializationUtils::WriteCSV(const std::vector<std::vector<std::string>>& rows) {
  std::string out;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) out += '\n';
    out += WriteCSVLine(rows[i], CSV_SPLIT_CHAR[0]);
  }
  return out;
}

}  // namespace Harrowind::Serialization
