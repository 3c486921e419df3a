#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a new file beside the
// target, named afresh for each write, which is flushed (for a durable write), renamed over the
// target, and the folder flushed. A crash at any point leaves either the old file or the new one.
#include <string>
#include <string_view>

namespace System::AtomicFile {

// How far a write goes before it returns. Durable flushes the new file and its folder to the disk,
// for a save that must outlive a power cut; Replaced swaps the whole new file in without waiting
// for the disk (a crash of the program still leaves the old file or the new one), for settings
// that are cheap to lose.
enum class Flush { Durable, Replaced };

// Creates missing parent folders. Throws std::runtime_error naming the path on failure; the
// previous file is then untouched.
void Write(const std::string& path, std::string_view bytes, Flush flush = Flush::Durable);

// Reads a whole file; false when it does not exist or cannot be read.
bool Read(const std::string& path, std::string& bytes);

}  // namespace System::AtomicFile
