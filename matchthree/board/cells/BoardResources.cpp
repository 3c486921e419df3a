/*
 * Finds built-in content by joining a resource path to the engine's data folder and trying a fixed
 * list of extensions, and checks names meant to be a single file name.
 */
#include "matchthree/board/cells/BoardResources.h"

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/system/AtomicFile.h"

namespace Harrowind::TQV::MatchThree::BoardResources {

std::string DataRoot() { return Engine::Application::dataPath(); }

bool Read(std::string_view path, std::string& bytes) {
  // Two dots in a row are refused even inside a name such as a..b, so no path can step up to a
  // parent folder.
  if (path.find("..") != std::string_view::npos) return false;
  const std::string base = DataRoot() + "/" + std::string(path);
  for (const char* extension : {"", ".bytes", ".json", ".txt"}) {
    const std::string file = base + extension;
    std::error_code error;
    // The error_code overload does not throw on a missing file; a folder of that name or a failed
    // read moves on to the next extension.
    if (std::filesystem::is_regular_file(file, error) && System::AtomicFile::Read(file, bytes)) return true;
  }
  return false;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace Harrowind::TQV::MatchThree::BoardResources
