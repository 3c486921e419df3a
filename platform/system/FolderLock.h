#pragma once
// An exclusive lock on a folder, held for as long as the object lives, so that two copies of the
// program never share one data folder. The lock is a file in the folder that the system releases
// when the process ends, however it ends.
#include <string>

namespace System {

class FolderLock {
 public:
  // Takes the lock when no other process holds it; held() tells whether it did.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why the lock was not taken: another holder, or the system's reason.
  const std::string& error() const { return error_; }

  static constexpr const char* FileName = ".dwimbles.lock";

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace System
