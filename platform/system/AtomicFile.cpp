#include "platform/system/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

namespace System::AtomicFile {
namespace {

std::atomic<int64_t> failedWrites{0};
std::atomic<int64_t> flushes{0};

bool FlushFile(int fd) {
  flushes.fetch_add(1, std::memory_order_relaxed);
  return ::fsync(fd) == 0;
}

// The files written while flushes are deferred, to be flushed together.
struct Deferred {
  std::mutex lock;
  bool on = false;
  std::set<std::string> paths;
  std::string scratch;  // with a '/' at its end
};

bool InScratch(const Deferred& deferred, const std::string& path) {
  if (deferred.scratch.empty()) return false;
  const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
  return absolute.compare(0, deferred.scratch.size(), deferred.scratch) == 0;
}
Deferred& Deferral() {
  static Deferred deferred;
  return deferred;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  failedWrites.fetch_add(1, std::memory_order_relaxed);
  throw std::runtime_error(what + " '" + path + "': " + std::strerror(errno));
}

constexpr std::string_view kTempMark = ".new-";
// mkostemp's six letters and digits.
constexpr size_t kTempTail = 6;

void FlushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  FlushFile(fd);
  ::close(fd);
}

// The temporaries of this process's writes in flight, which no sweep may take; the lock also
// covers each sweep, so a temporary is never removed between its creation and its entry here.
struct InFlight {
  std::mutex lock;
  std::set<std::string> paths;
};
InFlight& Writes() {
  static InFlight writes;
  return writes;
}

// Holds one write's temporary in the in-flight set for as long as it lives; made under the lock.
class InFlightTemporary {
 public:
  explicit InFlightTemporary(std::string path) : path_(std::move(path)) { Writes().paths.insert(path_); }
  ~InFlightTemporary() {
    const std::lock_guard<std::mutex> hold(Writes().lock);
    Writes().paths.erase(path_);
  }
  InFlightTemporary(const InFlightTemporary&) = delete;
  InFlightTemporary& operator=(const InFlightTemporary&) = delete;

 private:
  std::string path_;
};

// Removes one found temporary unless a write of this process holds it; true when it went.
// The caller holds the in-flight lock.
bool RemoveIfStale(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  if (!entry.is_regular_file(error) || entry.is_symlink(error)) return false;
  if (Writes().paths.contains(entry.path().string())) return false;
  return std::filesystem::remove(entry.path(), error);
}

// Every byte to `fd`; false on an error other than an interruption.
bool WriteAll(int fd, std::string_view bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// Written over and then cut to its length: a file truncated to nothing and written again is
// flushed by the file system when it closes (its guard for programs that replace files that way),
// at several times the cost of the write.
void WriteInPlace(const std::string& path, std::string_view bytes, unsigned mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) Fail("cannot create", path);
  if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    ::close(fd);
    Fail("cannot write", path);
  }
  if (::close(fd) != 0) Fail("cannot write", path);
}

}  // namespace

bool IsTemporaryName(std::string_view fileName) {
  if (fileName.size() <= kTempMark.size() + kTempTail) return false;
  const size_t mark = fileName.size() - kTempTail - kTempMark.size();
  if (fileName.substr(mark, kTempMark.size()) != kTempMark) return false;
  const std::string_view tail = fileName.substr(mark + kTempMark.size());
  return std::all_of(tail.begin(), tail.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

size_t RemoveStaleTemporaries(const std::string& path) {
  const std::filesystem::path target(path);
  const std::string base = target.filename().string();
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  size_t removed = 0;
  std::error_code error;
  const std::lock_guard<std::mutex> hold(Writes().lock);
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() != base.size() + kTempMark.size() + kTempTail || !name.starts_with(base) || !IsTemporaryName(name))
      continue;
    removed += RemoveIfStale(*it) ? 1 : 0;
  }
  return removed;
}

