/*
 * Joins text and line feed before writing, so both land in one atomic write.
 */
#include "foundation/data/FileUtils.h"

#include "platform/system/AtomicFile.h"

void FileUtils::SaveTextFile(const std::string& fullPath, std::string_view text) {
  std::string bytes(text);
  bytes += '\n';
  System::AtomicFile::Write(fullPath, bytes);
}
