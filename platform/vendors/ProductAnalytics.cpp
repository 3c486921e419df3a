#include "platform/vendors/ProductAnalytics.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Vendors {

std::string ProductAnalytics::FilePath() {
  return (std::filesystem::path(Engine::Application::persistentDataPath()) / "analytics.jsonl").string();
}

namespace {

void Write(const nlohmann::ordered_json& entry) {
  Engine::Debug::Log("[Analytics] " + entry.dump());
  std::error_code ec;
  const auto path = std::filesystem::path(ProductAnalytics::FilePath());
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::app);
  out << entry.dump() << '\n';
}

}  // namespace

void ProductAnalytics::SetUserProperty(const std::string& name, int32_t value) {
  Write({{"kind", "userProperty"}, {"name", name}, {"value", value}});
}

void ProductAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Write({{"kind", "userProperty"}, {"name", name}, {"value", value}});
}

}  // namespace Vendors
