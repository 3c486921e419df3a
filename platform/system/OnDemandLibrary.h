#pragma once
// A shared library opened on its first use instead of at the program's start. Every library
// loaded at the start, and each one it pulls in, makes the loader's symbol search longer for all
// the others: what a run may never call (HTTP, the window, sound) is opened only once it is called.
// Opened privately (RTLD_LOCAL), so that its symbols do not join the program's own search.
#include <dlfcn.h>

#include <mutex>

namespace System {

class OnDemandLibrary {
 public:
  // `file` is the library's versioned name ("libcurl.so.4"), kept, not copied.
  explicit OnDemandLibrary(const char* file) : file_(file) {}

  // The library's function `name`, or null when the library or the function is missing. Any
  // thread may ask; the library is opened once.
  template <typename Function>
  Function Find(const char* name) {
    std::call_once(opened_, [this] { handle_ = dlopen(file_, RTLD_NOW | RTLD_LOCAL); });
    return reinterpret_cast<Function>(handle_ != nullptr ? dlsym(handle_, name) : nullptr);
  }

  const char* file() const { return file_; }

 private:
  const char* file_;
  std::once_flag opened_;
  void* handle_ = nullptr;
};

}  // namespace System
