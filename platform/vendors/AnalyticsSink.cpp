/*
 * Writes each analytics entry as one JSON line to the log and to a file in the persistent data
 * folder, unless the mode shared by the whole process is None.
 */
#include "platform/vendors/AnalyticsSink.h"

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/vendors/LineFiles.h"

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
  // Only None is tested here, so entries are still written in Fail mode.
  if (ModeSlot() == Mode::None) return;
  const std::string line = entry.dump();
  Engine::Debug::Log("[Analytics] " + line);
  LineFiles::Append(FilePath(), line);
}

}  // namespace Vendors
