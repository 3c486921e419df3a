#pragma once
// Built-in content under the data folder, looked up by the extension-less resource paths the board
// uses ("Levels/Episodes/Level0001"), until the engine's resource loader is in place.
#include <string>
#include <string_view>

namespace Harrowind::TQV::MatchThree::BoardResources {

// The engine's data folder (Engine::Application::dataPath).
std::string DataRoot();
// Reads the resource at path with the first of the extensions "", ".bytes", ".json", ".txt" that
// exists; false when none does.
bool Read(std::string_view path, std::string& bytes);
// True when name is a plain file name: not empty, no path separators, no "..".
bool IsPlainName(std::string_view name);

}  // namespace Harrowind::TQV::MatchThree::BoardResources
