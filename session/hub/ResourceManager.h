#pragma once
// The search paths of the built-in tables: folders tried in turn when a table is not found by its
// own name.
#include <string>
#include <vector>

class ResourceManager {
 public:
  // Appends the path unless it is already listed.
  static void AddSearchPath(const std::string& path);
  static const std::vector<std::string>& SearchPaths();
};
