#pragma once
// The built-in content under the data folder, by extension-less path ("Levels/Episodes/Level_1",
// "TextFiles/Localizationdata"): the file with that name and any extension (the exact name
// first, then the first by name order). Paths are relative to the data folder and may not leave
// it: an absolute path, a ".." part or a backslash finds nothing. Loads are synchronous.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/TextAsset.h"

namespace Engine {

class Resources {
 public:
  // Null when no file has that path.
  static std::shared_ptr<TextAsset> LoadText(const std::string& path);
  // Every file directly in a folder, by name order.
  static std::vector<std::shared_ptr<TextAsset>> LoadAllTexts(const std::string& folder);
  // The full path of the file that an extension-less path names, when there is one.
  static std::optional<std::string> FindFile(const std::string& path);
  // A path of the data folder given with its extension, read whole; nothing when it is missing,
  // unsafe or unreadable.
  static std::optional<std::string> ReadFile(const std::string& pathWithExtension);
  static bool IsSafePath(const std::string& path);
};

}  // namespace Engine