size_t RemoveStaleTemporariesIn(const std::string& folder) {
  size_t removed = 0;
  std::error_code error;
  const std::lock_guard<std::mutex> hold(Writes().lock);
  for (std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    if (IsTemporaryName(it->path().filename().string())) removed += RemoveIfStale(*it) ? 1 : 0;
  }
  return removed;
}

void Write(const std::string& path, std::string_view bytes, unsigned mode, Flush flush) {
  const std::filesystem::path target(path);
  const auto folder = target.parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
  bool scratch = false;
  if (flush == Flush::Deferrable) {
    const std::lock_guard<std::mutex> hold(Deferral().lock);
    scratch = InScratch(Deferral(), path);
  }
  if (scratch) {
    // A throwaway file is written over in place: no temporary, no folder sweep and no rename,
    // whose replacing of a file the file system may write back at once.
    WriteInPlace(path, bytes, mode);
    return;
  }
  // What a write stopped half-way left would otherwise pile up, one more at each such stop.
  RemoveStaleTemporaries(path);
  // Each write has its own temporary name, so two writers of one file never share a half-written one.
  std::string temp = path + std::string(kTempMark) + "XXXXXX";
  std::optional<InFlightTemporary> inFlight;
  int fd = -1;
  {
    const std::lock_guard<std::mutex> hold(Writes().lock);
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd >= 0) inFlight.emplace(temp);
  }
  if (fd < 0) Fail("cannot create", temp);
  ::fchmod(fd, static_cast<mode_t>(mode));
  if (!WriteAll(fd, bytes)) {
    ::close(fd);
    ::unlink(temp.c_str());
    Fail("cannot write", temp);
  }
  bool deferred = false;
  if (flush == Flush::Deferrable) {
    const std::lock_guard<std::mutex> hold(Deferral().lock);
    deferred = Deferral().on;
  }
  if ((!deferred && !FlushFile(fd)) || ::close(fd) != 0) {
    ::unlink(temp.c_str());
    Fail("cannot flush", temp);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    Fail("cannot replace", path);
  }
  bool missedTheFlush = false;
  if (deferred) {
    const std::lock_guard<std::mutex> hold(Deferral().lock);
    if (Deferral().on) {
      Deferral().paths.insert(path);
    } else {
      missedTheFlush = true;  // deferring ended meanwhile, in a flush that did not see this write
    }
  }
  if (missedTheFlush) {
    const int written = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (written >= 0) {
      FlushFile(written);
      ::close(written);
    }
  }
  if (!deferred || missedTheFlush) FlushFolder(folder);
}

void SkipFlushesIn(const std::string& folder) {
  std::string scratch;
  if (!folder.empty()) {
    scratch = std::filesystem::absolute(folder).lexically_normal().string();
    if (scratch.back() != '/') scratch += '/';
  }
  const std::lock_guard<std::mutex> hold(Deferral().lock);
  Deferral().scratch = std::move(scratch);
}

void DeferFlushes() {
  const std::lock_guard<std::mutex> hold(Deferral().lock);
  Deferral().on = true;
}

size_t FlushDeferred() {
  std::set<std::string> paths;
  {
    const std::lock_guard<std::mutex> hold(Deferral().lock);
    Deferral().on = false;
    paths.swap(Deferral().paths);
  }
  std::set<std::filesystem::path> folders;
  size_t flushed = 0;
  for (const std::string& path : paths) {
    // A file removed since needs no flush; its folder still does.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      flushed += FlushFile(fd) ? 1 : 0;
      ::close(fd);
    }
    folders.insert(std::filesystem::path(path).parent_path());
  }
  for (const auto& folder : folders) FlushFolder(folder);
  return flushed;
}

int64_t Flushes() { return flushes.load(std::memory_order_relaxed); }

int64_t FailedWrites() { return failedWrites.load(std::memory_order_relaxed); }

bool Read(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Straight from the file: a stream costs several times the reading of a small file. A read
  // that fails ends the text there, as it ends a stream's.
  std::string text;
  char chunk[32 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  bytes = std::move(text);
  return true;
}

}  // namespace System::AtomicFile
