#pragma once
// The plain files of one folder, by name, read straight from the folder's listing: a listing
// through std::filesystem builds and takes apart a whole path for each entry, which cost a start
// with folders of hundreds of small files more than reading them.
#include <string>
#include <string_view>
#include <vector>

namespace System::FolderFiles {

// The names of the regular files in `folder` (a link counts as what it leads to), sorted by
// their bytes; none for a folder that cannot be listed.
std::vector<std::string> Names(const std::string& folder);

// A name without its last extension, as std::filesystem gives a path's stem: "a.b.json" is
// "a.b", ".hidden" and "plain" stay whole.
std::string_view Stem(std::string_view name);
// The last extension with its dot, as std::filesystem gives it: "" for ".hidden" or "plain".
std::string_view Extension(std::string_view name);

}  // namespace System::FolderFiles
