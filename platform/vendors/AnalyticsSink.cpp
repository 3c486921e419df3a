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

namespace {

// The file stays open between lines; it is opened again when the data folder changes or the file
// was removed.
struct OpenFile {
  std::string path;
  std::ofstream out;
};

std::ofstream& FileFor(const std::string& path) {
  static OpenFile file;
  std::error_code ec;
  if (file.path != path || !file.out.is_open() || !std::filesystem::exists(path, ec)) {
    file.out.close();
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    file.out.clear();
    file.out.open(target, std::ios::app);
    file.path = path;
  }
  return file.out;
}

}  // namespace

void AnalyticsSink::Append(const nlohmann::ordered_json& entry) {
  if (ModeSlot() == Mode::None) return;
  const std::string line = entry.dump();
  Engine::Debug::Log("[Analytics] " + line);
  std::ofstream& out = FileFor(FilePath());
  out << line << '\n';
  out.flush();
}

}  // namespace Vendors
