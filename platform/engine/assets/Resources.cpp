/*
 * Finds and reads files below Application::dataPath(). Paths from callers go through IsSafePath
 * before the disk is touched, and a refused path gives the same empty answer as a file that is not
 * there.
 */
#include "platform/engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Application.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as stored. An empty file gives an empty text, not nullopt.
std::optional<std::string> ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const auto& item : fs::directory_iterator(folder, ec)) {
    if (item.is_regular_file(ec)) files.push_back(item.path());
  }
  // Directory order is unspecified; sorting fixes which file FindFile picks and the order of
  // LoadAllTexts.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

bool Resources::IsSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  if (path.find('\0') != std::string::npos) return false;
  // Compares whole steps, so "a..b" passes while "a/../b" is refused, even though it would stay
  // inside the folder.
  for (const auto& part : fs::path(path)) {
    if (part == "..") return false;
  }
  return true;
}

std::optional<std::string> Resources::FindFile(const std::string& path) {
  if (!IsSafePath(path)) return std::nullopt;
  const fs::path full = fs::path(Application::dataPath()) / path;
  std::error_code ec;
  if (fs::is_regular_file(full, ec)) return full.string();
  // No exact file, so the last step is matched against stems: "Tests/Note_1" finds Note_1.json,
  // and would prefer it to Note_1.txt because it sorts first.
  for (const auto& file : FilesIn(full.parent_path())) {
    if (file.stem() == full.filename()) return file.string();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::string& pathWithExtension) {
  if (!IsSafePath(pathWithExtension)) return std::nullopt;
  return ReadWhole(fs::path(Application::dataPath()) / pathWithExtension);
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
  const auto file = FindFile(path);
  if (!file) return nullptr;
  auto text = ReadWhole(*file);
  if (!text) return nullptr;
  return std::make_shared<TextAsset>(fs::path(*file).stem().string(), std::move(*text));
}

std::vector<std::shared_ptr<TextAsset>> Resources::LoadAllTexts(const std::string& folder) {
  std::vector<std::shared_ptr<TextAsset>> texts;
  if (!IsSafePath(folder)) return texts;
  for (const auto& file : FilesIn(fs::path(Application::dataPath()) / folder)) {
    // A file that cannot be read is left out, and the others are still returned.
    if (auto text = ReadWhole(file)) texts.push_back(std::make_shared<TextAsset>(file.stem().string(), std::move(*text)));
  }
  return texts;
}

}  // namespace Engine
