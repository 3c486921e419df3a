#include "session/hub/ResourceManager.h"

#include <algorithm>

namespace {
std::vector<std::string>& Paths() {
  static std::vector<std::string> paths;
  return paths;
}
}  // namespace

void ResourceManager::AddSearchPath(const std::string& path) {
  auto& paths = Paths();
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

const std::vector<std::string>& ResourceManager::SearchPaths() { return Paths(); }
