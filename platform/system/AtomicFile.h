#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a new file beside the
// target, named afresh for each write, which is flushed, renamed over the target, and the folder flushed. A crash at any point
// leaves either the old file or the new one.
#include <string>
#include <string_view>

namespace System::AtomicFile {

// Creates missing parent folders. Throws std::runtime_error naming the path on failure; the
// previous file is then untouched.
void Write(const std::string& path, std::string_view bytes);

// Reads a whole file; false when it does not exist or cannot be read.
bool Read(const std::string& path, std::string& bytes);

}  // namespace System::AtomicFile
