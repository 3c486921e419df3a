/*
 * Asks the persistent folder once, under the full name, and then the built-in resources in a loop
 * that shortens the name by one extension a round. Within a round the bare name goes before the
 * search folders, which are tried in the order they were added. Those folders live in one static
 * list shared by all callers.
 */
#include "session/hub/ResourceManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/assets/Resources.h"

namespace {

std::vector<std::string>& Paths() {
  // Built on the first call, so a path can be added even while other static objects are being set
  // up.
  static std::vector<std::string> paths;
  return paths;
}

// The persistent folder is writable by others than the game: a name there must stay a plain file
// name in that folder.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::unique_ptr<std::istream> OpenPersistentFile(const std::string& fileName) {
  if (!IsPlainFileName(fileName)) {
    Engine::Debug::LogWarning("Not a plain file name, not looked up in the data folder: " + fileName);
    return nullptr;
  }
  const std::filesystem::path path = std::filesystem::path(Engine::Application::persistentDataPath()) / fileName;
  // With an error code, a lookup that fails counts as "not there" and does not throw.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) return nullptr;
  return file;
}

}  // namespace

void ResourceManager::AddSearchPath(const std::string& path) {
  auto& paths = Paths();
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

const std::vector<std::string>& ResourceManager::SearchPaths() { return Paths(); }

std::unique_ptr<std::istream> ResourceManager::LoadBinaryStream(const std::string& fileName) {
  if (auto file = OpenPersistentFile(fileName)) return file;
  std::string name = fileName;
  while (true) {
    if (auto stream = loadBinaryStreamFromResources(name)) return stream;
    for (const std::string& folder : Paths()) {
      if (auto stream = loadBinaryStreamFromResources(folder + "/" + name)) return stream;
    }
    const size_t dot = name.rfind('.');
    // A dot in front ends the search too, since cutting there would leave an empty name.
    if (dot == std::string::npos || dot == 0) return nullptr;
    name.resize(dot);
  }
}

std::unique_ptr<std::istream> ResourceManager::loadBinaryStreamFromResources(const std::string& name) {
  try {
    const auto asset = Engine::Resources::LoadText(name);
    if (!asset) return nullptr;
    // The stream holds its own text, so it stays readable after the asset is released.
    return std::make_unique<std::istringstream>(asset->bytes(), std::ios::binary);
  } catch (const std::exception&) {
    return nullptr;
  }
}
