#include "platform/vendors/AnalyticsSink.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Vendors {

std::string AnalyticsSink::FilePath() {
  return (std::filesystem::path(Engine::Application::persistentDataPath()) / "analytics.jsonl").string();
}

namespace {
AnalyticsSink::Mode& ModeSlot() {
  static AnalyticsSink::Mode mode = AnalyticsSink::Mode::Normal;
  return mode;
}
}  // namespace

void AnalyticsSink::SetMode(Mode mode) { ModeSlot() = mode; }
AnalyticsSink::Mode AnalyticsSink::CurrentMode() { return ModeSlot(); }

void AnalyticsSink::Append(const nlohmann::ordered_json& entry) {
  if (ModeSlot() == Mode::None) return;
  Engine::Debug::Log("[Analytics] " + entry.dump());
  std::error_code ec;
  const auto path = std::filesystem::path(FilePath());
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::app);
  out << entry.dump() << '\n';
}

}  // namespace Vendors
