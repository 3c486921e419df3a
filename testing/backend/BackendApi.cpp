/*
 * Loads the API description once into a shared object and walks request bodies against it. A check
 * looks up the operation by its URL, takes the name of its request type and descends recursively
 * through the body, matching each value to its type name. Faults are gathered in one list passed
 * down the recursion rather than thrown, so a single run reports all it finds. The description is
 * only read after construction, and pointers into it stay good.
 */
#include "testing/backend/BackendApi.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <regex>
#include <stdexcept>

namespace Testing {
namespace {

// JSON numbers parsed without a minus sign are held as unsigned, so they are compared as uint64_t
// and one above the int64_t range cannot wrap to a negative. The lower bound needs no test there,
// as callers pass 0 or less for it. For example, 3000000000 fits uint32 but not int32.
bool Within(const BackendApi::Json& v, int64_t low, int64_t high) {
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(high);
  if (!v.is_number_integer()) return false;
  const int64_t n = v.get<int64_t>();
  return n >= low && n <= high;
}

// "array<T>" gives T for the prefix "array<".
bool Inner(const std::string& type, const std::string& prefix, std::string& inner) {
  // An empty type fails the prefix test first, so back() is not reached on it.
  if (type.rfind(prefix, 0) != 0 || type.back() != '>') return false;
  // Drops only the outermost wrapper: "array<array<int32>>" has 19 characters, so substr(6, 12)
  // gives "array<int32>", which Check unwraps again.
  inner = type.substr(prefix.size(), type.size() - prefix.size() - 1);
  return true;
}

}  // namespace

const BackendApi& BackendApi::Instance() {
  static const BackendApi api;
  return api;
}

BackendApi::BackendApi() {
  std::ifstream in(DW_BACKEND_API_FILE);
  if (!in) throw std::runtime_error("cannot read " + std::string(DW_BACKEND_API_FILE));
  api_ = Json::parse(in);
}

const BackendApi::Json* BackendApi::Operation(const std::string& path) const {
  for (const auto& [name, operation] : api_["operations"].items())
    if (operation["url"] == path) return &operation;
  return nullptr;
}

std::vector<std::string> BackendApi::RequestFaults(const std::string& path, const Json& body) const {
  const Json* operation = Operation(path);
  if (!operation) return {"no operation has the path " + path};
  std::vector<std::string> faults;
  // The type's name also starts the location text, so a fault reads like "T.Keys[2]: no text (5)".
  const std::string type = (*operation)["request"].get<std::string>();
  Check(type, body, type, faults);
  return faults;
}

std::vector<std::string> BackendApi::RequiredFields(const std::string& path) const {
  std::vector<std::string> names;
  if (const Json* operation = Operation(path))
    for (const Json& f : api_["types"][(*operation)["request"].get<std::string>()]["fields"])
      if (f["required"] == true) names.push_back(f["name"].get<std::string>());
  return names;
}

void BackendApi::Check(const std::string& type, const Json& value, const std::string& where,
                       std::vector<std::string>& faults) const {
  const auto fault = [&](const std::string& what) { faults.push_back(where + ": " + what + " (" + value.dump() + ")"); };
  // Tested before the type is looked at, so null is a fault even for "any".
  if (value.is_null()) return fault("null");
  std::string inner;
  if (type == "any") return;
  if (type == "string") {
    if (!value.is_string()) fault("no text");
  } else if (type == "boolean") {
    if (!value.is_boolean()) fault("no flag");
  } else if (type == "int32") {
    if (!Within(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())) fault("no int32");
  } else if (type == "uint32") {
    if (!Within(value, 0, std::numeric_limits<uint32_t>::max())) fault("no uint32");
  } else if (type == "double") {
    if (!value.is_number()) fault("no number");
  } else if (type == "DateTime") {
    // Compiled once. The whole text must match, with fraction and Z optional:
    // "2024-01-05T10:00:00.5Z" passes, an offset such as "+01:00" does not.
    static const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?Z?)");
    if (!value.is_string() || !std::regex_match(value.get<std::string>(), iso)) fault("no ISO 8601 date-time");
  } else if (Inner(type, "array<", inner)) {
    if (!value.is_array()) return fault("no list");
    for (size_t i = 0; i < value.size(); ++i) Check(inner, value[i], where + "[" + std::to_string(i) + "]", faults);
  } else if (Inner(type, "map<", inner)) {
    if (!value.is_object()) return fault("no map");
    for (const auto& [key, entry] : value.items()) Check(inner, entry, where + "." + key, faults);
  } else {
    const Json& types = api_["types"];
    if (!types.contains(type)) return fault("unknown type " + type);
    const Json& t = types[type];
    if (t["kind"] == "enum") {
      const Json& values = t["values"];
      if (!value.is_string() || std::find(values.begin(), values.end(), value) == values.end()) fault("no " + type + " name");
      return;
    }
    if (!value.is_object()) return fault("no " + type + " object");
    // For such a type only the field names are compared; values and required fields go unchecked.
    // A type without the "expanded" key counts as expanded.
    if (t.value("expanded", true) == false) {
      for (const auto& [key, entry] : value.items())
        if (std::find(t["fieldNames"].begin(), t["fieldNames"].end(), key) == t["fieldNames"].end())
          faults.push_back(where + "." + key + ": no field of " + type);
      return;
    }
    for (const auto& [key, entry] : value.items()) {
      const auto field = std::find_if(t["fields"].begin(), t["fields"].end(), [&](const Json& f) { return f["name"] == key; });
      if (field == t["fields"].end()) {
        faults.push_back(where + "." + key + ": no field of " + type);
        continue;
      }
      Check((*field)["type"].get<std::string>(), entry, where + "." + key, faults);
    }
    // The loop above sees only keys the body has, so missing ones need this pass over the type's
    // own fields.
    for (const Json& f : t["fields"])
      if (f["required"] == true && !value.contains(f["name"].get<std::string>()))
        faults.push_back(where + "." + f["name"].get<std::string>() + ": required, missing");
  }
}

}  // namespace Testing
