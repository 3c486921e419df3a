#include "platform/vendors/CrashReporter.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/vendors/LineFiles.h"

namespace Vendors {
namespace {

void Append(const char* kind, nlohmann::ordered_json entry) {
  entry["kind"] = kind;
  // A line quoting a damaged file may hold bytes that are not UTF-8: they are replaced, never thrown.
  LineFiles::Append(CrashReporter::FilePath(), entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace

std::string CrashReporter::FilePath() {
  return (std::filesystem::path(Engine::Application::persistentDataPath()) / "crashreports.jsonl").string();
}

void CrashReporter::Log(const std::string& line) { Append("log", {{"line", line}}); }
void CrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
  Append("key", {{"key", key}, {"value", value}});
}
void CrashReporter::SetUserId(const std::string& id) { Append("user", {{"id", id}}); }
void CrashReporter::LogException(const std::string& message) { Append("exception", {{"message", message}}); }

}  // namespace Vendors
