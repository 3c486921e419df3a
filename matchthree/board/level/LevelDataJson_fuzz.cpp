// Feeds arbitrary text to the level JSON reader. A bad level may only raise an exception; a level
// it accepts must write its JSON and read that back.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "testing/fuzz/FuzzQuiet.h"
#include "matchthree/board/level/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace MatchThree = Harrowind::TQV::MatchThree;
  Testing::Fuzz::QuietConsole();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  MatchThree::LevelData level;
  try {
    level.LoadJSON(text);
  } catch (const std::exception&) {
    return 0;
  }
  MatchThree::LevelData again;
  try {
    again.LoadJSON(level.GetJSON().dump());
  } catch (const std::exception&) {
    __builtin_trap();
  }
  return 0;
}
