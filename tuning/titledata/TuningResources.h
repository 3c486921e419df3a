#pragma once
// Where the tuning tables find their built-in text assets: the data folder, read by the
// resources' extension-less paths ("Tuning/json/TitleConstants", "Build/BuildInfo"), and the
// writable data folder, whose files take the place of built-in sheets of the same name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Harrowind::TQV::TuningResources {

// The text asset at the extension-less path ("Build/BuildInfo" finds Build/BuildInfo.json), or
// the file of exactly that name; nothing when neither exists.
std::optional<std::string> LoadText(std::string_view resourcePath);
// Every text asset of one folder, by name without extension, in name order.
std::vector<std::pair<std::string, std::string>> LoadAllTexts(std::string_view folder);
// A file of that name in the writable data folder, when there is one.
std::optional<std::string> LoadWritableFile(std::string_view fileName);

// The application's version text ("2.5.1").
std::string ApplicationVersion();

}  // namespace Harrowind::TQV::TuningResources
