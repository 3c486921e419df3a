/*
 * Reads resource files as text from two roots, the application's data folder and its writable
 * folder. A file that cannot be read gives an empty optional or is left out of the list, so a
 * caller can go on to another source. Look-ups that walk a folder sort what they find, because a
 * directory listing comes in no fixed order.
 */
#include "tuning/store/TuningResources.h"

#include <algorithm>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/system/AtomicFile.h"

namespace Harrowind::TQV::TuningResources {

namespace fs = std::filesystem;

namespace {

fs::path DataRoot() { return Engine::Application::dataPath(); }

fs::path WritableRoot() { return Engine::Application::persistentDataPath(); }

// A file a folder listing has already shown to be a plain file.
std::optional<std::string> ReadListedFile(const fs::path& path) {
  std::string text;
  if (!System::AtomicFile::Read(path.string(), text)) return std::nullopt;
  return text;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  return ReadListedFile(path);
}

}  // namespace

std::optional<std::string> LoadText(std::string_view resourcePath) {
  const fs::path path = DataRoot() / fs::path(std::string(resourcePath));
  if (auto exact = ReadFile(path)) return exact;
  std::error_code ec;
  const fs::path folder = path.parent_path();
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  std::vector<fs::path> matches;
  // Reached when the exact name gave nothing: "Levels/Map" matches "Levels/Map.csv", whose stem is
  // "Map". A request for "Map.csv" could match "Map.csv.txt", but not "Map.json".
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().stem() == path.filename()) matches.push_back(entry.path());
  if (matches.empty()) return std::nullopt;
  std::sort(matches.begin(), matches.end());
  // With "Map.bytes" and "Map.csv" both present, "Map.bytes" is taken, as it sorts first.
  return ReadListedFile(matches.front());
}

std::vector<std::pair<std::string, std::string>> LoadAllTexts(std::string_view folder) {
  std::vector<std::pair<std::string, std::string>> texts;
  std::error_code ec;
  const fs::path dir = DataRoot() / fs::path(std::string(folder));
  if (!fs::is_directory(dir, ec)) return texts;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // All in one folder, so their texts sort as the paths do, without taking each apart.
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
  // Names lose their extension here, so "a.csv" and "a.json" give two entries both called "a".
  for (const auto& file : files)
    if (auto text = ReadListedFile(file)) texts.emplace_back(file.stem().string(), std::move(*text));
  return texts;
}

std::optional<std::string> LoadWritableFile(std::string_view fileName) {
  const fs::path root = WritableRoot();
  // Joined to an empty root, the name would be a relative path and be looked up in the current
  // directory.
  if (root.empty()) return std::nullopt;
  return ReadFile(root / fs::path(std::string(fileName)));
}

std::string ApplicationVersion() { return Engine::Application::version(); }

}  // namespace Harrowind::TQV::TuningResources
