#pragma once
// The stand-ins' line files (analytics, crash reports, notifications): each line is appended with
// one write, so that it is in the file as soon as the call returns, to a file kept open between
// lines. A file removed or renamed over since is opened again, its folder made first.
#include <string>
#include <string_view>

namespace Vendors::LineFiles {

// Appends the line and a line break; false when the file cannot be opened or written.
bool Append(const std::string& path, std::string_view line);

}  // namespace Vendors::LineFiles
