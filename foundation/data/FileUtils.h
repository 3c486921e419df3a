#pragma once
// One-call text files: the text and a line feed, written atomically (a crash leaves the old file
// or the new one, never a half-written one).
#include <string>
#include <string_view>

class FileUtils {
 public:
  // Raises std::runtime_error when the path cannot be written.
  static void SaveTextFile(const std::string& fullPath, std::string_view text);
};
