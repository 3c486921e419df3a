#pragma once
// Test support: the backend's published operations and their request types (operations.json beside
// this file, a copy of the service's API reference), to hold the bodies a client writes against
// them: every key a field of its type, each value of the field's type (enumerations by name, dates
// as ISO 8601 texts, nested types field by field), every required field present, and no null.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Testing {

class BackendApi {
 public:
  using Json = nlohmann::ordered_json;

  static const BackendApi& Instance();

  // The faults of the body against the request type of the operation at the path
  // ("/Client/GetUserData"), one line each naming where it is; empty when the body fits.
  std::vector<std::string> RequestFaults(const std::string& path, const Json& body) const;
  // The names of the required fields of the operation's request type.
  std::vector<std::string> RequiredFields(const std::string& path) const;

 private:
  BackendApi();
  const Json* Operation(const std::string& path) const;
  void Check(const std::string& type, const Json& value, const std::string& where, std::vector<std::string>& faults) const;

  Json api_;
};

}  // namespace Testing
