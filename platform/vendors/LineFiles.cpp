#include "platform/vendors/LineFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>

namespace Vendors::LineFiles {
namespace {

struct OpenFiles {
  std::mutex lock;
  std::map<std::string, int> fds;
};
OpenFiles& Files() {
  // Never destroyed: a line written while the program ends still finds its file; the end closes them.
  static OpenFiles& files = *new OpenFiles;
  return files;
}

// Whether the open file is still in its folder: a file removed, or renamed over, has no name left.
bool StillThere(int fd) {
  struct stat open {};
  return ::fstat(fd, &open) == 0 && open.st_nlink > 0;
}

// Files of data folders used before (a test's, one after another) are closed now and then.
constexpr size_t kKeptOpen = 8;

int Open(const std::string& path) {
  const std::filesystem::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
}

}  // namespace

bool Append(const std::string& path, std::string_view line) {
  OpenFiles& files = Files();
  const std::lock_guard<std::mutex> hold(files.lock);
  auto it = files.fds.find(path);
  if (it != files.fds.end() && !StillThere(it->second)) {
    ::close(it->second);
    files.fds.erase(it);
    it = files.fds.end();
  }
  if (it == files.fds.end()) {
    const int fd = Open(path);
    if (fd < 0) return false;
    if (files.fds.size() >= kKeptOpen) {
      for (const auto& [kept, keptFd] : files.fds) ::close(keptFd);
      files.fds.clear();
    }
    it = files.fds.emplace(path, fd).first;
  }
  std::string text;
  text.reserve(line.size() + 1);
  text.append(line);
  text += '\n';
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(it->second, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace Vendors::LineFiles
