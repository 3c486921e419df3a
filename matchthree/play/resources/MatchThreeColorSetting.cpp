/*
 * Supplies the display colour for each tile colour, from a list of rows that is turned into a map
 * on the first look-up. The map is built once, so rows changed in colorsList after that are not
 * picked up.
 */
#include "matchthree/play/resources/MatchThreeColorSetting.h"

#include "platform/engine/Debug.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

std::vector<MatchThreeColorSetting::ColorChunk> MatchThreeColorSetting::Defaults() {
  return {{EColorType::Blue, {0.0f, 0.75f, 1.0f, 1.0f}},    {EColorType::Green, {0.2f, 0.8f, 0.2f, 1.0f}},
          {EColorType::Purple, {1.0f, 0.75f, 0.79f, 1.0f}}, {EColorType::Red, {1.0f, 0.3f, 0.0f, 1.0f}},
          {EColorType::White, {0.95f, 0.95f, 0.95f, 1.0f}}, {EColorType::Yellow, {1.0f, 0.92156863f, 0.015686275f, 1.0f}},
          {EColorType::Gem, {0.0f, 1.0f, 1.0f, 1.0f}},      {EColorType::None, {0.25f, 0.25f, 0.25f, 1.0f}}};
}

const std::map<EColorType, Engine::Color>& MatchThreeColorSetting::colorMap() const {
  // A flag marks the map as built, not its being non-empty, so an empty list is not walked again
  // and a duplicate row is logged once.
  if (!built_) {
    built_ = true;
    for (const ColorChunk& chunk : colorsList)
      if (!colorMap_.emplace(chunk.colorType, chunk.color).second)
        Engine::Debug::LogError("[ MatchThreeColorSetting ] colour listed twice: " + System::Enum::ToString(chunk.colorType));
  }
  return colorMap_;
}

}  // namespace Harrowind::TQV::MatchThree
