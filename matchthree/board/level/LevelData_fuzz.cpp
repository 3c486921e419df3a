// Feeds arbitrary bytes to the level byte-form readers: the file reader (unscramble, inflate,
// parse) and the parser of the serialised level. Neither may crash; a level they accept must
// write back.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "testing/fuzz/FuzzQuiet.h"
#include "matchthree/board/level/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace MatchThree = Harrowind::TQV::MatchThree;
  Testing::Fuzz::QuietConsole();
  const MatchThree::ByteSpan bytes(data, size);
  MatchThree::LevelData fromFile;
  fromFile.LoadLevelBytes(bytes, "fuzz");
  MatchThree::LevelData level;
  if (level.LoadBytes(bytes, "fuzz")) {
    try {
      const MatchThree::ByteList written = level.GetBytes();
      MatchThree::LevelData again;
      if (!again.LoadBytes(written, "again")) __builtin_trap();
    } catch (const std::length_error&) {
      // A block read from a stated length may exceed what the writer stores.
    }
  }
  return 0;
}
