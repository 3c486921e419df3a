#include "tuning/titledata/TuningResources.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <system_error>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/FolderFiles.h"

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

// A folder's file names, listed again only when its entries may have changed since: its change
// time moved, or the listing was taken so soon after that time that a change in the same clock
// tick could not be told from it. The built-in catalogue is looked up by stem after every win.
const std::vector<std::string>& NamesIn(const fs::path& folder) {
  struct Listing {
    std::string folder;
    timespec changed{};
    std::vector<std::string> names;
  };
  thread_local Listing last;
  struct stat status {};
  const std::string path = folder.string();
  const bool stated = ::stat(path.c_str(), &status) == 0;
  if (stated && last.folder == path && last.changed.tv_sec == status.st_mtim.tv_sec && last.changed.tv_nsec == status.st_mtim.tv_nsec)
    return last.names;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  last.names = System::FolderFiles::Names(path);
  const bool settled = stated && now.tv_sec > status.st_mtim.tv_sec + 1;
  last.folder = settled ? path : std::string();
  last.changed = status.st_mtim;
  return last.names;
}

}  // namespace

std::optional<std::string> LoadText(std::string_view resourcePath) {
  const fs::path path = DataRoot() / fs::path(std::string(resourcePath));
  if (auto exact = ReadFile(path)) return exact;
  std::error_code ec;
  const fs::path folder = path.parent_path();
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  // The first by name of the files whose stem is the name asked for.
  const std::string wanted = path.filename().string();
  for (const std::string& name : NamesIn(folder))
    if (System::FolderFiles::Stem(name) == wanted) return ReadListedFile(folder / name);
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> LoadAllTexts(std::string_view folder) {
  std::vector<std::pair<std::string, std::string>> texts;
  std::error_code ec;
  const fs::path dir = DataRoot() / fs::path(std::string(folder));
  if (!fs::is_directory(dir, ec)) return texts;
  // All in one folder, so their texts sort as their names do.
  const std::string prefix = dir.string() + "/";
  for (const std::string& name : System::FolderFiles::Names(dir.string())) {
    std::string text;
    if (System::AtomicFile::Read(prefix + name, text)) texts.emplace_back(System::FolderFiles::Stem(name), std::move(text));
  }
  return texts;
}

std::optional<std::string> LoadWritableFile(std::string_view fileName) {
  const fs::path root = WritableRoot();
  if (root.empty()) return std::nullopt;
  return ReadFile(root / fs::path(std::string(fileName)));
}

std::string ApplicationVersion() { return Engine::Application::version(); }

}  // namespace Harrowind::TQV::TuningResources
