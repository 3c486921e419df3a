#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a new file beside the
// target, named afresh for each write ("NAME.new-XXXXXX"), which is flushed, renamed over the
// target, and the folder flushed. A crash at any point leaves either the old file or the new one,
// and at most the temporary of the write it stopped; the next write of that file removes it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace System::AtomicFile {

// When a write reaches the disk: at once (its file and folder flushed before it returns), or,
// while flushes are deferred, at the next FlushDeferred.
enum class Flush { Deferrable, Now };

// Creates missing parent folders. Throws std::runtime_error naming the path on failure; the
// previous file is then untouched. `mode` is the new file's permission bits (0600 for secrets).
// A save whose loss would cost the player something (a purchase) asks for Flush::Now.
void Write(const std::string& path, std::string_view bytes, unsigned mode = 0644, Flush flush = Flush::Deferrable);

// From now on deferrable writes are renamed into place unflushed: a crash of the program still
// leaves each file whole, old or new, and only a power cut may lose the newest writes. A start
// saves its files many times before its first screen, and all of that is redone after such a
// loss. Their files are kept to be flushed together once.
void DeferFlushes();
// Flushes each file written since flushes were deferred, and each of their folders, once; later
// writes flush at once again. How many files it flushed.
size_t FlushDeferred();
// A folder of throwaway files (a run's own copy of a data folder, removed when it ends): from now
// on deferrable writes inside it are written over in place and never flushed, as no loss of them
// can cost anyone anything. Writes asking for Flush::Now are flushed still. An empty path ends it.
void SkipFlushesIn(const std::string& folder);
// The flushes made since the program started (one per file or folder).
int64_t Flushes();

// The writes that have failed since the program started, whoever asked for them: a caller that
// only logs a failed save still leaves it counted for the run to answer for.
int64_t FailedWrites();

// Reads a whole file; false when it does not exist or cannot be read.
bool Read(const std::string& path, std::string& bytes);

// Removes the temporaries of `path` that writes stopped half-way left beside it, except those of
// this process's writes in flight; how many. Another process writing the same file at that moment
// would lose its write, so a folder that programs share is swept only under its lock.
size_t RemoveStaleTemporaries(const std::string& path);
// The same for every file of a folder and its sub-folders, for a program that holds the folder's
// lock and so has no other writer in it.
size_t RemoveStaleTemporariesIn(const std::string& folder);

// Whether a file name is a temporary of this writer.
bool IsTemporaryName(std::string_view fileName);

}  // namespace System::AtomicFile
