#include "session/player/RandomData.h"

#include "platform/engine/Debug.h"
#include "platform/engine/assets/Resources.h"

#ifndef DW_SOCIAL_RANDOM_DATA
#define DW_SOCIAL_RANDOM_DATA "Social/RandomData.bytes"
#endif

const std::vector<uint8_t>& RandomData::randomData() {
  static const std::vector<uint8_t> table = [] {
    const std::optional<std::string> file = Engine::Resources::ReadFile(DW_SOCIAL_RANDOM_DATA);
    if (!file) {
      Engine::Debug::LogError(std::string("The social key table ") + DW_SOCIAL_RANDOM_DATA + " is missing");
      return std::vector<uint8_t>{};
    }
    return std::vector<uint8_t>(file->begin(), file->end());
  }();
  return table;
}
