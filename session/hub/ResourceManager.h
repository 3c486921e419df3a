#pragma once
// Finds the built-in binary tables: a file of the name in the application's persistent data
// folder wins; otherwise the built-in resource of that name, or of a search folder + "/" + name,
// trying the name with each of its extensions cut off in turn ("Tiles.bytes.txt", "Tiles.bytes",
// "Tiles"). Only a plain file name reaches the persistent folder.
#include <istream>
#include <memory>
#include <string>
#include <vector>

class ResourceManager {
 public:
  // Appends the path unless it is already listed.
  static void AddSearchPath(const std::string& path);
  static const std::vector<std::string>& SearchPaths();

  // Nothing when neither the persistent file nor a built-in resource exists.
  static std::unique_ptr<std::istream> LoadBinaryStream(const std::string& fileName);
  // The bytes of the built-in text resource of that name, or nothing.
  static std::unique_ptr<std::istream> loadBinaryStreamFromResources(const std::string& name);
};
