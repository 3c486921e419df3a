/*
 * Lists the regular files of a folder through the POSIX directory calls and splits file names at
 * their last dot. The listing asks the system for a file's status only where the entry's type
 * leaves it open. Stem and Extension find the dot through the same helper, so their results joined
 * give the whole name back.
 */
#include "platform/system/FolderFiles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace System::FolderFiles {
namespace {

size_t ExtensionStart(std::string_view name) {
  if (name == "." || name == "..") return std::string_view::npos;
  const size_t dot = name.rfind('.');
  // A dot in first place marks a hidden name, not an extension: ".hidden" gives npos, "a.b.json"
  // gives 3.
  return dot == 0 ? std::string_view::npos : dot;
}

}  // namespace

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return names;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    bool regular = entry->d_type == DT_REG;
    // A link's own type does not tell what it leads to, and some file systems report no type.
    // fstatat with flags 0 follows links, so a dangling one fails and is left out.
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat status {};
      regular = fstatat(dirfd(listing), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
    }
    if (regular) names.emplace_back(name);
  }
  closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

std::string_view Stem(std::string_view name) {
  const size_t dot = ExtensionStart(name);
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string_view Extension(std::string_view name) {
  const size_t dot = ExtensionStart(name);
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

}  // namespace System::FolderFiles
